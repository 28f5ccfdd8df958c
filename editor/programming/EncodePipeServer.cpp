/*
 * Listens on a Unix socket and sends records to one connected reader at a time. Create prepares
 * folder, address and listener; each Write first calls HasReader, which accepts a waiting
 * connection, then sends without blocking. Close gives up both descriptors and removes the socket
 * file if it is still the one Create made.
 */
#include "EncodePipeServer.h"

#include "PathMapping.h"

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

EncodePipeServer::~EncodePipeServer()
{
    Close();
}

std::string EncodePipeServer::DefaultPath()
{
    return SystemRoot() + "/run/encode.sock";
}

bool EncodePipeServer::Create(const std::string& path)
{
    Close();
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (path.size() >= sizeof address.sun_path)
    {
        errno = ENAMETOOLONG;
        return false;
    }
    std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
    const std::filesystem::path folder = std::filesystem::path(path).parent_path();
    std::error_code ignored;
    std::filesystem::create_directories(folder, ignored);
    chmod(folder.c_str(), 0700);
    unlink(path.c_str());
    listener_ = socket(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (listener_ < 0)
        return false;
    // The mask takes effect when bind makes the file: 0777 without 0177 leaves 0600, read and
    // write for the owner alone. It belongs to the whole process, so the former mask is put back
    // at once.
    const mode_t previous = umask(0177);
    const bool bound = bind(listener_, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    umask(previous);
    if (!bound || listen(listener_, 1) != 0)
    {
        // Close makes system calls that can overwrite errno, and the caller needs the reason of
        // the failed bind or listen.
        const int error = errno;
        Close();
        errno = error;
        return false;
    }
    path_ = path;
    struct stat made = {};
    if (stat(path.c_str(), &made) == 0)
        made_ = {made.st_dev, made.st_ino};
    return true;
}

bool EncodePipeServer::HasReader()
{
    // The listener is non-blocking, so accept4 returns -1 at once when nobody waits; a new reader
    // replaces the old one.
    const int accepted = listener_ >= 0 ? accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC) : -1;
    if (accepted >= 0)
    {
        if (reader_ >= 0)
            close(reader_);
        reader_ = accepted;
    }
    return reader_ >= 0;
}

int EncodePipeServer::Write(const uint8_t* bytes, size_t size)
{
    if (!HasReader())
        return listener_ < 0 ? EBADF : ENOTCONN;
    if (send(reader_, bytes, size, MSG_NOSIGNAL | MSG_DONTWAIT) == ssize_t(size))
        return 0;
    const int error = errno;
    if (error != EAGAIN && error != EWOULDBLOCK)
    {
        close(reader_);
        reader_ = -1;
    }
    return error;
}

bool EncodePipeServer::IsStillOurs() const
{
    struct stat now = {};
    // The path may name a socket made there later, so device and inode are compared as well.
    return stat(path_.c_str(), &now) == 0 && now.st_dev == made_.first && now.st_ino == made_.second;
}

void EncodePipeServer::Close()
{
    if (reader_ >= 0)
        close(reader_);
    if (listener_ >= 0)
        close(listener_);
    reader_ = listener_ = -1;
    if (!path_.empty() && IsStillOurs())
        unlink(path_.c_str());
    path_.clear();
    made_ = {};
}
