#include "CStoreFolders.h"

#include "CConfNameFormatter.h"
#include "CQvlDataStore.h"
#include "CVarcAppData.h"
#include "CVarcSettings.h"
#include "DialogService.h"
#include "DurableFile.h"
#include "FolderPath.h"
#include "Format.h"
#include "MessageBox.h"
#include "PathMapping.h"
#include "RenameBackupFileArgs.h"
#include "ShellFolder.h"

#include <sys/stat.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <charconv>
#include <filesystem>
#include <fstream>

namespace
{

constexpr int kReopenMode = 3;
constexpr int kMenuEvent = 0;
const char* const kEventSuffixes[] = {"_MENU", "_OPEN", "_PGM", "_CLOSE"};

bool IsSeparator(char c)
{
    return c == '\\' || c == '/';
}

std::string WithoutTrailingSeparator(std::string path)
{
    while (!path.empty() && IsSeparator(path.back()))
        path.pop_back();
    return path;
}

// A name chosen for a backup folder must stay one folder inside the backup
// directory.
bool IsPlainFolderName(const std::string& name)
{
    return !name.empty() && name != "." && name != ".." && name.find_first_of("\\/:") == std::string::npos;
}

// A backup's place among those of its folder: its date and time, then its
// number within that second (1 for the plain name, n for a "_<n>" after it).
struct BackupStamp
{
    std::string dateTime;
    int number = 1;

    auto operator<=>(const BackupStamp&) const = default;
};

// The number of a second backup made within one second, "_<n>" after the
// name: n from 2 on, or 0 when `ending` is no such number.
int NumberOfSameSecondBackup(const std::string& ending)
{
    int number = 0;
    if (ending.size() < 2 || ending[0] != '_' || !std::isdigit(static_cast<unsigned char>(ending[1])))
        return 0;
    const char* end = ending.data() + ending.size();
    const auto [last, error] = std::from_chars(ending.data() + 1, end, number);
    return error == std::errc() && last == end && number >= 2 ? number : 0;
}

// Whether `name` is a backup folder name made for a folder named `folder`:
// "<folder>_<yyyymmdd>_<hhmmss>_<suffix>", maybe with "_<n>" after it;
// `stamp` gets its date, time and number.
bool IsBackupNameOf(const std::string& name, const std::string& folder, BackupStamp& stamp)
{
    static const char* const suffixes[] = {"", "_MENU", "_OPEN", "_PGM", "_CLOSE", "_AUTOSAVE"};
    if (!name.starts_with(folder + "_"))
        return false;
    const std::string rest = name.substr(folder.size() + 1);
    static const std::string shape = "dddddddd_dddddd_";
    if (rest.size() < shape.size())
        return false;
    for (size_t i = 0; i < shape.size(); ++i)
        if (shape[i] == 'd' ? !std::isdigit(static_cast<unsigned char>(rest[i])) : rest[i] != '_')
            return false;
    std::string suffix = rest.substr(shape.size());
    stamp = {rest.substr(0, shape.size() - 1), 1};
    const size_t numbered = suffix.rfind('_');
    const int number = numbered == std::string::npos ? 0 : NumberOfSameSecondBackup(suffix.substr(numbered));
    if (number != 0)
    {
        stamp.number = number;
        suffix.resize(numbered);
    }
    return std::find(std::begin(suffixes), std::end(suffixes), suffix) != std::end(suffixes);
}

// Where a folder lives, as its backups record it: the whole path, with
// links followed as far as the folder exists.
std::string OriginOf(const std::string& folder)
{
    std::error_code error;
    const std::filesystem::path resolved = ResolvePath(WithoutTrailingSeparator(folder));
    const std::filesystem::path canonical = std::filesystem::weakly_canonical(resolved, error);
    return (error ? resolved.lexically_normal() : canonical).string();
}

// A backup made before backups recorded their origin counts as the
// folder's by its name alone.
bool IsFromOrigin(const std::filesystem::path& backup, const std::string& origin)
{
    std::ifstream recorded(backup / CStoreFolders::kOriginFileName);
    std::string line;
    return !recorded.is_open() || (std::getline(recorded, line) && line == origin);
}

void DeleteFileWithoutAttributes(const std::string& path)
{
    const std::string resolved = ResolvePath(path);
    chmod(resolved.c_str(), 0666);
    std::error_code error;
    std::filesystem::remove(resolved, error);
}

} // namespace

CStoreFolders::CStoreFolders(CQvlDataStore& store, CVarcSettings& settings)
    : store_(store), settings_(settings), clock_([] { return std::time(nullptr); })
{
}

std::string CStoreFolders::InFolder(const std::string& folder, const std::string& name)
{
    return folder.empty() || IsSeparator(folder.back()) ? folder + name : folder + "\\" + name;
}

int CStoreFolders::CopyFolder(const std::string& source, const std::string& destination, int mode,
                              const ShellFolder::Completion& complete)
{
    std::string from = source;
    std::string to = destination;
    if (mode == kToWorkingCopy || mode == kFromWorkingCopy)
    {
        from = InFolder(source, mode == kToWorkingCopy ? kStoreName : kWorkingCopyName);
        to = InFolder(source, mode == kToWorkingCopy ? kWorkingCopyName : kStoreName);
    }
    else if (mode != kBackupCopy && mode != kRestoreCopy)
    {
        return -1;
    }
    if (!FolderPath::Exists(from))
        return -1;
    // The store and its working copy each hold one whole generation at any
    // moment: a kill while one is refreshed from the other leaves it as it
    // was or the complete copy. A backup appears only once it is complete,
    // so that a full disk or a kill never leaves one that is offered.
    if (mode != kRestoreCopy)
        return ShellFolder::ReplaceWithCopy(from, to, complete);
    return ShellFolder::CopyContents(from, to);
}

void CStoreFolders::CopyDataStore(const std::string& source, const std::string& destination, int mode) const
{
    const int result = CopyFolder(source, destination, mode);
    if (mode == kBackupCopy)
        ReportBackupCopy(result, destination);
}

void CStoreFolders::ReportBackupCopy(int result, const std::string& destination)
{
    if (result == 0)
        ShowMessageBox(Format("Backup completed succesfully in: %s", PathOnThisComputer(destination).c_str()), MB_OK);
    else if (result > 0)
        ShowMessageBox(Format("SHCOPY gave error %d", result), MB_OK);
}

int CStoreFolders::ResetWorkingCopy(const std::string& folder, int revert)
{
    if (TheAppData().srcDestChangedSinceExport.exchange(0) == 1 && pendingExport_)
        pendingExport_();
    auto lock = store_.LockStore();
    CloseStore();
    int result = 0;
    if (revert == 0)
        result = CopyFolder(folder, "", kToWorkingCopy);
    else if (!TakeBackWorkingCopy(folder))
        result = EIO;
    ReopenStore(folder);
    // A store folder that is not there has nothing to copy: no working
    // copy of the saved state was made.
    return result < 0 ? ENOENT : result;
}

int CStoreFolders::RenewWorkingCopy(const std::string& folder)
{
    if (FolderPath::Exists(InFolder(folder, kWorkingCopyName)) &&
        ShellFolder::HoldSameFiles(InFolder(folder, kStoreName), InFolder(folder, kWorkingCopyName)))
        return 0;
    const int result = CopyFolder(folder, "", kToWorkingCopy);
    return result < 0 ? ENOENT : result;
}

std::string CStoreFolders::TwoDigits(int number)
{
    std::string text = std::to_string(number);
    return text.size() < 2 ? "0" + text : text;
}

std::string CStoreFolders::BackupName(const std::string& sourceDirectory, int kind, int event, std::time_t now)
{
    std::tm local{};
    localtime_r(&now, &local);
    const std::string folderName = CConfNameFormatter().SplitPath(WithoutTrailingSeparator(sourceDirectory), 1);
    const std::string date = Format("%4u%2s%2s", static_cast<unsigned>(local.tm_year + 1900),
                                    TwoDigits(local.tm_mon + 1).c_str(), TwoDigits(local.tm_mday).c_str());
    const std::string time = TwoDigits(local.tm_hour) + TwoDigits(local.tm_min) + TwoDigits(local.tm_sec);
    std::string suffix;
    if (kind == kCrashRecovery)
        suffix = "_AUTOSAVE";
    else if (event >= 0 && event < 4)
        suffix = kEventSuffixes[event];
    return folderName + "_" + date + "_" + time + "_" + suffix;
}

std::string CStoreFolders::FreeBackupName(const std::string& generated) const
{
    std::string name = generated;
    for (int number = 2; FolderPath::Exists(settings_.backupDirectory + "\\" + name); ++number)
        name = generated + "_" + std::to_string(number);
    return name;
}

std::string CStoreFolders::ChosenBackupName(const std::string& generated, int event) const
{
    if (event != kMenuEvent || settings_.allowRenameBackup != 1)
        return generated;
    RenameBackupFileArgs args{generated, settings_.backupDirectory};
    return RunDialog(args) == IDOK && IsPlainFolderName(args.name) ? args.name : generated;
}

std::string CStoreFolders::MakeBackup(int kind, const std::string& folder, int event)
{
    const std::string source = kind == kEventBackup ? store_.GetDirectory() : folder;
    const std::string name = ChosenBackupName(FreeBackupName(BackupName(source, kind, event, clock_())), event);
    const std::string backup = settings_.backupDirectory + "\\" + name;
    if (!FolderPath::Exists(CConfNameFormatter().SplitPath(source, 0)))
        return "";
    int copyResult = 0;
    {
        auto lock = store_.LockStore();
        CloseStore();
        copyResult = CopyFolder(source, backup, kBackupCopy,
                                [&](const std::string& fresh) { return CompleteBackup(fresh, source, kind); });
        if (kind == kEventBackup)
            ReopenStore(store_.GetDirectory());
    }
    ReportBackupCopy(copyResult, backup);
    return copyResult == 0 ? backup : "";
}

// The copy, before it becomes the backup: without the lock, with its
// origin, and with one store. In a crash-recovery backup the working copy
// (the last saved state) becomes the backup's store.
bool CStoreFolders::CompleteBackup(const std::string& fresh, const std::string& source, int kind)
{
    DeleteFileWithoutAttributes(fresh + "/varc.lock");
    if (!RecordOrigin(fresh, source))
        return false;
    if (kind == kEventBackup)
        return ShellFolder::DeleteTree(InFolder(fresh, kWorkingCopyName));
    TakeBackWorkingCopy(fresh);
    return true;
}

bool CStoreFolders::TakeBackWorkingCopy(const std::string& folder)
{
    const std::string copy = InFolder(folder, kWorkingCopyName);
    return !FolderPath::Exists(copy) || ShellFolder::MoveInPlaceOf(copy, InFolder(folder, kStoreName));
}

bool CStoreFolders::DeleteWorkingCopy(const std::string& folder)
{
    const std::string copy = InFolder(folder, kWorkingCopyName);
    const std::string doomed = copy + ".new";
    if (!FolderPath::Exists(copy))
        return true;
    ShellFolder::DeleteTree(doomed);
    if (!ShellFolder::Rename(copy, doomed))
        return false;
    DurableFile::Flush(ResolvePath(folder));
    return ShellFolder::DeleteTree(doomed);
}

void CStoreFolders::FinishInterruptedReplacements(const std::string& folder)
{
    ShellFolder::FinishReplacement(InFolder(folder, kStoreName));
    ShellFolder::FinishReplacement(InFolder(folder, kWorkingCopyName));
    for (const char* inside : {"", kStoreName, kWorkingCopyName})
        DurableFile::RemoveLeftovers(ResolvePath(InFolder(folder, inside)));
}

bool CStoreFolders::WorkingCopyDiffers(const std::string& folder)
{
    const std::string copy = InFolder(folder, kWorkingCopyName);
    return FolderPath::Exists(copy) && !ShellFolder::HoldSameFiles(InFolder(folder, kStoreName), copy);
}

// A backup is the folder's when its name is one made for the folder's name
// and it records the folder's place as its origin, so that neither a folder
// whose name only starts the same nor one of the same name elsewhere lends
// it backups.
std::vector<std::string> CStoreFolders::BackupsOf(const std::string& storeDirectory,
                                                  const std::string& documentFile) const
{
    namespace fs = std::filesystem;
    const std::string folderName = CConfNameFormatter().SplitPath(WithoutTrailingSeparator(storeDirectory), 1);
    const std::string origin = OriginOf(storeDirectory);
    std::vector<std::pair<BackupStamp, std::string>> found; // date, time and number; name
    std::error_code error;
    for (const fs::directory_entry& folder : fs::directory_iterator(ResolvePath(settings_.backupDirectory), error))
    {
        const std::string name = folder.path().filename().string();
        BackupStamp stamp;
        if (IsBackupNameOf(name, folderName, stamp) && fs::is_regular_file(folder.path() / documentFile, error) &&
            IsFromOrigin(folder.path(), origin))
            found.emplace_back(stamp, name);
    }
    std::sort(found.rbegin(), found.rend());
    std::vector<std::string> backups;
    for (const auto& backup : found)
        backups.push_back(settings_.backupDirectory + "\\" + backup.second);
    return backups;
}

bool CStoreFolders::RecordOrigin(const std::string& backup, const std::string& source)
{
    return DurableFile::Replace((std::filesystem::path(ResolvePath(backup)) / kOriginFileName).string(),
                                OriginOf(source) + "\n");
}

void CStoreFolders::BackupOnEvent(int event)
{
    if (event < 0 || event >= CVarcSettings::kBackupEventCount || settings_.backupEvents[event].active != "1")
        return;
    if (store_.GetDirectory() != kTemporaryDirectory)
        MakeBackup(kEventBackup, "", event);
}

CStoreRestore::Outcome CStoreFolders::RestoreBackup(const std::string& backupFolder, const std::string& folder)
{
    auto lock = store_.LockStore();
    CloseStore();
    // A restore stopped earlier is ended first, so that this one starts
    // from a whole installation.
    if (!CStoreRestore::Finish(folder) || CStoreRestore::Stage(backupFolder, folder) != 0)
    {
        ReopenStore(store_.GetDirectory());
        return CStoreRestore::Outcome::kOldKept;
    }
    return CStoreRestore::Finish(folder) ? CStoreRestore::Outcome::kRestored : CStoreRestore::Outcome::kUnfinished;
}

void CStoreFolders::CloseStore() const
{
    store_.CloseDatabase();
    store_.CloseSession();
}

void CStoreFolders::ReopenStore(const std::string& directory) const
{
    store_.OpenStore(directory, kStoreName, kReopenMode);
}
