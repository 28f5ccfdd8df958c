/*
 * Gives the override while one is set, else the folder of the executable behind /proc/self/exe.
 * Overriding with an empty text brings that lookup back; if the link cannot be read, the path is
 * empty.
 */
#include "ProgramFolder.h"

#include <filesystem>
#include <mutex>

namespace
{

std::mutex overrideLock;
std::string overridden;

} // namespace

std::string ProgramFolder::Path()
{
    {
        std::lock_guard<std::mutex> lock(overrideLock);
        if (!overridden.empty())
            return overridden;
    }
    std::error_code error;
    std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::string() : program.parent_path().string();
}

void ProgramFolder::Override(const std::string& folder)
{
    std::lock_guard<std::mutex> lock(overrideLock);
    overridden = folder;
}
