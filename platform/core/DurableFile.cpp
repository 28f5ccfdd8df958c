#include "DurableFile.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <filesystem>

namespace
{

namespace fs = std::filesystem;

bool WriteAll(int descriptor, std::string_view bytes)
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

} // namespace

std::string DurableFile::NewNameBeside(const std::string& path)
{
    static std::atomic<unsigned> next{0};
    return path + ".new-" + std::to_string(getpid()) + "-" + std::to_string(next++);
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
    const std::string fresh = NewNameBeside(path);
    const int descriptor = ::open(fresh.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (descriptor < 0)
        return false;
    bool written = WriteAll(descriptor, bytes) && ::fsync(descriptor) == 0;
    written = ::close(descriptor) == 0 && written;
    if (!written)
    {
        ::unlink(fresh.c_str());
        return false;
    }
    return PutInPlace(fresh, path);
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
