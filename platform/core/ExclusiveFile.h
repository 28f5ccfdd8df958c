#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// A file opened for reading and writing that no other open may share while it
// is held: a second open of the same file fails, in this process or another.
// The hold is an exclusive flock, taken without waiting.
class ExclusiveFile
{
public:
    ExclusiveFile() = default;
    ~ExclusiveFile();
    ExclusiveFile(const ExclusiveFile&) = delete;
    ExclusiveFile& operator=(const ExclusiveFile&) = delete;

    // Opens the file, creating it when missing; false when it cannot be
    // opened or another open holds it.
    bool Open(const std::string& path);
    // Opens the file as Open does, waiting while another open holds it;
    // false when it cannot be opened.
    bool OpenWhenFree(const std::string& path);
    void Close();
    bool IsOpen() const { return fd_ >= 0; }

    // Exact transfers: false unless every byte was read or written.
    bool ReadAt(uint64_t offset, void* buffer, size_t count) const;
    bool WriteAt(uint64_t offset, const void* data, size_t count);
    bool Size(uint64_t& size) const;
    bool Truncate(uint64_t size);

private:
    bool OpenLocked(const std::string& path, int lockMode);

    int fd_ = -1;
};
