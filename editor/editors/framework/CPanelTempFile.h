#pragma once

#include <cstdint>
#include <string>
#include <vector>

// A file of its own in the temporary folder for one store or load of a
// panel text, so that editors on several threads never share one; it is
// removed when the object goes.
class CPanelTempFile
{
public:
    CPanelTempFile();
    ~CPanelTempFile();
    CPanelTempFile(const CPanelTempFile&) = delete;
    CPanelTempFile& operator=(const CPanelTempFile&) = delete;

    // Empty when no file could be made.
    const std::string& Path() const { return path_; }
    bool WriteBytes(const std::vector<uint8_t>& data) const;
    bool ReadBytes(std::vector<uint8_t>& data) const;

private:
    std::string path_;
};
