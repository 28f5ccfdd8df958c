#pragma once

#include <string>

// Folder operations on path texts (see PathMapping.h); an existing folder
// is found without regard to ASCII case. Both "\" and "/" separate levels.
class FolderPath
{
public:
    static bool Exists(const std::string& path);
    // Creates every missing level from the left, then the whole path; true for
    // an empty path or one that exists, else whether the last creation worked.
    static bool MakePath(const std::string& path);
    // Removes the folder; unless leafOnly, then each parent from the deepest
    // up, stopping with false at the first that cannot be removed.
    static bool RemoveFolder(const std::string& path, bool leafOnly);
};
