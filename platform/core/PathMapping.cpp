/*
 * Turns path texts into paths of this machine in stages: PathOnThisComputer builds on ResolvePath,
 * which builds on MapPath, which sends drive paths through UnderRoot and only turns the slashes of
 * the rest. Mapping works on the text alone; the disk is first looked at in ResolvePath, which
 * corrects the case of names from left to right.
 */
#include "PathMapping.h"

#include "FolderNameCache.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <vector>

namespace
{

bool IsSeparator(char c)
{
    return c == '\\' || c == '/';
}

bool IsDrivePath(const std::string& path)
{
    return path.size() >= 2 && path[1] == ':' && std::isalpha(static_cast<unsigned char>(path[0]));
}

std::string HomeFolder()
{
    const char* home = std::getenv("HOME");
    if (home != nullptr && *home != '\0')
        return home;
    const passwd* user = getpwuid(getuid());
    return user != nullptr ? user->pw_dir : "/";
}

std::string WithSlashes(std::string path)
{
    std::replace(path.begin(), path.end(), '\\', '/');
    return path;
}

// The names below a drive's root with "." and ".." applied; as on
// Windows, ".." at the root stays at the root, so a drive path
// never leads out of its drive folder.
std::vector<std::string> NamesBelowDrive(const std::string& rest)
{
    std::vector<std::string> names;
    size_t start = 0;
    while (start < rest.size())
    {
        // The last name has no separator after it; min turns npos into the text's end, and start
        // then steps past it and ends the loop.
        const size_t end = std::min(rest.find_first_of("\\/", start), rest.size());
        const std::string name = rest.substr(start, end - start);
        if (name == "..")
        {
            if (!names.empty())
                names.pop_back();
        }
        else if (!name.empty() && name != ".")
        {
            names.push_back(name);
        }
        start = end + 1;
    }
    return names;
}

// With the root "/r", drive 'C' and rest "\Qvl\..\Temp\" give "/r/c/Temp/": the drive letter is
// lowered, the names keep their case and a closing separator is kept.
std::string UnderRoot(char drive, const std::string& rest)
{
    std::string mapped = SystemRoot();
    if (mapped != "/")
        mapped += '/';
    mapped += static_cast<char>(std::tolower(static_cast<unsigned char>(drive)));
    const std::vector<std::string> names = NamesBelowDrive(rest);
    for (const std::string& name : names)
        mapped += '/' + name;
    // A name in the list means that rest is not empty, so back() is allowed.
    if (!names.empty() && IsSeparator(rest.back()))
        mapped += '/';
    return mapped;
}

bool Exists(const std::string& path)
{
    struct stat info;
    // lstat does not follow links, so a link whose target is gone still counts as existing and
    // keeps its name.
    return lstat(path.c_str(), &info) == 0;
}

std::vector<std::string> SplitNames(const std::string& path)
{
    std::vector<std::string> names;
    size_t start = 0;
    // The <= yields a last empty name after a closing slash: "/a/" gives "", "a", "", which joined
    // with slashes is the same text again.
    while (start <= path.size())
    {
        const size_t end = std::min(path.find('/', start), path.size());
        names.push_back(path.substr(start, end - start));
        start = end + 1;
    }
    return names;
}

} // namespace

std::string SystemRoot()
{
    const char* root = std::getenv("VARC_ROOT");
    std::string result = root != nullptr && *root != '\0' ? root : HomeFolder() + "/.local/share/varc";
    while (result.size() > 1 && result.back() == '/')
        result.pop_back();
    return result;
}

std::string MapPath(const std::string& path)
{
    if (IsDrivePath(path))
        return UnderRoot(path[0], path.substr(2));
    // Two leading separators do not mean drive c: "\\host\a" becomes "//host/a" below.
    if (path.size() >= 2 && path[0] == '\\' && !IsSeparator(path[1]))
        return UnderRoot('c', path);
    return WithSlashes(path);
}

std::string ResolvePath(const std::string& path)
{
    std::string mapped = MapPath(path);
    // A path that exists as written has every folder on the way as written:
    // no name needs another case.
    if (Exists(mapped))
        return mapped;
    const std::vector<std::string> names = SplitNames(mapped);
    std::string resolved;
    bool folderExists = true;
    for (size_t i = 0; i < names.size(); ++i)
    {
        if (i > 0)
            resolved += '/';
        const std::string& name = names[i];
        const bool special = name.empty() || name == "." || name == "..";
        // Empty names stand for leading, closing or doubled slashes and are kept, as no folder
        // lists them.
        if (special || !folderExists || Exists(resolved + name))
        {
            resolved += name;
            continue;
        }
        const std::string variant = FolderNameCache::Instance().FindCaseVariant(resolved, name);
        // Getting the same name back means no match, so the names after it are appended without a
        // search. With only "/r/c/qvl" on disk, "/r/c/QVL/New/x" becomes "/r/c/qvl/New/x".
        folderExists = variant != name;
        resolved += variant;
    }
    return resolved;
}

std::string PathOnThisComputer(const std::string& path)
{
    const std::string resolved = ResolvePath(path);
    // An empty path stays empty instead of becoming the working folder.
    if (resolved.empty() || resolved.front() == '/')
        return resolved;
    std::error_code error;
    const std::filesystem::path here = std::filesystem::current_path(error);
    return error ? resolved : (here / resolved).lexically_normal().string();
}
