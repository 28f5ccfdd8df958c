#pragma once

#include <string>

// Whole-folder operations on path texts (see PathMapping.h), silent and
// without questions: copy a folder's entries into another folder, delete a
// folder tree, rename a folder.
class ShellFolder
{
public:
    // Copies every entry of the folder into the destination, creating
    // folders and replacing files of the same name; entries only in the
    // destination stay. 0 on success, else the system's error number.
    static int CopyContents(const std::string& from, const std::string& to);
    static bool DeleteTree(const std::string& path);
    static bool Rename(const std::string& from, const std::string& to);
};
