#include "CArchive.h"
#include "CConfNameFormatter.h"
#include "CDeviceDescriptionFile.h"
#include "CVarcAppData.h"
#include "CVarcDoc.h"
#include "DurableFile.h"
#include "FolderPath.h"
#include "ISrcDestTable.h"
#include "Format.h"
#include "MessageBox.h"
#include "PathMapping.h"
#include "TextFileReader.h"
#include "TextFileWriter.h"
#include "UserFile.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <vector>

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

// Under the user's own root, never beside the program, which every user
// and installation running it shares.
constexpr const char* kKeptWorkRoot = "c:\\qvl";
constexpr const char* kKeptNewWorkFolder = "c:\\qvl\\UnsavedWork_";
constexpr const char* kKeptNewWorkDocument = "Untitled.vrc";

// Where the next start finds the path of a new installation kept at a stop.
std::string KeptNewWorkNote()
{
    return std::string(kKeptWorkRoot) + "\\varc_unsaved.txt";
}

// Where the next start finds the file of a refused list kept at a stop
// and the page it belongs to.
std::string KeptListNote()
{
    return std::string(kKeptWorkRoot) + "\\varc_unsaved_list.txt";
}

// Where the next start finds what could not be kept at a stop.
std::string KeptWorkFailureNote()
{
    return std::string(kKeptWorkRoot) + "\\varc_unsaved_failed.txt";
}

// Read once: the note goes as it is read.
std::vector<std::string> TakeNoteLines(const std::string& note)
{
    std::vector<std::string> lines;
    TextFileReader reader;
    if (!reader.Open(note))
        return lines;
    for (std::string line; reader.ReadLine(line);)
        lines.push_back(line);
    reader.Close();
    std::remove(ResolvePath(note).c_str());
    return lines;
}

bool WriteNote(const std::string& note, const std::string& text)
{
    FolderPath::MakePath(kKeptWorkRoot);
    TextFileWriter writer;
    return writer.Open(note, TextFileWriter::replace) && writer.Write(text) && writer.Close();
}

// No one may be there to answer a box at a stop: what could not be kept is
// said on the terminal at once, and in a box at the next start. The note
// for that box is written whole or not at all: a disk too full for it
// leaves the terminal's line only, never a sentence cut short.
void TellNotKept(const std::string& what)
{
    std::fprintf(stderr, "%s\n", what.c_str());
    FolderPath::MakePath(kKeptWorkRoot);
    const std::string note = ResolvePath(KeptWorkFailureNote());
    std::string told;
    TextFileReader earlier;
    if (earlier.Open(KeptWorkFailureNote()))
        told = earlier.ReadAll();
    DurableFile::Replace(note, told + what + "\n");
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

std::string CVarcDoc::UnsavedDocumentPath(const std::string& documentPath)
{
    const std::string document = DocumentBehindLinks(documentPath);
    return InFolder(FolderOfDocument(document), kUnsavedDocumentPrefix + CConfNameFormatter().SplitPath(document, 1));
}

// Kept work is no document of its own: read as one it would stand for its
// document with no saved state behind it, and its own document would no
// longer find it.
bool CVarcDoc::RefusesKeptWork(const std::string& path)
{
    const std::string name = CConfNameFormatter().SplitPath(DocumentBehindLinks(path), 1);
    if (!name.starts_with(kUnsavedDocumentPrefix) || !name.ends_with(".vrc"))
        return false;
    const std::string document = name.substr(std::string(kUnsavedDocumentPrefix).size());
    ShowMessageBox(Format("%s holds work kept for %s; open %s to get it back.", PathOnThisComputer(path).c_str(),
                          document.c_str(), document.c_str()),
                   MB_OK | MB_ICONEXCLAMATION);
    return true;
}

void CVarcDoc::KeepUnsavedDocument()
{
    const std::string path = GetPathName();
    if (path.empty() || !SameFolder(FolderOfDocument(DocumentBehindLinks(path)), dataStore.GetDirectory()))
        return;
    const std::string kept = UnsavedDocumentPath(path);
    try
    {
        CArchive archive;
        Serialize(archive);
        archive.StoreFile(ResolvePath(kept));
    }
    catch (const CArchiveException&)
    {
        // The store keeps its part of the work for the next open to offer.
        TellNotKept(Format("The devices and settings of the installation %s, not saved when the editor was ended, "
                           "could not be kept in %s.",
                           PathOnThisComputer(path).c_str(), PathOnThisComputer(kept).c_str()));
    }
}

std::string CVarcDoc::KeptDeviceDescriptionsPath(const std::string& folder)
{
    return InFolder(folder, kUnsavedDocumentPrefix + std::string(CDeviceDescriptionFile::kFileName));
}

// The list's update requests belong to the store's unsaved work: they go
// where the store's part of that work stays, its folder.
void CVarcDoc::KeepDeviceDescriptions()
{
    const std::string kept = KeptDeviceDescriptionsPath(StoreDirectoryWithSeparator());
    if (!CDeviceDescriptionFile::Write(kept, TheAppData().deviceDescriptions))
        TellNotKept(Format("The device description list, which could not be written when the editor was ended, "
                           "could not be kept in %s either: its update requests are lost.",
                           PathOnThisComputer(kept).c_str()));
}

void CVarcDoc::ForgetKeptDeviceDescriptions(const std::string& folder)
{
    std::error_code error;
    std::filesystem::remove(ResolvePath(KeptDeviceDescriptionsPath(folder)), error);
}

// The save is the one File > Save As makes into a new folder; the note for
// the next start is written only once the installation is whole.
void CVarcDoc::KeepNewInstallation()
{
    const std::string folder = NewKeptWorkFolder(Now());
    const std::string path = folder + kKeptNewWorkDocument;
    if (!FolderPath::MakePath(CConfNameFormatter().StripTrailingBackslash(folder)) || !OnSaveDocument(path))
    {
        TellNotKept(Format("The new installation that was not saved when the editor was ended could not be kept "
                           "in %s.",
                           PathOnThisComputer(folder).c_str()));
        return;
    }
    if (!WriteNote(KeptNewWorkNote(), path + "\n"))
        TellNotKept(Format("The new installation that was not saved when the editor was ended has been kept as %s.",
                           PathOnThisComputer(path).c_str()));
}

void CVarcDoc::TellKeptNewInstallation()
{
    const std::vector<std::string> failures = TakeNoteLines(KeptWorkFailureNote());
    std::string told;
    for (const std::string& failure : failures)
        told += (told.empty() ? "" : "\n") + failure;
    if (!told.empty())
        ShowMessageBox(told, MB_OK | MB_ICONEXCLAMATION);
    const std::vector<std::string> note = TakeNoteLines(KeptNewWorkNote());
    if (note.empty() || note.front().empty())
        return;
    ShowMessageBox(Format("The new installation that was not saved when the editor was ended has been kept as %s. "
                          "Open it with File > Open to go on with it.",
                          PathOnThisComputer(note.front()).c_str()) +
                       TakeKeptListNotice(),
                   MB_OK | MB_ICONINFORMATION);
}

// Only the page's rows: where they were not refused they are stored
// already. A document never saved has no folder of its own yet.
void CVarcDoc::KeepRefusedList(ISrcDestTable& table)
{
    const std::string path = GetPathName();
    const std::string folder = path.empty() ? std::string(kKeptWorkRoot) : FolderOfDocument(path);
    if (path.empty())
        FolderPath::MakePath(folder);
    const std::string kept = NewKeptListPath(folder, table.TableKind(), Now());
    CJR4Editor saved;
    EditableListHeader header;
    header.kind = table.TableKind();
    header.namesAsTyped = true;
    LoadExportModel(saved, header.controller, header.address);
    TextFileWriter file;
    bool written = file.Open(kept, TextFileWriter::replace);
    if (written)
    {
        file.Printf("# The %s page's rows, not saved when the editor was ended: its checks refused them.\n",
                    PageCaption(header.kind));
        WriteEditableList(file, header, table.TableModel(), table.TableDevices());
        written = file.Close();
    }
    if (!written)
        TellNotKept(Format("The rows of the %s page, refused by its checks when the editor was ended, could not be "
                           "kept in %s.",
                           PageCaption(header.kind), PathOnThisComputer(kept).c_str()));
    else if (!WriteNote(KeptListNote(), kept + "\n" + std::to_string(header.kind) + "\n"))
        TellNotKept(Format("The rows of the %s page, refused by its checks when the editor was ended, have been kept "
                           "in %s.",
                           PageCaption(header.kind), PathOnThisComputer(kept).c_str()));
}

// The sentences that name the kept list, read once; empty when none.
std::string CVarcDoc::TakeKeptListNotice()
{
    const std::vector<std::string> note = TakeNoteLines(KeptListNote());
    if (note.size() < 2 || note.front().empty())
        return std::string();
    const char* page = PageCaption(std::atoi(note[1].c_str()));
    return Format(" The rows of the %s page could not be saved when the editor was ended, because its checks "
                  "refused them; they have been kept in %s. To bring them back, show the %s page, click "
                  "\"Import Edited Src/Dst list\" on the tool bar and choose that file; then mend the rows and "
                  "Save.",
                  page, PathOnThisComputer(note.front()).c_str(), page);
}

void CVarcDoc::TellKeptList()
{
    const std::string notice = TakeKeptListNotice();
    if (!notice.empty())
        ShowMessageBox(notice.substr(1), MB_OK | MB_ICONINFORMATION);
}

void CVarcDoc::ForgetUnsavedDocument(const std::string& documentPath)
{
    if (documentPath.empty())
        return;
    std::error_code error;
    std::filesystem::remove(ResolvePath(UnsavedDocumentPath(documentPath)), error);
}

void CVarcDoc::ForgetUnsavedDocuments(const std::string& folder)
{
    std::error_code error;
    for (const std::string& document : DocumentsWithKeptWork(folder))
        std::filesystem::remove(ResolvePath(InFolder(folder, kUnsavedDocumentPrefix + document)), error);
    ForgetKeptDeviceDescriptions(folder);
}

std::vector<std::string> CVarcDoc::DocumentsWithKeptWork(const std::string& folder)
{
    std::vector<std::string> documents;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(ResolvePath(folder), error))
    {
        const std::string name = entry.path().filename().string();
        if (name.starts_with(kUnsavedDocumentPrefix) && entry.path().extension() == ".vrc")
            documents.push_back(name.substr(std::string(kUnsavedDocumentPrefix).size()));
    }
    std::sort(documents.begin(), documents.end());
    return documents;
}

bool CVarcDoc::OtherDocumentKeepsWork(const std::string& documentPath)
{
    if (documentPath.empty())
        return false;
    const std::string document = DocumentBehindLinks(documentPath);
    const std::string own = CConfNameFormatter().SplitPath(document, 1);
    const std::vector<std::string> keeping = DocumentsWithKeptWork(FolderOfDocument(document));
    return std::any_of(keeping.begin(), keeping.end(), [&own](const std::string& name) { return name != own; });
}

// No loses nothing, so that Enter, or a stop while the question waits, keeps
// every change.
bool CVarcDoc::AskToRevert(const std::string& folder)
{
    const std::vector<std::string> keeping = DocumentsWithKeptWork(folder);
    std::string named;
    for (size_t i = 0; i < keeping.size(); ++i)
        named += (i == 0 ? "" : i + 1 == keeping.size() ? " and " : ", ") + keeping[i];
    const std::string discarded =
        named.empty() ? "Yes discards the changes made in the data store since the last save; No keeps them."
                      : "Yes discards the work kept for " + named +
                            " and the changes made in the data store since the last save; No keeps them.";
    return ShowMessageBox(std::string(kRevertQuestion) + "\n\n" + discarded, MB_YESNO | MB_DEFBUTTON2) == IDYES;
}

bool CVarcDoc::HasUnsavedDocument(const std::string& documentPath)
{
    std::error_code error;
    return std::filesystem::exists(ResolvePath(UnsavedDocumentPath(documentPath)), error);
}

// A kept document that cannot be read as one is left where it is, and the
// saved document is read instead.
bool CVarcDoc::ReadUnsavedDocument(const std::string& path)
{
    if (!HasUnsavedDocument(path))
        return false;
    const std::string kept = UnsavedDocumentPath(path);
    const UserFile document = ReadDocumentFile(kept);
    std::vector<std::string> devices;
    if (!WhyNotADocument(document, devices).empty() || !OpenDocumentBytes(kept, document.Bytes()))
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

void CVarcDoc::OfferKeptWorkOfGoneDocuments(const std::string& path)
{
    const std::string folder = FolderOfDocument(DocumentBehindLinks(path));
    std::error_code error;
    for (const std::string& document : DocumentsWithKeptWork(folder))
        if (!std::filesystem::exists(ResolvePath(InFolder(folder, document)), error))
            OfferKeptWorkOfGoneDocument(folder, document);
}

// Every answer but No keeps the work: Yes makes the document again from
// it, so that opening that document offers the work as after any stop.
void CVarcDoc::OfferKeptWorkOfGoneDocument(const std::string& folder, const std::string& document)
{
    const std::string kept = InFolder(folder, kUnsavedDocumentPrefix + document);
    const std::string again = InFolder(folder, document);
    const int answer =
        ShowMessageBox(Format("The changes to %s that were not saved when the editor was ended have been kept in %s, "
                              "but %s is no longer there.\n\nYes makes %s again from them, to open with File > "
                              "Open; No deletes %s and the changes with it; Cancel leaves it as it is, to be asked "
                              "again at the next open.",
                              document.c_str(), PathOnThisComputer(kept).c_str(), document.c_str(),
                              PathOnThisComputer(again).c_str(), PathOnThisComputer(kept).c_str()),
                       MB_YESNOCANCEL | MB_ICONQUESTION);
    std::error_code error;
    if (answer == IDYES)
        std::filesystem::copy_file(ResolvePath(kept), ResolvePath(again), error);
    else if (answer == IDNO)
        std::filesystem::remove(ResolvePath(kept), error);
    if (!error)
        return;
    const std::string failed =
        answer == IDYES
            ? Format("%s could not be made from %s: %s.", PathOnThisComputer(again).c_str(),
                     PathOnThisComputer(kept).c_str(), error.message().c_str())
            : Format("%s could not be deleted: %s.", PathOnThisComputer(kept).c_str(), error.message().c_str());
    ShowMessageBox(failed, MB_OK | MB_ICONEXCLAMATION);
}
