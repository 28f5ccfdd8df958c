#include "FuzzScratch.h"

#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <filesystem>
#include <stdexcept>
#include <system_error>

namespace
{

std::string MakeFolder()
{
    std::error_code ignored;
    const std::filesystem::path parent =
        std::filesystem::is_directory("/dev/shm", ignored) ? "/dev/shm" : std::filesystem::temp_directory_path();
    std::string pattern = (parent / "varc-fuzz-XXXXXX").string();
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

std::string FuzzScratch::WriteFile(const std::string& name, const uint8_t* data, size_t size)
{
    const std::string path = Folder() + name;
    // Written straight from the input: no stream buffer is made per write.
    const int file = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    size_t done = 0;
    while (file >= 0 && done < size)
    {
        const ssize_t put = write(file, data + done, size - done);
        if (put <= 0)
            break;
        done += static_cast<size_t>(put);
    }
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
    text.resize(done);
}
