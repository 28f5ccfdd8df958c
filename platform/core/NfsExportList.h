#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// The folders that an NFS server exports, as its MOUNT service lists them
// (the port mapper of the address is asked for that service first).
class NfsExportList
{
public:
    // The exported folders, in the server's order; nothing when no server
    // answered at the address within the time.
    static std::optional<std::vector<std::string>> Query(const std::string& address, std::chrono::milliseconds timeout);
    // The file number (inode) that the server gives the file at a path
    // below an export's root ("/" is the root), as an NFSv3 client mounts
    // it; nothing when the export cannot be mounted or has no such file.
    // The timeout counts in whole seconds, at least one.
    static std::optional<uint64_t> FileNumber(const std::string& address, const std::string& exportPath,
                                              const std::string& path, std::chrono::milliseconds timeout);
};
