#include "CConfNameFormatter.h"
#include "CStoreFolders.h"
#include "CVarcDoc.h"
#include "Format.h"
#include "MessageBox.h"
#include "PathMapping.h"
#include "ShellFolder.h"

#include <filesystem>

namespace
{

std::string FolderPart(const std::string& path)
{
    return CConfNameFormatter().SplitPath(path, 0);
}

// The document's ".vrc" files and its store folders, so that the backup's
// copy finds nothing of the replaced installation.
void ClearDocumentFolder(const std::string& folder)
{
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(ResolvePath(folder), error))
        if (entry.is_regular_file() && entry.path().extension() == ".vrc")
            std::filesystem::remove(entry.path(), error);
    ShellFolder::DeleteTree(folder + "varcdatastore");
    ShellFolder::DeleteTree(folder + "varcdatastore_copy");
}

} // namespace

bool CVarcDoc::RestoreFromBackup(const std::string& backupDocument)
{
    const std::string backupFolder = FolderPart(backupDocument);
    const std::string documentFolder = FolderPart(GetPathName().empty() ? dataStore.GetDirectory() : GetPathName());
    const std::string question = Format("Do you want to restore the datastore : %s into this one: %s? Please note "
                                        "that this operation will remove the existing data in the actual directory",
                                        backupFolder.c_str(), dataStore.GetDirectory().c_str());
    if (ShowMessageBox(question, MB_YESNO) != IDYES)
        return false;
    {
        auto lock = dataStore.LockStore();
        dataStore.CloseDatabase();
        dataStore.CloseSession();
    }
    ReleaseLock();
    ClearDocumentFolder(documentFolder);
    CopyDataStore(backupFolder, documentFolder, CStoreFolders::kRestoreCopy);
    // Where the backup came from is the backup's own record, not the installation's.
    std::error_code error;
    std::filesystem::remove(ResolvePath(documentFolder + CStoreFolders::kOriginFileName), error);
    const std::string restored = documentFolder + CConfNameFormatter().SplitPath(backupDocument, 1);
    OnNewDocument();
    if (!OnOpenDocument(restored))
        return false;
    SetPathName(restored);
    return true;
}
