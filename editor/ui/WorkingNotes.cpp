#include "WorkingNotes.h"

#include "CConfNameFormatter.h"
#include "PathMapping.h"

#include <spawn.h>

#include <filesystem>
#include <fstream>

extern char** environ;

namespace
{

std::string NotesPath(const std::string& folder)
{
    return ResolvePath(folder + "\\" + WorkingNotes::kFileName);
}

} // namespace

std::string WorkingNotes::DocumentFolder(const std::string& documentPath, const std::string& storeDirectory)
{
    const std::string path = documentPath.empty() ? storeDirectory + "Untitled" : documentPath;
    return CConfNameFormatter().SplitPath(path, 2);
}

std::string WorkingNotes::StoreFolder(const std::string& documentFolder)
{
    return documentFolder + "varcdatastore";
}

std::string WorkingNotes::CopyFolder(const std::string& documentFolder)
{
    return documentFolder + "varcdatastore_copy";
}

bool WorkingNotes::WriteNotesFile(const std::string& storeFolder)
{
    std::ofstream file(NotesPath(storeFolder), std::ios::app | std::ios::binary);
    return file.is_open();
}

bool WorkingNotes::ReadNotesFile(const std::string& storeFolder, const std::string& copyFolder)
{
    const std::string source = NotesPath(storeFolder);
    if (!std::ifstream(source, std::ios::binary).is_open())
        return false;
    std::error_code error;
    std::filesystem::copy_file(source, NotesPath(copyFolder), std::filesystem::copy_options::overwrite_existing, error);
    return !error;
}

pid_t WorkingNotes::Launch(const std::string& programFolder, const std::string& storeFolder, const std::string& caption)
{
    const std::string program = programFolder + "/" + kEditorProgram;
    std::string name = kEditorProgram;
    std::string folder = storeFolder;
    std::string title = caption;
    char* const argv[] = {name.data(), folder.data(), title.data(), nullptr};
    pid_t child = -1;
    if (posix_spawn(&child, program.c_str(), nullptr, nullptr, argv, environ) != 0)
        return -1;
    return child;
}
