#pragma once

#include <ctime>
#include <string>
#include <vector>

// Deletes the transfer folders of 10 days or more from the transfer
// folder: entries whose name contains "vrc", aged by their creation time
// (their modification time where the file system keeps no creation time).
class CTempFolderCleaner
{
public:
    static constexpr int kMaxAgeDays = 10;

    // What one clean-up did, for the user who asked for it.
    struct Outcome
    {
        std::string folder; // as on this computer
        int deleted = 0;
        std::vector<std::string> notDeleted;
        bool listed = true;
    };

    static Outcome DeleteOldTransferFolders(const std::string& folder, std::time_t now);
    static std::string Report(const Outcome& outcome);
    // Deletes a folder with everything in it, read-only files included;
    // false when something could not be deleted or listed.
    static bool DeleteFolderTree(const std::string& path);
    static bool IsDotEntry(const std::string& name);
    // Whole days between the entry's creation and now; -1 when unknown.
    static long AgeInDays(const std::string& path, std::time_t now);

private:
    static bool IsOldTransferFolder(const std::string& path, const std::string& name, unsigned char type,
                                    std::time_t now);
};
