/*
 * Builds the folder and file paths of the working notes, and creates and copies the notes file.
 * The folder functions only join text, so the document folder must already end in a separator.
 */
#include "WorkingNotes.h"

#include "CConfNameFormatter.h"
#include "PathMapping.h"

#include <filesystem>
#include <fstream>

std::string WorkingNotes::DocumentFolder(const std::string& documentPath, const std::string& storeDirectory)
{
    // The made-up file name lets a document without a path go through the same split as a named
    // one.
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

std::string WorkingNotes::NotesPath(const std::string& storeFolder)
{
    return ResolvePath(storeFolder + "\\" + kFileName);
}

bool WorkingNotes::WriteNotesFile(const std::string& storeFolder)
{
    // Append mode creates a missing file and keeps the text of an existing one.
    std::ofstream file(NotesPath(storeFolder), std::ios::app | std::ios::binary);
    return file.is_open();
}

bool WorkingNotes::ReadNotesFile(const std::string& storeFolder, const std::string& copyFolder)
{
    const std::string source = NotesPath(storeFolder);
    if (!std::ifstream(source, std::ios::binary).is_open())
        return false;
    std::error_code error;
    // The error code overload reports a failed copy through the return value instead of throwing.
    std::filesystem::copy_file(source, NotesPath(copyFolder), std::filesystem::copy_options::overwrite_existing, error);
    return !error;
}
