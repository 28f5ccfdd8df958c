/*
 * Creates and removes chains of folders one level at a time, passing each path through ResolvePath
 * just before the system sees it. Paths are therefore cut in their given form, at either kind of
 * slash, and a part ending in a colon is treated as a drive.
 */
#include "FolderPath.h"

#include "PathMapping.h"

#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

namespace
{

bool IsSeparator(char c)
{
    return c == '\\' || c == '/';
}

bool CreateOneLevel(const std::string& path)
{
    return ::mkdir(ResolvePath(path).c_str(), 0777) == 0;
}

// A drive "X:" is a folder under the system root here, which may not exist
// yet on a fresh machine.
void EnsureDriveFolder(const std::string& drive)
{
    std::error_code ignored;
    std::filesystem::create_directories(ResolvePath(drive), ignored);
}

bool RemoveOneLevel(const std::string& path)
{
    return ::rmdir(ResolvePath(path).c_str()) == 0;
}

} // namespace

bool FolderPath::Exists(const std::string& path)
{
    struct stat info
    {
    };
    return !path.empty() && ::stat(ResolvePath(path).c_str(), &info) == 0;
}

bool FolderPath::MakePath(const std::string& path)
{
    if (path.empty() || Exists(path))
        return true;
    // Starting at 1 keeps a leading slash from giving an empty prefix. For "C:\a\b" the prefixes
    // are "C:" and "C:\a"; the whole path is made after the loop.
    for (size_t i = 1; i < path.size(); ++i)
    {
        if (!IsSeparator(path[i]))
            continue;
        std::string prefix = path.substr(0, i);
        if (path[i - 1] == ':')
            EnsureDriveFolder(prefix);
        else if (!Exists(prefix))
            CreateOneLevel(prefix);
    }
    // Results for the prefixes are not checked, since this call fails when a parent is still
    // missing.
    return CreateOneLevel(path);
}

bool FolderPath::RemoveFolder(const std::string& path, bool leafOnly)
{
    if (!RemoveOneLevel(path))
        return false;
    if (leafOnly)
        return true;
    std::string parent = path;
    for (;;)
    {
        size_t cut = parent.find_last_of("\\/");
        if (cut == std::string::npos || cut == 0)
            return true;
        // "C:\a\b" is cut to "C:\a", which is removed, then to "C:", where the climb ends so that
        // the drive's folder stays.
        parent.erase(cut);
        if (!parent.empty() && parent.back() == ':')
            return true;
        // rmdir refuses a folder that still has entries, so the climb goes no higher than the
        // first such parent.
        if (!RemoveOneLevel(parent))
            return false;
    }
}
