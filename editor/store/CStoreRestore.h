#pragma once

#include <string>

// Replaces the installation in a folder by a backup's copy as one step.
// The copy is built inside the folder under a name of the program's own,
// flushed, and renamed "varcrestore": that rename commits the restore.
// Until then the installation is untouched; from then on Finish, run again
// after any stop, ends with the backup's installation in place. It sets the
// store folders aside, puts the backup's ".vrc" files in place (one of the
// same name by one rename over it) and only then deletes the other ".vrc"
// files, moves the rest of the copy in, and deletes what was set aside last.
// Files in the folder that are not the installation's stay. What is replaced
// keeps its mode (owner and group where the process may give them), and a
// store folder that is a link stays a link: the folder where it leads is set
// aside beside itself and gets a copy of the backup's, built beside it.
class CStoreRestore
{
public:
    enum class Outcome
    {
        // The copy could not be made: the installation is as it was.
        kOldKept,
        kRestored,
        // Committed, but a later step failed: the next Finish ends it.
        kUnfinished
    };

    // Builds and commits the backup folder's copy, without its record of
    // where it came from. 0 on success, else the system's error number;
    // then the folder is as it was. A backup folder that holds the folder
    // is refused.
    static int Stage(const std::string& backupFolder, const std::string& folder);
    // Ends a committed restore of the folder and deletes a copy that was
    // never committed; false when a step failed.
    static bool Finish(const std::string& folder);
};
