/*
 * Keeps one folder per process in a function-local static, whose destructor deletes the tree at a
 * normal exit. Making the folder first sweeps the same parent for leftovers, recognised by the
 * process id in their names. Files are written and read through plain descriptors in loops,
 * because one call may move fewer bytes than asked.
 */
#include "FuzzScratch.h"

#include <cerrno>
#include <charconv>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <filesystem>
#include <stdexcept>
#include <string_view>
#include <system_error>

namespace
{

constexpr std::string_view kFolderPrefix = "varc-fuzz-";
// The characters mkdtemp puts in place of the pattern's "XXXXXX".
constexpr size_t kUniqueLength = 6;

// The process id a scratch folder's name carries ("varc-fuzz-<pid>-XXXXXX");
// 0 for a name of any other form.
pid_t FolderProcess(std::string_view name)
{
    if (!name.starts_with(kFolderPrefix))
        return 0;
    name.remove_prefix(kFolderPrefix.size());
    const size_t dash = name.find('-');
    // For "varc-fuzz-812-AbC123" the rest is "812-AbC123": dash is 3, and 10 - 3 - 1 leaves the
    // six characters.
    if (dash == 0 || dash == std::string_view::npos || name.size() - dash - 1 != kUniqueLength)
        return 0;
    pid_t pid = 0;
    const auto [end, error] = std::from_chars(name.data(), name.data() + dash, pid);
    // The digits must reach the dash, so "12x" gives 0 and not 12.
    return error == std::errc() && end == name.data() + dash ? pid : 0;
}

// Only a process that does not exist: one of another user answers too,
// with a refusal.
bool HasEnded(pid_t pid)
{
    // Signal 0 delivers nothing; it only asks whether the process exists.
    return kill(pid, 0) != 0 && errno == ESRCH;
}

std::string MakeFolder()
{
    std::error_code ignored;
    const std::filesystem::path parent =
        std::filesystem::is_directory("/dev/shm", ignored) ? "/dev/shm" : std::filesystem::temp_directory_path();
    FuzzScratch::RemoveFoldersOfEndedProcesses(parent.string());
    std::string pattern = (parent / (std::string(kFolderPrefix) + std::to_string(getpid()) + "-XXXXXX")).string();
    // mkdtemp fills in the name in place, so pattern holds the real folder afterwards.
    if (mkdtemp(pattern.data()) == nullptr)
        throw std::runtime_error("no scratch folder in " + parent.string());
    return pattern + "/";
}

struct ScratchFolder
{
    ScratchFolder() : path(MakeFolder()) {}
    ~ScratchFolder()
    {
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
    // A copy's destructor would delete the folder while the first object still uses it.
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const std::string path;
};

} // namespace

const std::string& FuzzScratch::Folder()
{
    static const ScratchFolder folder;
    return folder.path;
}

void FuzzScratch::RemoveFoldersOfEndedProcesses(const std::string& parent)
{
    std::error_code error;
    // With the error code, a parent that cannot be listed ends the sweep instead of throwing.
    for (std::filesystem::directory_iterator entry(parent, error), end; !error && entry != end; entry.increment(error))
    {
        const pid_t pid = FolderProcess(entry->path().filename().string());
        std::error_code ignored;
        // The test for 0 comes first: kill with 0 would address the caller's own process group.
        if (pid > 0 && HasEnded(pid) && entry->is_directory(ignored))
            std::filesystem::remove_all(entry->path(), ignored);
    }
}

std::string FuzzScratch::WriteFile(const std::string& name, const uint8_t* data, size_t size)
{
    const std::string path = Folder() + name;
    // Written straight from the input: no stream buffer is made per write.
    const int file = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    size_t done = 0;
    // With size 0 the loop is skipped, so data may be null and the file is left empty.
    while (file >= 0 && done < size)
    {
        const ssize_t put = write(file, data + done, size - done);
        if (put <= 0)
            break;
        done += static_cast<size_t>(put);
    }
    // A failed open is tested first, so close never gets -1; a short write throws too.
    if (file < 0 || close(file) != 0 || done < size)
        throw std::runtime_error("cannot write " + path);
    return path;
}

void FuzzScratch::ReadFile(const std::string& path, std::string& text)
{
    const int file = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    struct stat status = {};
    if (file < 0 || fstat(file, &status) != 0)
        throw std::runtime_error("cannot read " + path);
    text.resize(static_cast<size_t>(status.st_size));
    size_t done = 0;
    while (done < text.size())
    {
        const ssize_t got = read(file, text.data() + done, text.size() - done);
        if (got <= 0)
            break;
        done += static_cast<size_t>(got);
    }
    close(file);
    // Cuts the text to the bytes read, so a file that ended early leaves no zeros behind.
    text.resize(done);
}
