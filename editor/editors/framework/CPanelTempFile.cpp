#include "CPanelTempFile.h"

#include "PathMapping.h"

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <unistd.h>
#include <utility>

namespace
{
constexpr const char* kTempFolder = "c:\\qvl\\temp";
constexpr const char* kNamePrefix = "varcpanel";

// The files a thread made and is not using now.
struct KeptTempFiles
{
    KeptTempFiles() = default;
    KeptTempFiles(const KeptTempFiles&) = delete;
    KeptTempFiles& operator=(const KeptTempFiles&) = delete;
    ~KeptTempFiles() { RemoveAll(); }

    void RemoveAll()
    {
        for (const std::string& path : paths)
        {
            std::error_code ignored;
            std::filesystem::remove(path, ignored);
        }
        paths.clear();
    }

    std::vector<std::string> paths;
};

KeptTempFiles& ThreadKeptFiles()
{
    thread_local KeptTempFiles kept;
    return kept;
}

std::string MakeTempFile(const std::string& folder)
{
    std::error_code ignored;
    std::filesystem::create_directories(folder, ignored);
    std::string pattern = folder + "/" + kNamePrefix + "XXXXXX";
    const int descriptor = mkstemp(pattern.data());
    if (descriptor < 0)
        return {};
    close(descriptor);
    return pattern;
}
} // namespace

// A kept file serves while it is still there, in the temporary folder of
// the system root in use now.
CPanelTempFile::CPanelTempFile()
{
    const std::string folder = MapPath(kTempFolder);
    std::vector<std::string>& kept = ThreadKeptFiles().paths;
    while (!kept.empty() && path_.empty())
    {
        std::string path = std::move(kept.back());
        kept.pop_back();
        std::error_code ignored;
        if (std::filesystem::path(path).parent_path() == folder && std::filesystem::exists(path, ignored))
            path_ = std::move(path);
        else
            std::filesystem::remove(path, ignored);
    }
    if (path_.empty())
        path_ = MakeTempFile(folder);
}

CPanelTempFile::~CPanelTempFile()
{
    if (!path_.empty())
        ThreadKeptFiles().paths.push_back(std::move(path_));
}

void CPanelTempFile::RemoveKeptFiles()
{
    ThreadKeptFiles().RemoveAll();
}

// The kept file is written over in place and then cut to the new length:
// emptied on opening instead, the file system would give back its blocks,
// take them again and start writing it to disk on closing, for every panel
// of a run.
void CPanelTempFile::RemoveLeftOvers()
{
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(MapPath(kTempFolder), error))
        if (entry.path().filename().string().rfind(kNamePrefix, 0) == 0)
            std::filesystem::remove(entry.path(), error);
}

bool CPanelTempFile::WriteBytes(const std::vector<uint8_t>& data) const
{
    if (path_.empty())
        return false;
    const int descriptor = open(path_.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
    if (descriptor < 0)
        return false;
    size_t done = 0;
    while (done < data.size())
    {
        const ssize_t written = pwrite(descriptor, data.data() + done, data.size() - done, static_cast<off_t>(done));
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            break;
        done += static_cast<size_t>(written);
    }
    const bool cut = done == data.size() && ftruncate(descriptor, static_cast<off_t>(done)) == 0;
    return close(descriptor) == 0 && cut;
}

bool CPanelTempFile::ReadBytes(std::vector<uint8_t>& data) const
{
    std::ifstream file(path_, std::ios::binary | std::ios::ate);
    if (path_.empty() || !file)
        return false;
    // Read whole rather than byte by byte: a panel text of the largest
    // installation runs to thousands of lines.
    const std::streamoff size = file.tellg();
    if (size < 0)
        return false;
    data.resize(static_cast<std::size_t>(size));
    file.seekg(0);
    return static_cast<bool>(
        file.read(reinterpret_cast<char*>(data.data()), static_cast<std::streamsize>(data.size())));
}
