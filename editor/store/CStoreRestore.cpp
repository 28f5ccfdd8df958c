#include "CStoreRestore.h"

#include "CStoreFolders.h"
#include "DurableFile.h"
#include "PathMapping.h"
#include "ShellFolder.h"

#include <cerrno>
#include <filesystem>
#include <set>

namespace
{

namespace fs = std::filesystem;

// The backup's copy: being built (ShellFolder adds ".new"), committed, then
// being moved in; and the installation's store folders set aside.
constexpr const char* kCommitted = "varcrestore";
constexpr const char* kMovingIn = "varcrestore.placing";
constexpr const char* kSetAside = "varcrestore.replaced";
// A store folder reached through a link is set aside where the link leads,
// on that folder's own disk, under its name with this ending.
constexpr const char* kSetAsideBesideTarget = ".varcrestore-replaced";
constexpr const char* kLockName = "varc.lock";
constexpr const char* kDocumentExtension = ".vrc";
constexpr const char* kStoreFolders[] = {CStoreFolders::kStoreName, CStoreFolders::kWorkingCopyName};

bool IsThere(const fs::path& path)
{
    std::error_code error;
    return fs::exists(fs::symlink_status(path, error));
}

bool IsLink(const fs::path& path)
{
    std::error_code error;
    return fs::is_symlink(fs::symlink_status(path, error));
}

// The installation's store folder of that name: the folder itself, or the
// folder where its link leads, so that a link (a store on another disk)
// stays a link and the folder it leads to is the one replaced.
fs::path StoreFolderIn(const fs::path& folder, const char* name)
{
    return DurableFile::FinalTarget((folder / name).string());
}

// Where the old store folder of that name waits until the backup's is in
// place: in the restore's own folder, or beside the folder a link leads to.
fs::path SetAsidePlaceOf(const fs::path& folder, const char* name)
{
    if (!IsLink(folder / name))
        return folder / kSetAside / name;
    return StoreFolderIn(folder, name).string() + kSetAsideBesideTarget;
}

bool Rename(const fs::path& from, const fs::path& to)
{
    std::error_code error;
    fs::rename(from, to, error);
    return !error;
}

bool DeleteTree(const fs::path& path)
{
    std::error_code error;
    fs::remove_all(path, error);
    return !error;
}

// Whether `inner` is `outer` or lies below it, links followed; true when
// that cannot be told.
bool IsWithin(const fs::path& inner, const fs::path& outer)
{
    std::error_code innerError;
    std::error_code outerError;
    const fs::path in = fs::weakly_canonical(inner, innerError);
    const fs::path out = fs::weakly_canonical(outer, outerError);
    if (innerError || outerError)
        return true;
    auto level = in.begin();
    for (auto part = out.begin(); part != out.end(); ++part, ++level)
        if (!part->empty() && (level == in.end() || *level != *part))
            return false;
    return true;
}

// The names of the folder's ".vrc" files; false when it could not be read.
bool ListDocuments(const fs::path& folder, std::set<fs::path>& names)
{
    std::error_code error;
    for (fs::directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error))
        if (entry->is_regular_file(error) && entry->path().extension() == kDocumentExtension)
            names.insert(entry->path().filename());
    return !error;
}

// Where the backup came from is the backup's own record, and the lock is
// the open document's.
bool LeaveOutBackupRecords(const std::string& copy)
{
    std::error_code error;
    for (const char* name : {CStoreFolders::kOriginFileName, kLockName})
    {
        fs::remove(fs::path(copy) / name, error);
        if (error)
            return false;
    }
    return true;
}

bool SetStoreFoldersAside(const fs::path& folder)
{
    std::error_code error;
    fs::create_directories(folder / kSetAside, error);
    if (error)
        return false;
    for (const char* name : kStoreFolders)
    {
        const fs::path current = StoreFolderIn(folder, name);
        const fs::path aside = SetAsidePlaceOf(folder, name);
        if (IsThere(current) && !(DeleteTree(aside) && Rename(current, aside)))
            return false;
    }
    return true;
}

// The backup's store folder of that name takes the mode, owner and group of
// the one it replaces. Where the installation reaches that folder through a
// link, the backup's is copied to where the link leads, which may be on
// another disk; the copy's own is then left out of the move.
bool PrepareStoreFolder(const fs::path& folder, const fs::path& copy, const char* name)
{
    const fs::path fresh = copy / name;
    const std::string aside = SetAsidePlaceOf(folder, name).string();
    if (!IsThere(fresh))
        return true;
    if (!IsLink(folder / name))
        return DurableFile::TakeOwnerAndModeOf(aside, fresh.string()) && DurableFile::Flush(fresh.string());
    const auto takeOldMode = [&aside](const std::string& made)
    {
        return DurableFile::TakeOwnerAndModeOf(aside, made);
    };
    return ShellFolder::ReplaceWithCopy(fresh.string(), (folder / name).string(), takeOldMode) == 0;
}

bool PrepareStoreFolders(const fs::path& folder, const fs::path& copy)
{
    for (const char* name : kStoreFolders)
        if (!PrepareStoreFolder(folder, copy, name))
            return false;
    return true;
}

// The copy's documents replace the installation's; the installation's other
// documents go once they are in place.
bool PutDocumentsInPlace(const fs::path& folder, const fs::path& copy)
{
    std::set<fs::path> restored;
    std::set<fs::path> installed;
    if (!ListDocuments(copy, restored) || !ListDocuments(folder, installed))
        return false;
    for (const fs::path& name : restored)
        if (!ShellFolder::ReplaceFileWithCopy((copy / name).string(), (folder / name).string()))
            return false;
    std::error_code error;
    for (const fs::path& name : installed)
    {
        if (restored.count(name) == 0)
            fs::remove(folder / name, error);
        if (error)
            return false;
    }
    return DurableFile::Flush(folder.string());
}

// Everything this step decides it reads from the whole committed copy, so
// that it may run again after a stop; it ends by renaming the copy.
bool ReplaceInstallation(const fs::path& folder)
{
    const fs::path copy = folder / kCommitted;
    return SetStoreFoldersAside(folder) && PutDocumentsInPlace(folder, copy) && PrepareStoreFolders(folder, copy) &&
           Rename(copy, folder / kMovingIn) && DurableFile::Flush(folder.string());
}

// The copy's documents, and its store folders that were copied where the
// installation's links lead, are in place already: moved, they would
// replace a link or a document's mode.
bool LeaveOutWhatIsInPlace(const fs::path& folder, const fs::path& copy)
{
    std::set<fs::path> documents;
    if (!ListDocuments(copy, documents))
        return false;
    for (const fs::path& name : documents)
        if (!DeleteTree(copy / name))
            return false;
    for (const char* name : kStoreFolders)
        if (IsLink(folder / name) && !DeleteTree(copy / name))
            return false;
    return true;
}

bool MoveTheRestIn(const fs::path& folder)
{
    const fs::path copy = folder / kMovingIn;
    return LeaveOutWhatIsInPlace(folder, copy) && ShellFolder::MoveContents(copy.string(), folder.string()) &&
           DeleteTree(copy);
}

// What was set aside goes last: what a link leads to first, as only the
// restore's own folder tells that this step is still to be done.
bool DeleteWhatWasSetAside(const fs::path& folder)
{
    for (const char* name : kStoreFolders)
        if (IsLink(folder / name) && !DeleteTree(SetAsidePlaceOf(folder, name)))
            return false;
    return DeleteTree(folder / kSetAside);
}

} // namespace

int CStoreRestore::Stage(const std::string& backupFolder, const std::string& folder)
{
    const fs::path target = ResolvePath(folder);
    if (IsWithin(target, ResolvePath(backupFolder)))
        return EINVAL;
    return ShellFolder::ReplaceWithCopy(backupFolder, (target / kCommitted).string(), LeaveOutBackupRecords);
}

bool CStoreRestore::Finish(const std::string& folder)
{
    const fs::path target = ResolvePath(folder);
    // A copy is never half committed: without "varcrestore" it goes.
    ShellFolder::FinishReplacement((target / kCommitted).string());
    if (IsThere(target / kCommitted) && !ReplaceInstallation(target))
        return false;
    if (IsThere(target / kMovingIn) && !MoveTheRestIn(target))
        return false;
    return !IsThere(target / kSetAside) || DeleteWhatWasSetAside(target);
}
