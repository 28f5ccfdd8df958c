#pragma once

#include "ConditionWait.h"
#include "TestFiles.h"

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <sstream>
#include <string>

// What the controller sees of the transfer folder: a file read over NFS with
// a real client, and the transfer file a command file names.
namespace nfs_transfer
{

// What an NFS client reads at the URL; nothing while it cannot read it.
inline std::optional<std::string> ReadOverNfs(const std::string& url, const std::filesystem::path& output)
{
    const std::string command = "timeout 10 nfs-cat '" + url + "' > '" + output.string() + "' 2>/dev/null";
    if (std::system(command.c_str()) != 0)
        return std::nullopt;
    return ReadWholeFile(output.string());
}

// What an NFS client reads at the URL once it can, within the time.
inline std::optional<std::string> ReadOverNfsOnceServed(const std::string& url, const std::filesystem::path& output)
{
    constexpr int kServeWaitMs = 10000;
    std::optional<std::string> read;
    WaitForCondition([&] { return (read = ReadOverNfs(url, output)).has_value(); }, kServeWaitMs);
    return read;
}

// The transfer file that the command asks the controller to read, relative
// to the mount path.
inline std::string RemoteFile(const std::string& command)
{
    std::istringstream words(command);
    std::string file;
    for (std::string word; words >> word;)
        if (word.size() > 5 && word.compare(word.size() - 5, 5, ".conf") == 0)
            file = word;
    return file;
}

} // namespace nfs_transfer
