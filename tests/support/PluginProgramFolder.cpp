#include "PluginProgramFolder.h"

#include "ProgramFolder.h"
#include "VarcBuildPaths.h"

void UsePluginProgramFolder(const std::filesystem::path& folder)
{
    namespace fs = std::filesystem;
    fs::create_directories(folder);
    for (const auto& entry : fs::directory_iterator(varc_build::kBinDir))
        if (entry.path().extension() == ".so")
            fs::create_symlink(entry.path(), folder / entry.path().filename());
    ProgramFolder::Override(folder.string());
}
