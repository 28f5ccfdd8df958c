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
constexpr const char* kLockName = "varc.lock";
constexpr const char* kDocumentExtension = ".vrc";

bool IsThere(const fs::path& path)
{
    std::error_code error;
    return fs::exists(fs::symlink_status(path, error));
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
    const fs::path aside = folder / kSetAside;
    std::error_code error;
    fs::create_directories(aside, error);
    if (error)
        return false;
    for (const char* name : {CStoreFolders::kStoreName, CStoreFolders::kWorkingCopyName})
        if (IsThere(folder / name) && !(DeleteTree(aside / name) && Rename(folder / name, aside / name)))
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
    return SetStoreFoldersAside(folder) && PutDocumentsInPlace(folder, copy) && Rename(copy, folder / kMovingIn) &&
           DurableFile::Flush(folder.string());
}

bool MoveTheRestIn(const fs::path& folder)
{
    const fs::path copy = folder / kMovingIn;
    return ShellFolder::MoveContents(copy.string(), folder.string()) && DeleteTree(copy);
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
    return !IsThere(target / kSetAside) || DeleteTree(target / kSetAside);
}
