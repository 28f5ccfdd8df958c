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
#include <filesystem>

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

int CStoreFolders::CopyFolder(const std::string& source, const std::string& destination, int mode)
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
    // was or the complete copy.
    if (mode == kToWorkingCopy || mode == kFromWorkingCopy)
        return ShellFolder::ReplaceWithCopy(from, to);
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
        ShowMessageBox(Format("Backup completed succesfully in: %s", destination.c_str()), MB_OK);
    else if (result > 0)
        ShowMessageBox(Format("SHCOPY gave error %d", result), MB_OK);
}

void CStoreFolders::ResetWorkingCopy(const std::string& folder, int revert)
{
    if (TheAppData().srcDestChangedSinceExport.exchange(0) == 1 && pendingExport_)
        pendingExport_();
    auto lock = store_.LockStore();
    CloseStore();
    if (revert == 0)
    {
        CopyFolder(folder, "", kToWorkingCopy);
    }
    else
    {
        TakeBackWorkingCopy(folder);
    }
    ReopenStore(folder);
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
    const std::string name = ChosenBackupName(BackupName(source, kind, event, clock_()), event);
    const std::string backup = settings_.backupDirectory + "\\" + name;
    if (!FolderPath::Exists(CConfNameFormatter().SplitPath(source, 0)))
        return "";
    int copyResult = 0;
    {
        auto lock = store_.LockStore();
        CloseStore();
        copyResult = CopyFolder(source, backup, kBackupCopy);
        DeleteFileWithoutAttributes(backup + "\\varc.lock");
        if (kind == kEventBackup)
        {
            ShellFolder::DeleteTree(InFolder(backup, kWorkingCopyName));
            ReopenStore(store_.GetDirectory());
        }
        else
        {
            // In a crash-recovery backup the working copy (the last saved
            // state) becomes the backup's store.
            TakeBackWorkingCopy(backup);
        }
    }
    ReportBackupCopy(copyResult, backup);
    return backup;
}

void CStoreFolders::TakeBackWorkingCopy(const std::string& folder)
{
    const std::string copy = InFolder(folder, kWorkingCopyName);
    if (!FolderPath::Exists(copy))
        return;
    ShellFolder::MoveInPlaceOf(copy, InFolder(folder, kStoreName));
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

std::vector<std::string> CStoreFolders::BackupsOf(const std::string& storeDirectory,
                                                  const std::string& documentFile) const
{
    namespace fs = std::filesystem;
    const std::string prefix = CConfNameFormatter().SplitPath(WithoutTrailingSeparator(storeDirectory), 1) + "_";
    std::vector<std::string> names;
    std::error_code error;
    for (const fs::directory_entry& folder : fs::directory_iterator(ResolvePath(settings_.backupDirectory), error))
    {
        const std::string name = folder.path().filename().string();
        if (name.starts_with(prefix) && fs::is_regular_file(folder.path() / documentFile, error))
            names.push_back(name);
    }
    std::sort(names.rbegin(), names.rend());
    std::vector<std::string> backups;
    for (const std::string& name : names)
        backups.push_back(settings_.backupDirectory + "\\" + name);
    return backups;
}

void CStoreFolders::BackupOnEvent(int event)
{
    if (event < 0 || event >= CVarcSettings::kBackupEventCount || settings_.backupEvents[event].active != "1")
        return;
    if (store_.GetDirectory() != kTemporaryDirectory)
        MakeBackup(kEventBackup, "", event);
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
