#include "CArchive.h"
#include "CConfNameFormatter.h"
#include "CVarcDoc.h"
#include "Format.h"
#include "MessageBox.h"
#include "PathMapping.h"

#include <cstdio>
#include <filesystem>

// What only the document file holds (the device catalogue above all: a
// device added or taken out) is not in the store. When the system ends the
// editor with unsaved changes, it is written beside the installation in a
// document of its own, which the next open reads in place of the saved one
// unless the user reverts to the last saved state.

namespace
{

std::string FolderOfDocument(const std::string& path)
{
    return CConfNameFormatter().SplitPath(path, 0);
}

bool SameFolder(const std::string& one, const std::string& other)
{
    const CConfNameFormatter names;
    return names.StripTrailingBackslash(one) == names.StripTrailingBackslash(other);
}

} // namespace

std::string CVarcDoc::UnsavedDocumentPath(const std::string& folder)
{
    const bool separated = !folder.empty() && (folder.back() == '\\' || folder.back() == '/');
    return (separated ? folder : folder + "\\") + kUnsavedDocumentName;
}

bool CVarcDoc::KeepUnsavedDocument()
{
    const std::string path = GetPathName();
    if (path.empty() || !SameFolder(FolderOfDocument(path), dataStore.GetDirectory()))
        return false;
    try
    {
        CArchive archive;
        Serialize(archive);
        archive.StoreFile(ResolvePath(UnsavedDocumentPath(FolderOfDocument(path))));
        return true;
    }
    catch (const CArchiveException&)
    {
        return false;
    }
}

void CVarcDoc::ForgetUnsavedDocument(const std::string& folder)
{
    std::error_code error;
    std::filesystem::remove(ResolvePath(UnsavedDocumentPath(folder)), error);
}

bool CVarcDoc::HasUnsavedDocument(const std::string& folder)
{
    std::error_code error;
    return std::filesystem::exists(ResolvePath(UnsavedDocumentPath(folder)), error);
}

// A kept document that cannot be read as one is left where it is, and the
// saved document is read instead.
bool CVarcDoc::ReadUnsavedDocument(const std::string& path)
{
    const std::string kept = UnsavedDocumentPath(FolderOfDocument(path));
    std::vector<std::string> devices;
    if (!HasUnsavedDocument(FolderOfDocument(path)) || !WhyNotADocument(kept, devices).empty() ||
        !CDocument::OnOpenDocument(kept))
        return false;
    keptUnsaved_ = kept;
    return true;
}

// The work read back stays unsaved, so that Exit asks for it, and the user
// is told what came back and from where.
void CVarcDoc::TellUnsavedKept(const std::string& path)
{
    if (keptUnsaved_.empty())
        return;
    SetModifiedFlag(true);
    ShowMessageBox(Format("The changes that were not saved when the editor was ended have been kept: the devices and "
                          "settings of the installation from %s, their configurations in the data store beside it. "
                          "Save to keep them in %s.",
                          PathOnThisComputer(keptUnsaved_).c_str(), PathOnThisComputer(path).c_str()),
                   MB_OK | MB_ICONINFORMATION);
    keptUnsaved_.clear();
}
