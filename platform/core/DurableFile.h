#pragma once

#include <string>
#include <string_view>

// Replaces stored data as one step. A file's new bytes go to a new file in
// the same folder, which reaches the disk before it is renamed over the old
// one; a crash, a kill or a full disk at any point leaves the old bytes or
// the new ones, never an empty or a partly written file.
class DurableFile
{
public:
    // False when the bytes could not all be written; the file at the path
    // (already resolved) is then as it was and no new file is left beside it.
    static bool Replace(const std::string& path, std::string_view bytes);
    // A name beside the file for its new bytes, used by no other writer.
    static std::string NewNameBeside(const std::string& path);
    // Renames the new file, written and flushed, over the file and flushes
    // the folder; when the rename fails the new file is removed. False then.
    static bool PutInPlace(const std::string& fresh, const std::string& path);
    // Puts the file's or folder's entries on disk (a renamed or new entry
    // lasts only once its folder is flushed). False when that failed.
    static bool Flush(const std::string& path);
    // Removes the new files that writers killed before renaming them left
    // in the folder.
    static void RemoveLeftovers(const std::string& folder);
    // Flushes every file and folder below the folder, and the folder.
    static bool FlushTree(const std::string& folder);
};
