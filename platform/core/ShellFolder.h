#pragma once

#include <functional>
#include <string>

// Whole-folder operations on path texts (see PathMapping.h), silent and
// without questions: copy a folder's entries into another folder, delete a
// folder tree, rename a folder, replace a folder as one step.
//
// A folder is replaced as one step through two names beside it: the new
// folder is built, and flushed to disk, as "<folder>.new"; the folder is
// then renamed "<folder>.old", the new one renamed into its place and the
// old one deleted. Whatever point a kill interrupts, the folder or, while it
// is missing, the complete one of those two holds a whole generation, which
// FinishReplacement puts back in place. The new folder keeps the old one's
// mode (its owner and group where the process may give them), and a path
// that is a symbolic link stays a link: the folder where its chain of links
// ends is the one replaced, its new folders built beside it.
class ShellFolder
{
public:
    // Copies every entry of the folder into the destination, creating
    // folders and replacing files of the same name; entries only in the
    // destination stay. 0 on success, else the system's error number.
    static int CopyContents(const std::string& from, const std::string& to);
    // Moves every entry of the folder into the destination as CopyContents
    // copies them, each file or folder by one rename: folders merged, files
    // replaced; an entry whose kind differs from the destination's entry of
    // that name stays where it was. The folders moved into are flushed. Run
    // again after a kill, it finishes the move. False when a rename failed.
    static bool MoveContents(const std::string& from, const std::string& to);
    // Replaces the file (resolved paths) with a copy of another as one step
    // (see DurableFile). False when it could not be copied.
    static bool ReplaceFileWithCopy(const std::string& from, const std::string& to);
    // Deletes the folder tree; of a folder reached through links, the one
    // where they lead, the links staying.
    static bool DeleteTree(const std::string& path);
    static bool Rename(const std::string& from, const std::string& to);

    // Completes the new folder (its resolved path) before it reaches the
    // disk and takes its place; false fails the replacement.
    using Completion = std::function<bool(const std::string& fresh)>;

    // Replaces the destination folder with a complete copy of the folder
    // as one step. 0 on success, else the system's error number; the
    // destination is then as it was and no new folder is left beside it.
    static int ReplaceWithCopy(const std::string& from, const std::string& to, const Completion& complete = {});
    // The folder takes the destination's place (renamed, not copied); the
    // destination is deleted only once the folder is in its place. Of a
    // folder reached through links, the one where they lead is moved; one
    // that a rename cannot move there (another disk) replaces the
    // destination as ReplaceWithCopy does and is deleted after.
    static bool MoveInPlaceOf(const std::string& from, const std::string& to);
    // Ends a replacement of the folder that a kill interrupted, so that the
    // folder holds the newest complete generation, and removes what the
    // replacement left beside it.
    static void FinishReplacement(const std::string& path);
    // Whether both folders hold the same files with the same bytes.
    static bool HoldSameFiles(const std::string& first, const std::string& second);
};
