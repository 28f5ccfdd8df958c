#pragma once

#include <chrono>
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
};
