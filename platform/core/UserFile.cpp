#include "UserFile.h"

#include "Format.h"
#include "PathMapping.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace
{

// What a file that is not a regular one is, in the user's words.
const char* KindOfNonRegularFile(unsigned mode)
{
    if (S_ISDIR(mode))
        return "a folder";
    if (S_ISFIFO(mode))
        return "a named pipe";
    if (S_ISSOCK(mode))
        return "a socket";
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return "a device";
    return "no regular file";
}

// Closes the descriptor however the read ends.
class OpenedUserFile
{
public:
    explicit OpenedUserFile(int descriptor) : descriptor_(descriptor) {}
    ~OpenedUserFile()
    {
        if (descriptor_ != -1)
            ::close(descriptor_);
    }
    OpenedUserFile(const OpenedUserFile&) = delete;
    OpenedUserFile& operator=(const OpenedUserFile&) = delete;

private:
    int descriptor_;
};

// Reads to the end of the file or until `most` bytes, the buffer first
// sized for the expected bytes; errno of a failed read, else 0.
int ReadUpTo(int descriptor, size_t expected, size_t most, std::string& bytes)
{
    bytes.resize(std::min(expected + 1, most));
    size_t count = 0;
    while (count < most)
    {
        if (count == bytes.size())
            bytes.resize(std::min(most, 2 * bytes.size()));
        const ssize_t done = ::read(descriptor, bytes.data() + count, bytes.size() - count);
        if (done < 0 && errno == EINTR)
            continue;
        if (done < 0)
            return errno;
        if (done == 0)
            break;
        count += static_cast<size_t>(done);
    }
    bytes.resize(count);
    return 0;
}

} // namespace

UserFile UserFile::Read(const std::string& path, Limit limit)
{
    UserFile file(PathOnThisComputer(path));
    file.Load(ResolvePath(path), limit);
    return file;
}

void UserFile::Load(const std::string& resolved, Limit limit)
{
    struct stat status = {};
    if (::stat(resolved.c_str(), &status) != 0)
        return RefuseError(errno);
    if (RefuseKind(status.st_mode))
        return;
    // Without waiting: a pipe put in the file's place since the look must
    // not block the open until a writer comes.
    const int descriptor = ::open(resolved.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (descriptor == -1)
        return RefuseError(errno);
    const OpenedUserFile closer(descriptor);
    LoadOpened(descriptor, limit);
}

void UserFile::LoadOpened(int descriptor, Limit limit)
{
    struct stat status = {};
    if (::fstat(descriptor, &status) != 0)
        return RefuseError(errno);
    if (RefuseKind(status.st_mode))
        return;
    const auto size = static_cast<size_t>(status.st_size);
    if (size > limit.bytes)
        return RefuseSize(limit);
    // One byte more than the limit finds a file that grew past it since,
    // or one whose size says nothing (a kernel's generated file).
    if (const int error = ReadUpTo(descriptor, size, limit.bytes + 1, bytes_); error != 0)
    {
        bytes_.clear();
        return RefuseError(error);
    }
    if (bytes_.size() > limit.bytes)
    {
        bytes_.clear();
        RefuseSize(limit);
    }
}

std::string UserFile::WhyNotText(const char* kind) const
{
    if (!IsRead())
        return refusal_;
    if (bytes_.empty())
        return Format("%s is not %s: it is empty.", shown_.c_str(), kind);
    if (!HoldsText())
        return Format("%s is not %s: it is no text.", shown_.c_str(), kind);
    return std::string();
}

bool UserFile::RefuseKind(unsigned mode)
{
    if (S_ISREG(mode))
        return false;
    refusal_ = Format("%s is %s, not a file that can be read.", shown_.c_str(), KindOfNonRegularFile(mode));
    return true;
}

void UserFile::RefuseSize(Limit limit)
{
    refusal_ = Format("%s is too large to read: %s.", shown_.c_str(), limit.reason);
}

void UserFile::RefuseError(int error)
{
    refusal_ = Format("%s cannot be read: %s.", shown_.c_str(), std::strerror(error));
}
