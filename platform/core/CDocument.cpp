/*
 * Runs the framework's part of opening, saving and closing a document, with Serialize,
 * DeleteContents and SetModifiedFlag as points where a derived class joins in. Both ways of
 * opening go through ReadDocument and differ only in how the archive is made. An archive failure
 * ends here as a message box and a false result. DoFileSave goes through DoSave to OnSaveDocument,
 * and the path is taken over only after that succeeded.
 */
#include "CDocument.h"

#include "CArchive.h"
#include "Format.h"
#include "MessageBox.h"
#include "PathMapping.h"

bool CDocument::OnNewDocument()
{
    DeleteContents();
    pathName_.clear();
    SetModifiedFlag(false);
    return true;
}

bool CDocument::OnOpenDocument(const std::string& path)
{
    return ReadDocument(path, [&path] { return CArchive::LoadFile(ResolvePath(path)); });
}

bool CDocument::OpenDocumentBytes(const std::string& path, const std::string& bytes)
{
    return ReadDocument(path, [&bytes] { return CArchive(bytes); });
}

bool CDocument::ReadDocument(const std::string& path, const std::function<CArchive()>& load)
{
    DeleteContents();
    try
    {
        CArchive archive = load();
        Serialize(archive);
    }
    catch (const CArchiveException&)
    {
        // Serialize may have filled part of the document before it threw, so the contents are
        // cleared again.
        DeleteContents();
        ShowMessageBox(Format("Failed to open document %s.", PathOnThisComputer(path).c_str()),
                       MB_OK | MB_ICONEXCLAMATION);
        return false;
    }
    SetModifiedFlag(false);
    return true;
}

bool CDocument::OnSaveDocument(const std::string& path)
{
    try
    {
        CArchive archive;
        Serialize(archive);
        // The whole document is encoded in memory first, so an exception from Serialize leaves the
        // file untouched.
        archive.StoreFile(ResolvePath(path));
    }
    catch (const CArchiveException&)
    {
        ShowMessageBox(Format("Failed to save document %s.", PathOnThisComputer(path).c_str()),
                       MB_OK | MB_ICONEXCLAMATION);
        return false;
    }
    SetModifiedFlag(false);
    return true;
}

void CDocument::OnCloseDocument()
{
    DeleteContents();
}

void CDocument::Serialize(CArchive&) {}

bool CDocument::SaveModified()
{
    if (!IsModified())
        return true;
    const int answer = ShowMessageBox(SaveQuestion(), MB_YESNOCANCEL);
    if (answer == IDCANCEL)
        return false;
    // No goes on without saving; Yes goes on only when the save succeeded, so a cancelled path or
    // a failed write returns false too.
    return answer == IDNO || DoFileSave();
}

std::string CDocument::SaveQuestion() const
{
    return Format("Save changes to %s?", GetTitle().c_str());
}

bool CDocument::DoFileSave()
{
    std::string path = pathName_;
    if (path.empty() && askSavePath_)
        path = askSavePath_(*this);
    return !path.empty() && DoSave(path);
}

bool CDocument::DoSave(const std::string& path)
{
    if (!OnSaveDocument(path))
        return false;
    SetPathName(path);
    return true;
}

std::string CDocument::GetTitle() const
{
    const size_t separator = pathName_.find_last_of("\\/");
    return pathName_.empty() ? "Untitled" : pathName_.substr(separator == std::string::npos ? 0 : separator + 1);
}

std::string CDocument::GetFolder() const
{
    const size_t separator = pathName_.find_last_of("\\/");
    if (separator == std::string::npos)
        return std::string();
    // "/a.txt" gives "/", while "/docs/a.txt" gives "/docs".
    return separator == 0 ? pathName_.substr(0, 1) : pathName_.substr(0, separator);
}
