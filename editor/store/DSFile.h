#pragma once

#include "ExclusiveFile.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// One file of a record-store database, held open without sharing.
class DSFile
{
public:
    bool IsOpen() const { return file_.IsOpen(); }
    const std::string& Path() const { return path_; }
    void Close();

protected:
    // Opens (creating when missing) the file at a path text; false when it
    // cannot be opened or another open holds it.
    bool OpenFile(const std::string& path);
    bool FileSize(uint64_t& size) const { return file_.Size(size); }
    // Writes fixed-size records `indices` (ascending) at base + size * index,
    // one write per run of consecutive indices.
    bool WriteRecords(uint64_t base, size_t size, const std::vector<uint32_t>& indices,
                      const std::function<const uint8_t*(uint32_t)>& record);

    ExclusiveFile file_;

private:
    std::string path_;
};
