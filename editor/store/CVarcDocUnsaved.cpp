#include "CArchive.h"
#include "CConfNameFormatter.h"
#include "CVarcDoc.h"
#include "FolderPath.h"
#include "ISrcDestTable.h"
#include "Format.h"
#include "MessageBox.h"
#include "PathMapping.h"
#include "ProgramFolder.h"
#include "TextFileReader.h"
#include "TextFileWriter.h"

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>

// What only the document file holds (the device catalogue above all: a
// device added or taken out) is not in the store. When the system ends the
// editor with unsaved changes, it is written beside the installation in a
// document of its own, which the next open reads in place of the saved one
// unless the user reverts to the last saved state. A new installation that
// was never saved has no place of its own: it is saved into a new folder,
// which the next start names. The rows of a Sources or Destinations page
// that its own checks refuse cannot go into the controller: they are
// written as an edited list the user imports, mends and saves.

namespace
{

constexpr const char* kKeptNewWorkFolder = "c:\\qvl\\UnsavedWork_";
constexpr const char* kKeptNewWorkDocument = "Untitled.vrc";

// Where the next start finds the path of a new installation kept at a stop.
std::string KeptNewWorkNote()
{
    return ProgramFolder::Path() + "/varc_unsaved.txt";
}

// Where the next start finds the file of a refused list kept at a stop
// and the page it belongs to.
std::string KeptListNote()
{
    return ProgramFolder::Path() + "/varc_unsaved_list.txt";
}

std::string StopStamp(std::time_t now)
{
    std::tm local{};
    localtime_r(&now, &local);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d_%H%M%S", &local);
    return stamp;
}

// A folder of its own for each stop, named by the time of it.
std::string NewKeptWorkFolder(std::time_t now)
{
    const std::string stamp = StopStamp(now);
    std::string folder = std::string(kKeptNewWorkFolder) + stamp;
    for (int more = 2; FolderPath::Exists(folder); ++more)
        folder = std::string(kKeptNewWorkFolder) + stamp + "_" + std::to_string(more);
    return folder + "\\";
}

std::string FolderOfDocument(const std::string& path)
{
    return CConfNameFormatter().SplitPath(path, 0);
}

std::string InFolder(const std::string& folder, const std::string& name)
{
    const bool separated = !folder.empty() && (folder.back() == '\\' || folder.back() == '/');
    return (separated ? folder : folder + "\\") + name;
}

// A file of its own for each stop, which the import's file filter lists.
std::string NewKeptListPath(const std::string& folder, int kind, std::time_t now)
{
    const std::string start =
        InFolder(folder, "") + (kind == CVarcDoc::kSourceTable ? "SRC" : "DST") + "_NotSaved_" + StopStamp(now);
    const auto path = [&start](const std::string& more)
    {
        return start + more + "_VarcExportEditable.csv";
    };
    std::string kept = path("");
    for (int more = 2; std::filesystem::exists(ResolvePath(kept)); ++more)
        kept = path("_" + std::to_string(more));
    return kept;
}

const char* PageCaption(int kind)
{
    return kind == CVarcDoc::kSourceTable ? "Sources" : "Destinations";
}

bool SameFolder(const std::string& one, const std::string& other)
{
    const CConfNameFormatter names;
    return names.StripTrailingBackslash(one) == names.StripTrailingBackslash(other);
}

} // namespace

std::string CVarcDoc::UnsavedDocumentPath(const std::string& folder)
{
    return InFolder(folder, kUnsavedDocumentName);
}

void CVarcDoc::KeepUnsavedDocument()
{
    const std::string path = GetPathName();
    if (path.empty() || !SameFolder(FolderOfDocument(path), dataStore.GetDirectory()))
        return;
    try
    {
        CArchive archive;
        Serialize(archive);
        archive.StoreFile(ResolvePath(UnsavedDocumentPath(FolderOfDocument(path))));
    }
    catch (const CArchiveException&)
    {
        // The store keeps its part of the work for the next open to offer.
    }
}

// The save is the one File > Save As makes into a new folder; the note for
// the next start is written only once the installation is whole.
void CVarcDoc::KeepNewInstallation()
{
    const std::string folder = NewKeptWorkFolder(Now());
    const std::string path = folder + kKeptNewWorkDocument;
    if (!FolderPath::MakePath(CConfNameFormatter().StripTrailingBackslash(folder)) || !OnSaveDocument(path))
        return;
    TextFileWriter note;
    if (note.Open(KeptNewWorkNote(), TextFileWriter::replace))
    {
        note.Write(path + "\n");
        note.Close();
    }
}

void CVarcDoc::TellKeptNewInstallation()
{
    TextFileReader note;
    std::string path;
    if (!note.Open(KeptNewWorkNote()) || !note.ReadLine(path) || path.empty())
        return;
    std::remove(KeptNewWorkNote().c_str());
    ShowMessageBox(Format("The new installation that was not saved when the editor was ended has been kept as %s. "
                          "Open it with File > Open to go on with it.",
                          PathOnThisComputer(path).c_str()) +
                       TakeKeptListNotice(),
                   MB_OK | MB_ICONINFORMATION);
}

// Only the page's rows: where they were not refused they are stored
// already.
void CVarcDoc::KeepRefusedList(ISrcDestTable& table)
{
    const std::string path = GetPathName();
    const std::string folder = path.empty() ? ProgramFolder::Path() + "/" : FolderOfDocument(path);
    const std::string kept = NewKeptListPath(folder, table.TableKind(), Now());
    CJR4Editor saved;
    EditableListHeader header;
    header.kind = table.TableKind();
    header.namesAsTyped = true;
    LoadExportModel(saved, header.controller, header.address);
    TextFileWriter file;
    if (!file.Open(kept, TextFileWriter::replace))
        return;
    file.Printf("# The %s page's rows, not saved when the editor was ended: its checks refused them.\n",
                PageCaption(header.kind));
    WriteEditableList(file, header, table.TableModel(), table.TableDevices());
    if (!file.Close())
        return;
    TextFileWriter note;
    if (note.Open(KeptListNote(), TextFileWriter::replace))
    {
        note.Write(kept + "\n" + std::to_string(header.kind) + "\n");
        note.Close();
    }
}

// The sentences that name the kept list, read once; empty when none.
std::string CVarcDoc::TakeKeptListNotice()
{
    TextFileReader note;
    std::string path;
    std::string kind;
    if (!note.Open(KeptListNote()) || !note.ReadLine(path) || path.empty() || !note.ReadLine(kind))
        return std::string();
    note.Close();
    std::remove(KeptListNote().c_str());
    const char* page = PageCaption(std::atoi(kind.c_str()));
    return Format(" The rows of the %s page could not be saved when the editor was ended, because its checks "
                  "refused them; they have been kept in %s. To bring them back, show the %s page, click "
                  "\"Import Edited Src/Dst list\" on the tool bar and choose that file; then mend the rows and "
                  "Save.",
                  page, PathOnThisComputer(path).c_str(), page);
}

void CVarcDoc::TellKeptList()
{
    const std::string notice = TakeKeptListNotice();
    if (!notice.empty())
        ShowMessageBox(notice.substr(1), MB_OK | MB_ICONINFORMATION);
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
                          PathOnThisComputer(keptUnsaved_).c_str(), PathOnThisComputer(path).c_str()) +
                       TakeKeptListNotice(),
                   MB_OK | MB_ICONINFORMATION);
    keptUnsaved_.clear();
}
