#include "CConfNameFormatter.h"
#include "CStoreFolders.h"
#include "CVarcDoc.h"
#include "Format.h"
#include "MessageBox.h"
#include "PathMapping.h"

#include <filesystem>
#include <vector>

namespace
{

std::string FolderPart(const std::string& path)
{
    return CConfNameFormatter().SplitPath(path, 0);
}

void TellRestoreFailed(const std::string& folder)
{
    ShowMessageBox(Format("Restore DataStore from Backup failed in: %s", PathOnThisComputer(folder).c_str()),
                   MB_OK | MB_ICONEXCLAMATION);
}

void TellRestored(const std::string& folder)
{
    ShowMessageBox(Format("Restore DataStore from Backup completed in: %s", PathOnThisComputer(folder).c_str()),
                   MB_OK | MB_ICONINFORMATION);
}

void TellBackupRefused(const std::string& backupDocument, const std::string& why)
{
    ShowMessageBox(
        Format("The backup %s cannot be restored.\n%s", PathOnThisComputer(backupDocument).c_str(), why.c_str()),
        MB_OK | MB_ICONEXCLAMATION);
}

// Whether the two paths lead to the same file or folder, through links too.
bool SameOnDisk(const std::string& one, const std::string& other)
{
    std::error_code error;
    return std::filesystem::equivalent(ResolvePath(one), ResolvePath(other), error);
}

// The document opened again after a restore: through the path it was opened
// by (a link) while that leads to the restored one.
std::string DocumentToReopen(const std::string& opened, const std::string& restored)
{
    return !opened.empty() && SameOnDisk(opened, restored) ? opened : restored;
}

bool UserWantsRestore(const std::string& backupFolder, const std::string& storeFolder)
{
    const std::string question =
        Format("Do you want to restore the datastore : %s into this one: %s? Please note "
               "that this operation will remove the existing data in the actual directory",
               PathOnThisComputer(backupFolder).c_str(), PathOnThisComputer(storeFolder).c_str());
    return ShowMessageBox(question, MB_YESNO) == IDYES;
}

} // namespace

// The installation is replaced as one step: a copy the disk cannot hold, or
// a stop before the copy is complete, leaves the old one as it was and open.
bool CVarcDoc::RestoreFromBackup(const std::string& backupDocument)
{
    // A backup whose document does not read whole would leave in place of
    // the installation one that cannot be opened: it is refused before
    // anything is asked or given up.
    std::vector<std::string> devices;
    if (const std::string whyNot = WhyNotADocument(backupDocument, devices); !whyNot.empty())
    {
        TellBackupRefused(backupDocument, whyNot);
        return false;
    }
    const std::string backupFolder = FolderPart(backupDocument);
    const std::string opened = GetPathName();
    // A document opened through a link belongs to the installation where the
    // link leads, not to the folder of the link.
    const std::string documentFolder =
        FolderPart(opened.empty() ? dataStore.GetDirectory() : DocumentBehindLinks(opened));
    // The open installation is no backup of itself: the question would offer
    // to copy it onto itself.
    if (SameOnDisk(backupFolder, documentFolder))
    {
        TellBackupRefused(backupDocument, "It is the open installation itself, not a backup of it.");
        return false;
    }
    if (!UserWantsRestore(backupFolder, dataStore.GetDirectory()))
        return false;
    const CStoreRestore::Outcome outcome = folders_.RestoreBackup(backupFolder, documentFolder);
    if (outcome == CStoreRestore::Outcome::kOldKept)
    {
        TellRestoreFailed(documentFolder);
        return false;
    }
    OnNewDocument();
    if (outcome == CStoreRestore::Outcome::kUnfinished)
    {
        TellRestoreFailed(documentFolder);
        return false;
    }
    const std::string restored =
        DocumentToReopen(opened, documentFolder + CConfNameFormatter().SplitPath(backupDocument, 1));
    if (!OnOpenDocument(restored))
        return false;
    SetPathName(restored);
    TellRestored(documentFolder);
    return true;
}
