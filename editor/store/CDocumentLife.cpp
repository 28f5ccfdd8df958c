#include "CDocumentLife.h"

#include "CConfNameFormatter.h"
#include "CDeviceDescriptionFile.h"
#include "CVarcApp.h"
#include "CVarcAppData.h"
#include "CVarcDoc.h"
#include "FolderPath.h"

namespace
{

constexpr int kReopenMode = 3;
constexpr int kOpenEvent = 1;
constexpr int kCloseEvent = 3;

std::string FolderOf(const std::string& path)
{
    return CConfNameFormatter().SplitPath(path, 0);
}

bool SameFolder(const std::string& one, const std::string& other)
{
    const CConfNameFormatter names;
    return names.StripTrailingBackslash(one) == names.StripTrailingBackslash(other);
}

} // namespace

bool CDocumentLife::EndedAbruptly(const std::string& documentPath)
{
    const std::string folder = FolderOf(documentPath);
    return CStoreFolders::WorkingCopyDiffers(folder) ||
           (CVarcDoc::HasUnsavedDocument(documentPath) && FolderPath::Exists(folder + CStoreFolders::kWorkingCopyName));
}

bool CDocumentLife::Enter(const std::string& documentPath, const std::string& previousFolder)
{
    const std::string folder = FolderOf(documentPath);
    const bool abruptEnd = EndedAbruptly(documentPath);
    if (!abruptEnd)
    {
        MakeWorkingCopy(folder, previousFolder);
    }
    else if (CVarcDoc::AskToRevert(folder))
    {
        CVarcDoc::ForgetUnsavedDocuments(folder);
        document_.CopyDataStore(folder, "", CStoreFolders::kFromWorkingCopy);
    }
    else
    {
        // The working copy stays the saved state until the next save, so
        // that closing without saving, or Yes after a later abrupt end,
        // still brings that back. The crash-recovery backup holds that
        // saved state too, not the live store.
        document_.MakeBackup(CStoreFolders::kCrashRecovery, folder, kOpenEvent);
        document_.keptStoreAtOpen_ = true;
    }
    return abruptEnd;
}

// The store of the folder being left may still be open when it is the
// folder being entered: it is closed for the copy and opened again.
void CDocumentLife::MakeWorkingCopy(const std::string& folder, const std::string& previousFolder)
{
    if (!SameFolder(folder, previousFolder))
    {
        document_.CopyDataStore(folder, "", CStoreFolders::kToWorkingCopy);
        return;
    }
    auto lock = document_.dataStore.LockStore();
    document_.dataStore.CloseDatabase();
    document_.dataStore.CloseSession();
    document_.CopyDataStore(folder, "", CStoreFolders::kToWorkingCopy);
    document_.dataStore.OpenStore(previousFolder, CStoreFolders::kStoreName, kReopenMode);
}

void CDocumentLife::Leave(const std::string& documentPath)
{
    CVarcDoc::ForgetUnsavedDocument(documentPath);
    if (!CVarcDoc::OtherDocumentKeepsWork(documentPath))
    {
        const std::string folder = document_.StoreDirectoryWithSeparator();
        document_.ResetWorkingCopy(folder, 1);
        CVarcDoc::ForgetKeptDeviceDescriptions(folder);
    }
    document_.BackupOnEvent(kCloseEvent);
}

void CDocumentLife::LeaveFolderBehind(const std::string& documentPath, const std::string& folder)
{
    if (CVarcDoc::OtherDocumentKeepsWork(documentPath))
        return;
    document_.LeaveOldFolder(folder);
    CVarcDoc::ForgetKeptDeviceDescriptions(folder);
}

bool CDocumentLife::BeginSave()
{
    // The stop's own save of a new installation keeps the work.
    if (stopping_)
        return true;
    document_.sessionEditor.ParkShownEdit();
    document_.sessionEditor.CloseEditSessions();
    return !CVarcApp::StopRequested();
}

void CDocumentLife::Saved(const std::string& path, const std::string& previousPath)
{
    CVarcDoc::ForgetUnsavedDocument(path);
    CVarcDoc::ForgetUnsavedDocument(previousPath);
}

void CDocumentLife::Stop()
{
    if (document_.descriptionsUnwritten_)
        document_.WriteDeviceDescriptions();
    if (!document_.IsModified())
    {
        document_.OnCloseDocument();
        return;
    }
    document_.sessionEditor.KeepEditSessions();
    if (document_.GetPathName().empty())
    {
        stopping_ = true;
        document_.KeepNewInstallation();
        stopping_ = false;
    }
    else
    {
        document_.KeepUnsavedDocument();
    }
    if (document_.descriptionsUnwritten_)
        document_.KeepDeviceDescriptions();
    document_.ReleaseLock();
    document_.CloseStoreFiles();
    document_.CDocument::OnCloseDocument();
}

void CDocumentLife::MarkSaved()
{
    savedStoreChanges_ = document_.dataStore.ChangeCount();
    savedDescriptions_ = TheAppData().deviceDescriptions;
    savedSettings_ = document_.SettingsBytes();
}

// Before the first open or File > New no installation is held, and the
// start may still set the document up.
bool CDocumentLife::ChangedSinceSave() const
{
    if (!document_.HasOpenStore())
        return false;
    return document_.dataStore.ChangeCount() != savedStoreChanges_ ||
           !CDeviceDescriptionFile::WriteTheSame(TheAppData().deviceDescriptions, savedDescriptions_) ||
           document_.SettingsBytes() != savedSettings_;
}
