/*
 * Holds one descriptor together with its exclusive flock, and reads and writes through it at
 * explicit offsets, so no file position is shared between calls. Both ways of opening go through
 * OpenLocked and differ only in whether they wait for the lock.
 */
#include "ExclusiveFile.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

ExclusiveFile::~ExclusiveFile()
{
    Close();
}

bool ExclusiveFile::Open(const std::string& path)
{
    return OpenLocked(path, LOCK_EX | LOCK_NB);
}

bool ExclusiveFile::OpenWhenFree(const std::string& path)
{
    return OpenLocked(path, LOCK_EX);
}

bool ExclusiveFile::OpenLocked(const std::string& path, int lockMode)
{
    // A flock belongs to the open, not to the process, so reopening the same file without this
    // would meet the object's own lock.
    Close();
    int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
    if (fd < 0)
        return false;
    int locked = ::flock(fd, lockMode);
    // A signal can interrupt the wait for the lock; that is no refusal, so it is asked for again.
    while (locked != 0 && errno == EINTR)
        locked = ::flock(fd, lockMode);
    if (locked != 0)
    {
        ::close(fd);
        return false;
    }
    // Stored only once the lock is held, so a failed open leaves the object closed.
    fd_ = fd;
    return true;
}

void ExclusiveFile::Close()
{
    if (fd_ >= 0)
        ::close(fd_); // closing the descriptor also drops the flock
    fd_ = -1;
}

bool ExclusiveFile::ReadAt(uint64_t offset, void* buffer, size_t count) const
{
    auto* out = static_cast<char*>(buffer);
    while (count > 0)
    {
        ssize_t got = ::pread(fd_, out, count, off_t(offset));
        if (got < 0 && errno == EINTR)
            continue;
        // Zero means the end of the file. Reading 8 bytes at offset 96 of a 100-byte file gets 4,
        // then 0, and answers false with those 4 already in the buffer.
        if (got <= 0)
            return false;
        out += got;
        offset += uint64_t(got);
        count -= size_t(got);
    }
    // A count of zero skips the loop, so the answer then tells whether the file is open.
    return fd_ >= 0;
}

bool ExclusiveFile::WriteAt(uint64_t offset, const void* data, size_t count)
{
    auto* in = static_cast<const char*>(data);
    while (count > 0)
    {
        ssize_t put = ::pwrite(fd_, in, count, off_t(offset));
        if (put < 0 && errno == EINTR)
            continue;
        if (put <= 0)
            return false;
        in += put;
        offset += uint64_t(put);
        count -= size_t(put);
    }
    return fd_ >= 0;
}

bool ExclusiveFile::Size(uint64_t& size) const
{
    struct stat info
    {
    };
    if (fd_ < 0 || ::fstat(fd_, &info) != 0)
        return false;
    size = uint64_t(info.st_size);
    return true;
}

bool ExclusiveFile::Truncate(uint64_t size)
{
    return fd_ >= 0 && ::ftruncate(fd_, off_t(size)) == 0;
}
