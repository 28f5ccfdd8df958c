#pragma once

#include <ctime>
#include <string>

// Deletes the transfer folders of 10 days or more from the transfer
// folder: entries whose name contains "vrc", aged by their creation time
// (their modification time where the file system keeps no creation time).
class CTempFolderCleaner
{
public:
    static constexpr int kMaxAgeDays = 10;

    static void DeleteOldTransferFolders(const std::string& folder, std::time_t now);
    // Deletes a folder with everything in it, read-only files included;
    // false when something could not be deleted or listed.
    static bool DeleteFolderTree(const std::string& path);
    static bool IsDotEntry(const std::string& name);
    // Whole days between the entry's creation and now; -1 when unknown.
    static long AgeInDays(const std::string& path, std::time_t now);
};
