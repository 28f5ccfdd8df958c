#include "CPanelTempFile.h"

#include "PathMapping.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <unistd.h>

namespace
{
constexpr const char* kTempFolder = "c:\\qvl\\temp";
}

CPanelTempFile::CPanelTempFile()
{
    const std::string folder = MapPath(kTempFolder);
    std::error_code ignored;
    std::filesystem::create_directories(folder, ignored);
    std::string pattern = folder + "/varcpanelXXXXXX";
    const int descriptor = mkstemp(pattern.data());
    if (descriptor >= 0)
    {
        close(descriptor);
        path_ = pattern;
    }
}

CPanelTempFile::~CPanelTempFile()
{
    if (!path_.empty())
    {
        std::error_code ignored;
        std::filesystem::remove(path_, ignored);
    }
}

bool CPanelTempFile::WriteBytes(const std::vector<uint8_t>& data) const
{
    std::ofstream file(path_, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(data.data()), static_cast<std::streamsize>(data.size()));
    return !path_.empty() && file.good();
}

bool CPanelTempFile::ReadBytes(std::vector<uint8_t>& data) const
{
    std::ifstream file(path_, std::ios::binary);
    if (path_.empty() || !file)
        return false;
    data.assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
    return true;
}
