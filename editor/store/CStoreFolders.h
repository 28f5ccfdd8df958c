#pragma once

#include "CStoreRestore.h"
#include "ShellFolder.h"

#include <ctime>
#include <functional>
#include <string>
#include <vector>

class CQvlDataStore;
class CVarcSettings;

// The folders around the data store: the live store folder "varcdatastore",
// its working copy "varcdatastore_copy" (the state at the last open or
// save), and the dated backup folders. The store is closed, the folders
// copied and the store reopened while the store's lock keeps other threads
// out; messages are shown after the lock is released.
class CStoreFolders
{
public:
    static constexpr const char* kStoreName = "varcdatastore";
    static constexpr const char* kWorkingCopyName = "varcdatastore_copy";
    static constexpr const char* kTemporaryDirectory = "c:\\qvl\\temp\\varcdatastore\\";
    // The file in each backup folder that records where the backed-up
    // folder lives.
    static constexpr const char* kOriginFileName = "BackupOrigin.txt";

    enum BackupKind
    {
        kEventBackup = 0,
        kCrashRecovery = 1
    };
    enum CopyMode
    {
        kToWorkingCopy = 0,
        kFromWorkingCopy = 1,
        kBackupCopy = 2,
        kRestoreCopy = 3
    };

    CStoreFolders(CQvlDataStore& store, CVarcSettings& settings);

    void SetClock(std::function<std::time_t()> clock) { clock_ = std::move(clock); }
    // The automatic source/destination export that a pending list change
    // runs before the store is closed.
    void SetPendingExport(std::function<void()> exportList) { pendingExport_ = std::move(exportList); }

    void CopyDataStore(const std::string& source, const std::string& destination, int mode) const;
    // The working copy made from the store (revert 0) or put back over it
    // (revert 1) while the store is closed. 0 when that worked, else the
    // system's error number: the working copy and the store are then as
    // they were.
    int ResetWorkingCopy(const std::string& folder, int revert);
    // The backup folder made, or empty when none was made.
    std::string MakeBackup(int kind, const std::string& folder, int event);
    void BackupOnEvent(int event);
    // The installation in the folder replaced by the backup folder's copy
    // (see CStoreRestore) while the store is closed; when the old one is
    // kept, the store is open again.
    CStoreRestore::Outcome RestoreBackup(const std::string& backupFolder, const std::string& folder);

    static std::string TwoDigits(int number);
    // "<last folder name>_<date>_<time>_<suffix>" at the given time.
    static std::string BackupName(const std::string& sourceDirectory, int kind, int event, std::time_t now);
    static std::string InFolder(const std::string& folder, const std::string& name);
    // The working copy of the directory, when there is one, becomes its
    // store folder, without reopening the store; the store is set aside, not
    // deleted, until the copy is in its place.
    // False when it could not be moved.
    static bool TakeBackWorkingCopy(const std::string& folder);
    // The working copy of a store that no one has open made from it as one
    // step, unless it holds the same files already. 0, else the system's
    // error number.
    static int RenewWorkingCopy(const std::string& folder);
    // The working copy of the directory goes as one step: it is first
    // renamed as a replacement never completed, which a kill leaves for
    // FinishInterruptedReplacements to remove. False when it is still there.
    static bool DeleteWorkingCopy(const std::string& folder);
    // The store and the working copy of the directory each become the
    // newest complete generation that a kill while one was replaced left.
    static void FinishInterruptedReplacements(const std::string& folder);
    // Whether the directory has a working copy that holds other files than
    // its store (then reverting to it changes something).
    static bool WorkingCopyDiffers(const std::string& folder);
    // The backup folders of a data-store directory that hold the document
    // file, newest first (their names carry date and time, and a number
    // when more than one was made in that second): made for a folder of the
    // directory's name in the directory's place.
    std::vector<std::string> BackupsOf(const std::string& storeDirectory, const std::string& documentFile) const;

private:
    // -1 when nothing was copied (no such source or mode), 0 when the copy
    // worked, else the system's error number.
    static int CopyFolder(const std::string& source, const std::string& destination, int mode,
                          const ShellFolder::Completion& complete = {});
    static void ReportBackupCopy(int result, const std::string& destination);
    static bool CompleteBackup(const std::string& fresh, const std::string& source, int kind);
    // False when the record could not be written.
    static bool RecordOrigin(const std::string& backup, const std::string& source);
    // The generated name, or when a backup made within the same second took
    // it, the first free one of "<name>_2", "<name>_3", ...: a copy never
    // replaces a backup, and the listing still reads the name's time.
    std::string FreeBackupName(const std::string& generated) const;
    std::string ChosenBackupName(const std::string& generated, int event) const;
    void CloseStore() const;
    void ReopenStore(const std::string& directory) const;

    CQvlDataStore& store_;
    CVarcSettings& settings_;
    std::function<std::time_t()> clock_;
    std::function<void()> pendingExport_;
};
