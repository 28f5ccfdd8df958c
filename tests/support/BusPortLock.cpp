#include "BusPortLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>

namespace
{

// A folder that only this user can reach: another user can neither take
// the lock away nor plant a file or link in its place.
bool IsPrivateFolderOfThisUser(const std::string& path)
{
    struct stat info
    {
    };
    return lstat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode) && info.st_uid == getuid() &&
           (info.st_mode & (S_IWGRP | S_IWOTH)) == 0;
}

// The user's runtime folder as the desktop session names it, else its usual
// place, else a private folder of the user's own in the temporary folder.
std::string UserRuntimeFolder()
{
    const char* named = std::getenv("XDG_RUNTIME_DIR");
    if (named != nullptr && named[0] == '/' && IsPrivateFolderOfThisUser(named))
        return named;
    const std::string usual = "/run/user/" + std::to_string(getuid());
    if (IsPrivateFolderOfThisUser(usual))
        return usual;
    const std::string own = (std::filesystem::temp_directory_path() / ("varc-" + std::to_string(getuid()))).string();
    if (mkdir(own.c_str(), 0700) != 0 && errno != EEXIST)
        throw std::runtime_error("cannot create " + own);
    if (!IsPrivateFolderOfThisUser(own))
        throw std::runtime_error(own + " is not a private folder of this user");
    return own;
}

} // namespace

BusPortLock::BusPortLock()
{
    const std::string path = UserRuntimeFolder() + "/varc-bus-48963.lock";
    fd_ = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd_ < 0)
        throw std::runtime_error("cannot open " + path);
    while (flock(fd_, LOCK_EX) != 0)
    {
        if (errno != EINTR)
            throw std::runtime_error("cannot lock " + path);
    }
}

BusPortLock::~BusPortLock()
{
    close(fd_);
}
