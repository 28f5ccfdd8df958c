#pragma once

#include <string>
#include <string_view>

// Replaces stored data as one step. A file's new bytes go to a new file in
// the same folder, which reaches the disk before it is renamed over the old
// one; a crash, a kill or a full disk at any point leaves the old bytes or
// the new ones, never an empty or a partly written file. The new file keeps
// what the user set on the old one: its mode, its owner and group where the
// process may give them, and a path that is a symbolic link stays a link,
// its target getting the new bytes.
class DurableFile
{
public:
    // False when the bytes could not all be written; the file at the path
    // (already resolved) is then as it was and no new file is left beside it.
    static bool Replace(const std::string& path, std::string_view bytes);
    // The first half of Replace: the bytes written and flushed into a new
    // file beside the target (a FinalTarget), its name in fresh, for
    // PutInPlace to make them the target's. False, with errno telling why,
    // when they could not all be written; nothing is left beside it then.
    static bool WriteBeside(const std::string& target, std::string_view bytes, std::string& fresh);
    // The file that a write to the path replaces: the path, or where its
    // chain of symbolic links ends.
    static std::string FinalTarget(const std::string& path);
    // Creates the new file for the target's (a FinalTarget) new bytes
    // beside it, under a name used by no other writer, with the target's
    // mode, owner and group; a new target gets the mode of any new file.
    // The descriptor, its name in fresh; -1 when the file could not be
    // made so, and nothing is left beside the target then.
    static int CreateBeside(const std::string& target, std::string& fresh);
    // Gives the new file or folder the mode, owner and group of the one it
    // is to replace, as far as the process may give them; nothing when there
    // is none to replace. False when that failed.
    static bool TakeOwnerAndModeOf(const std::string& target, const std::string& fresh);
    // Renames the new file, written and flushed, over the file and flushes
    // the folder; when the rename fails the new file is removed. False then.
    static bool PutInPlace(const std::string& fresh, const std::string& path);
    // Puts the file's or folder's entries on disk (a renamed or new entry
    // lasts only once its folder is flushed). False when that failed.
    static bool Flush(const std::string& path);
    // Removes the new files that writers killed before renaming them left
    // in the folder.
    static void RemoveLeftovers(const std::string& folder);
    // Writes all the bytes to the descriptor; false, with errno telling
    // why (ENOSPC on a full disk), when they could not all be written.
    static bool WriteAll(int descriptor, std::string_view bytes);
    // Flushes every file and folder below the folder, and the folder.
    static bool FlushTree(const std::string& folder);
};
