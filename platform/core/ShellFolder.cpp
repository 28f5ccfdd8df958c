#include "ShellFolder.h"

#include "PathMapping.h"

#include <filesystem>

namespace fs = std::filesystem;

int ShellFolder::CopyContents(const std::string& from, const std::string& to)
{
    std::error_code error;
    const fs::path target = ResolvePath(to);
    fs::create_directories(target, error);
    if (!error)
        fs::copy(ResolvePath(from), target, fs::copy_options::recursive | fs::copy_options::overwrite_existing, error);
    return error.value();
}

bool ShellFolder::DeleteTree(const std::string& path)
{
    std::error_code error;
    fs::remove_all(ResolvePath(path), error);
    return !error;
}

bool ShellFolder::Rename(const std::string& from, const std::string& to)
{
    std::error_code error;
    fs::rename(ResolvePath(from), ResolvePath(to), error);
    return !error;
}
