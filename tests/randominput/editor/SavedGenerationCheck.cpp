#include "SavedGenerationCheck.h"

#include "CArchive.h"
#include "CStoreFolders.h"
#include "CVarcDoc.h"
#include "CXPointListEditor.h"
#include "WorkingNotes.h"

#include <QApplication>

#include <filesystem>

namespace fs = std::filesystem;

std::string SavedGenerationCheck::Broken(CVarcDoc& document)
{
    // A command that shows a box or dialog may be halfway through its
    // writes: it is judged once it has returned.
    if (QApplication::activeModalWidget() != nullptr || QApplication::activePopupWidget() != nullptr)
        return std::string();
    if (document.GetPathName().empty())
    {
        document_.clear();
        return std::string();
    }
    const fs::path copyFolder = fs::path(document.GetPathName()).parent_path() / CStoreFolders::kWorkingCopyName;
    if (!fs::is_directory(copyFolder))
        return std::string();
    const FolderSnapshots::Files copy = OfTheGeneration(FolderSnapshots::FilesIn(copyFolder));
    const FolderSnapshots::Files store = StoreFiles(document);
    if (!FollowGeneration(document, copy, store) || document.IsModified())
        return std::string();
    const std::string differences = FolderSnapshots::Differences(saved_, store) + CrosspointListsDiffer(document);
    if (differences.empty())
        return std::string();
    return document.GetPathName() +
           " is not marked changed, but its live store is not the saved generation:" + differences;
}

bool SavedGenerationCheck::FollowGeneration(const CVarcDoc& document, const FolderSnapshots::Files& copy,
                                            const FolderSnapshots::Files& store)
{
    if (document.GetPathName() != document_)
    {
        // An open ends with the document as it reads the store.
        if (document.IsModified())
            return false;
        document_ = document.GetPathName();
        copySeen_ = copy;
        saved_ = store;
        return true;
    }
    if (copy != copySeen_)
    {
        copySeen_ = copy;
        saved_ = copy;
    }
    return true;
}

FolderSnapshots::Files SavedGenerationCheck::StoreFiles(const CVarcDoc& document)
{
    if (document.GetPathName().empty())
        return {};
    return OfTheGeneration(
        FolderSnapshots::FilesIn(fs::path(document.GetPathName()).parent_path() / CStoreFolders::kStoreName));
}

// The working notes lie in the store's folder and its working copy, but
// outside its generations: they are written into both, so that a revert
// keeps them.
FolderSnapshots::Files SavedGenerationCheck::OfTheGeneration(FolderSnapshots::Files files)
{
    files.erase(WorkingNotes::kFileName);
    return files;
}

std::string SavedGenerationCheck::State(const CVarcDoc& document)
{
    const std::string name = document.GetPathName().empty() ? "(new)" : document.GetPathName();
    return name + " changed " + (document.IsModified() ? "1" : "0");
}

// The lists are held in memory between their import and File > Save; the
// store's files alone do not show a list imported.
std::string SavedGenerationCheck::CrosspointListsDiffer(CVarcDoc& document)
{
    CXPointListEditor* held = document.GetCrosspointLists();
    if (held == nullptr)
        return std::string();
    CXPointListEditor stored;
    stored.ReadObject(document.dataStore, CXPointListEditor::kObjectName);
    CArchive heldBytes;
    held->Serialize(heldBytes);
    CArchive storedBytes;
    stored.Serialize(storedBytes);
    return heldBytes.Bytes() == storedBytes.Bytes() ? std::string()
                                                    : "\n    differs the crosspoint lists held in memory";
}
