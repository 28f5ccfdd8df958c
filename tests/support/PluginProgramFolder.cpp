/*
 * Links every .so file of the plug-in folder into the given folder and then makes that the program
 * folder; a link name that already exists throws, so use a fresh folder.
 */
#include "PluginProgramFolder.h"

#include "ProgramFolder.h"
#include "VarcBuildPaths.h"

#include <cstdlib>

void UsePluginProgramFolder(const std::filesystem::path& folder)
{
    namespace fs = std::filesystem;
    fs::create_directories(folder);
    const char* copy = std::getenv("VARC_TEST_PLUGINS");
    for (const auto& entry : fs::directory_iterator(copy != nullptr ? copy : varc_build::kBinDir))
        if (entry.path().extension() == ".so")
            fs::create_symlink(entry.path(), folder / entry.path().filename());
    ProgramFolder::Override(folder.string());
}
