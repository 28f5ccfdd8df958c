#include "DurableFile.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <filesystem>

namespace
{

namespace fs = std::filesystem;

// As many links as the system follows in one path.
constexpr int kMostLinks = 40;

// Whether the file is a new file of a writer that has ended: "<name>.new-"
// and the writer's process id.
bool IsLeftover(const std::string& name)
{
    const std::size_t mark = name.rfind(".new-");
    if (mark == std::string::npos)
        return false;
    const pid_t writer = static_cast<pid_t>(std::atol(name.c_str() + mark + 5));
    return writer > 0 && ::kill(writer, 0) != 0 && errno == ESRCH;
}

std::string ParentFolderOf(const std::string& path)
{
    const fs::path folder = fs::path(path).parent_path();
    return folder.empty() ? "." : folder.string();
}

std::string NewNameBeside(const std::string& path)
{
    static std::atomic<unsigned> next{0};
    return path + ".new-" + std::to_string(getpid()) + "-" + std::to_string(next++);
}

// Where the process may not give the file that owner or group (EPERM), or
// the system knows no such one here (EINVAL, an id from outside a user
// namespace), the file is still written.
bool Refused()
{
    return errno == EPERM || errno == EINVAL;
}

// A user who may not give the file away may still give it the group,
// being a member of it.
bool TakeOwner(int descriptor, const struct stat& old)
{
    if (::fchown(descriptor, old.st_uid, old.st_gid) == 0)
        return true;
    if (!Refused())
        return false;
    return ::fchown(descriptor, static_cast<uid_t>(-1), old.st_gid) == 0 || Refused();
}

// Owner and group first: a change of them may clear the set-id bits of the
// mode.
bool TakeOwnerAndMode(int descriptor, const struct stat& old)
{
    return TakeOwner(descriptor, old) && (::fchmod(descriptor, old.st_mode & 07777) == 0 || Refused());
}

} // namespace

// A short write (the disk filled) is followed by another, whose error
// tells why it cannot go on.
bool DurableFile::WriteAll(int descriptor, std::string_view bytes)
{
    while (!bytes.empty())
    {
        const ssize_t written = ::write(descriptor, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

std::string DurableFile::FinalTarget(const std::string& path)
{
    fs::path target = path;
    for (int hop = 0; hop < kMostLinks; ++hop)
    {
        std::error_code error;
        if (!fs::is_symlink(fs::symlink_status(target, error)))
            return target.string();
        const fs::path link = fs::read_symlink(target, error);
        if (error)
            return target.string();
        target = link.is_absolute() ? link : target.parent_path() / link;
    }
    // A loop of links: its own path, as the system would refuse the target.
    return path;
}

// The new file is made readable by its owner alone until it has the old
// file's mode, so that no one else reads the new bytes in the meantime.
int DurableFile::CreateBeside(const std::string& target, std::string& fresh)
{
    struct stat old = {};
    const bool replacing = ::stat(target.c_str(), &old) == 0 && S_ISREG(old.st_mode);
    const std::string name = NewNameBeside(target);
    const int descriptor = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, replacing ? 0600 : 0666);
    if (descriptor >= 0 && (!replacing || TakeOwnerAndMode(descriptor, old)))
    {
        fresh = name;
        return descriptor;
    }
    if (descriptor >= 0)
    {
        ::close(descriptor);
        ::unlink(name.c_str());
    }
    return -1;
}

bool DurableFile::TakeOwnerAndModeOf(const std::string& target, const std::string& fresh)
{
    struct stat old = {};
    if (::stat(target.c_str(), &old) != 0)
        return errno == ENOENT;
    const int descriptor = ::open(fresh.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0)
        return false;
    const bool taken = TakeOwnerAndMode(descriptor, old);
    ::close(descriptor);
    return taken;
}

bool DurableFile::PutInPlace(const std::string& fresh, const std::string& path)
{
    if (::rename(fresh.c_str(), path.c_str()) != 0)
    {
        ::unlink(fresh.c_str());
        return false;
    }
    return Flush(ParentFolderOf(path));
}

bool DurableFile::Replace(const std::string& path, std::string_view bytes)
{
    const std::string target = FinalTarget(path);
    std::string fresh;
    return WriteBeside(target, bytes, fresh) && PutInPlace(fresh, target);
}

// The error of the failed write is the one told, not that of the removal.
bool DurableFile::WriteBeside(const std::string& target, std::string_view bytes, std::string& fresh)
{
    std::string name;
    const int descriptor = CreateBeside(target, name);
    if (descriptor < 0)
        return false;
    bool written = WriteAll(descriptor, bytes) && ::fsync(descriptor) == 0;
    written = ::close(descriptor) == 0 && written;
    if (!written)
    {
        const int error = errno;
        ::unlink(name.c_str());
        errno = error;
        return false;
    }
    fresh = name;
    return true;
}

bool DurableFile::Flush(const std::string& path)
{
    const int descriptor = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0)
        return false;
    const bool flushed = ::fsync(descriptor) == 0;
    ::close(descriptor);
    return flushed;
}

void DurableFile::RemoveLeftovers(const std::string& folder)
{
    std::error_code error;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder, error))
        if (entry.is_regular_file(error) && IsLeftover(entry.path().filename().string()))
            fs::remove(entry.path(), error);
}

bool DurableFile::FlushTree(const std::string& folder)
{
    std::error_code error;
    bool flushed = true;
    for (fs::recursive_directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error))
        if (entry->is_regular_file(error) || entry->is_directory(error))
            flushed = Flush(entry->path().string()) && flushed;
    return !error && Flush(folder) && flushed;
}
