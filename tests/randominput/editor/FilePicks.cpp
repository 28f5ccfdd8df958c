#include "FilePicks.h"

#include "PickedFiles.h"
#include "TestFiles.h"

#include <stdexcept>

namespace
{

constexpr std::uintmax_t kHugeBytes = std::uintmax_t{1} << 30;
constexpr std::size_t kMostVanishingBytes = 64 * 1024;

} // namespace

FilePicks::FilePicks(std::filesystem::path folder) : folder_(std::move(folder)) {}

const char* FilePicks::Name(Odd kind)
{
    static constexpr std::array<const char*, kAll.size()> kNames{"pipe",         "folder",    "empty file",
                                                                 "random bytes", "huge file", "file that vanishes"};
    return kNames[static_cast<size_t>(kind)];
}

// Each pick in a folder of its own: the pipe, the folder, the empty file
// and the random bytes come as the set the commands' own tests refuse.
std::string FilePicks::Make(Odd kind, const std::string& extension, std::mt19937_64& random)
{
    const std::filesystem::path folder = folder_ / ("pick" + std::to_string(++made_));
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    const std::string path = (folder / ("odd." + extension)).string();
    switch (kind)
    {
    case Odd::kHuge:
        WriteWholeFile(path, "");
        std::filesystem::resize_file(path, kHugeBytes, error);
        return error ? std::string() : path;
    case Odd::kVanishing:
        WriteWholeFile(path, PickedFiles::RandomBytes(1 + random() % kMostVanishingBytes));
        return path;
    default:
        return OneOf(kind, folder, extension);
    }
}

std::string FilePicks::OneOf(Odd kind, const std::filesystem::path& folder, const std::string& extension)
{
    try
    {
        const PickedFiles files(folder, extension);
        return kind == Odd::kPipe     ? files.pipe
               : kind == Odd::kFolder ? files.folder
               : kind == Odd::kEmpty  ? files.empty
                                      : files.random;
    }
    catch (const std::runtime_error&)
    {
        return std::string();
    }
}
