/*
 * Finds the entries of a transfer folder that are old enough and carry the name mark, and deletes
 * each with all it holds. DeleteOldTransferFolders reads the directory, lets IsOldTransferFolder
 * choose and records the results in an Outcome, which Report turns into the user's message.
 * DeleteFolderTree and DeleteEntry call each other down a tree, and each level keeps its own
 * directory stream open until it returns.
 */
#include "CTempFolderCleaner.h"

#include "CappedList.h"
#include "Format.h"
#include "PathMapping.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <memory>

namespace
{

constexpr long kSecondsPerDay = 86400;
// More names than this make the message taller than a screen.
constexpr std::size_t kMostFoldersListed = 10;

std::time_t CreationTime(const std::string& path)
{
    struct statx info
    {
    };
    // A link is dated itself, not the file it leads to. The call can succeed without a creation
    // time, so the returned mask decides which of the two times is used.
    if (statx(AT_FDCWD, path.c_str(), AT_SYMLINK_NOFOLLOW, STATX_BTIME | STATX_MTIME, &info) != 0)
        return -1;
    return (info.stx_mask & STATX_BTIME) != 0 ? info.stx_btime.tv_sec : info.stx_mtime.tv_sec;
}

struct DirCloser
{
    void operator()(DIR* dir) const { closedir(dir); }
};

// Some file systems leave the entry's type unknown: then the entry is asked.
bool IsFolder(const std::string& path, unsigned char type)
{
    struct stat info
    {
    };
    // A link is not a folder here, whether the type comes from readdir or from lstat, so
    // DeleteEntry unlinks it and does not go into the folder it leads to.
    return type == DT_DIR || (type == DT_UNKNOWN && lstat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode));
}

bool DeleteEntry(const std::string& path, unsigned char type)
{
    if (IsFolder(path, type))
        return CTempFolderCleaner::DeleteFolderTree(path);
    chmod(path.c_str(), S_IRUSR | S_IWUSR);
    return unlink(path.c_str()) == 0;
}

} // namespace

bool CTempFolderCleaner::IsDotEntry(const std::string& name)
{
    // Going into "." would never end, and ".." would lead up into the parent folder.
    return name == "." || name == "..";
}

long CTempFolderCleaner::AgeInDays(const std::string& path, std::time_t now)
{
    const std::time_t created = CreationTime(path);
    // The division drops the part day: 863,999 seconds give 9 days and 864,000 give 10.
    return created < 0 ? -1 : static_cast<long>((now - created) / kSecondsPerDay);
}

CTempFolderCleaner::Outcome CTempFolderCleaner::DeleteOldTransferFolders(const std::string& folder, std::time_t now)
{
    Outcome outcome;
    outcome.folder = PathOnThisComputer(folder);
    const std::string resolved = ResolvePath(folder);
    std::unique_ptr<DIR, DirCloser> dir(opendir(resolved.c_str()));
    outcome.listed = dir != nullptr;
    // A folder that cannot be opened skips the loop, and listed stays false for Report.
    for (const dirent* entry = dir ? readdir(dir.get()) : nullptr; entry != nullptr; entry = readdir(dir.get()))
    {
        const std::string name = entry->d_name;
        const std::string path = resolved + "/" + name;
        if (!IsOldTransferFolder(path, name, entry->d_type, now))
            continue;
        if (DeleteFolderTree(path))
            ++outcome.deleted;
        else
            outcome.notDeleted.push_back(name);
    }
    return outcome;
}

bool CTempFolderCleaner::IsOldTransferFolder(const std::string& path, const std::string& name, unsigned char type,
                                             std::time_t now)
{
    // An entry of unknown age gives -1, which is below the limit, so it is kept. The cheap name
    // tests come first, so the file system is asked only about entries that pass them.
    return !IsDotEntry(name) && name.find("vrc") != std::string::npos && IsFolder(path, type) &&
           AgeInDays(path, now) >= kMaxAgeDays;
}

std::string CTempFolderCleaner::Report(const Outcome& outcome)
{
    if (!outcome.listed)
        return Format("The transfer folder %s cannot be read: no temporary files were deleted.",
                      outcome.folder.c_str());
    std::string text = outcome.deleted == 0
                           ? Format("No transfer folder in %s is %d days old or more: nothing was deleted.",
                                    outcome.folder.c_str(), kMaxAgeDays)
                           : Format("%d transfer folder%s of %d days or more deleted from %s.", outcome.deleted,
                                    outcome.deleted == 1 ? "" : "s", kMaxAgeDays, outcome.folder.c_str());
    if (!outcome.notDeleted.empty())
        text += "\nThese could not be deleted whole:\n" + CappedList::Lines(outcome.notDeleted, kMostFoldersListed);
    return text;
}

bool CTempFolderCleaner::DeleteFolderTree(const std::string& path)
{
    const std::string resolved = ResolvePath(path);
    std::unique_ptr<DIR, DirCloser> dir(opendir(resolved.c_str()));
    if (!dir)
        return false;
    while (const dirent* entry = readdir(dir.get()))
    {
        const std::string name = entry->d_name;
        // The first failure ends the work at every level above it, and what was deleted before
        // stays deleted.
        if (!IsDotEntry(name) && !DeleteEntry(resolved + "/" + name, entry->d_type))
            return false;
    }
    // rmdir removes only an empty folder, so entries that a failed readdir did not deliver also
    // make the result false.
    return rmdir(resolved.c_str()) == 0;
}
