#include "CConfNameFormatter.h"
#include "CStoreFolders.h"
#include "CVarcDoc.h"
#include "Format.h"
#include "MessageBox.h"

namespace
{

std::string FolderPart(const std::string& path)
{
    return CConfNameFormatter().SplitPath(path, 0);
}

void TellRestoreFailed(const std::string& folder)
{
    ShowMessageBox(Format("Restore DataStore from Backup failed in: %s", folder.c_str()), MB_OK | MB_ICONEXCLAMATION);
}

} // namespace

// The installation is replaced as one step: a copy the disk cannot hold, or
// a stop before the copy is complete, leaves the old one as it was and open.
bool CVarcDoc::RestoreFromBackup(const std::string& backupDocument)
{
    const std::string backupFolder = FolderPart(backupDocument);
    const std::string documentFolder = FolderPart(GetPathName().empty() ? dataStore.GetDirectory() : GetPathName());
    const std::string question = Format("Do you want to restore the datastore : %s into this one: %s? Please note "
                                        "that this operation will remove the existing data in the actual directory",
                                        backupFolder.c_str(), dataStore.GetDirectory().c_str());
    if (ShowMessageBox(question, MB_YESNO) != IDYES)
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
    const std::string restored = documentFolder + CConfNameFormatter().SplitPath(backupDocument, 1);
    if (!OnOpenDocument(restored))
        return false;
    SetPathName(restored);
    return true;
}
