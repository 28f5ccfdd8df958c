#include "FilePicks.h"

#include "TestFiles.h"

#include <sys/stat.h>

namespace
{

constexpr std::uintmax_t kHugeBytes = std::uintmax_t{1} << 30;
constexpr int kMostRandomBytes = 64 * 1024;

std::string RandomBytes(std::mt19937_64& random)
{
    std::string bytes(1 + random() % kMostRandomBytes, '\0');
    for (char& byte : bytes)
        byte = static_cast<char>(random() & 0xFF);
    return bytes;
}

} // namespace

FilePicks::FilePicks(std::filesystem::path folder) : folder_(std::move(folder)) {}

const char* FilePicks::Name(Odd kind)
{
    static constexpr std::array<const char*, kAll.size()> kNames{"pipe",         "folder",    "empty file",
                                                                 "random bytes", "huge file", "file that vanishes"};
    return kNames[static_cast<size_t>(kind)];
}

std::string FilePicks::Make(Odd kind, const std::string& extension, std::mt19937_64& random)
{
    std::error_code error;
    std::filesystem::create_directories(folder_, error);
    const std::string path = (folder_ / ("pick" + std::to_string(++made_) + "." + extension)).string();
    switch (kind)
    {
    case Odd::kPipe:
        return ::mkfifo(path.c_str(), 0600) == 0 ? path : std::string();
    case Odd::kFolder:
        return std::filesystem::create_directory(path, error) ? path : std::string();
    case Odd::kEmpty:
        WriteWholeFile(path, "");
        break;
    case Odd::kRandomBytes:
    case Odd::kVanishing:
        WriteWholeFile(path, RandomBytes(random));
        break;
    case Odd::kHuge:
        WriteWholeFile(path, "");
        std::filesystem::resize_file(path, kHugeBytes, error);
        break;
    }
    return error ? std::string() : path;
}
