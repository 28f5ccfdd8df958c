#include "BusPortLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <stdexcept>

BusPortLock::BusPortLock()
{
    const std::string path = (std::filesystem::temp_directory_path() / "varc-bus-48963.lock").string();
    fd_ = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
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
