/*
 * Reads an installation folder back into the model's terms. Read takes the added panels from each
 * document file and passes the live store and any working copy to StoreOf, which opens a copy in
 * the scratch folder, walks its objects and picks numbers out of their texts with regular
 * expressions. The description list is read as plain text from the store folder itself. The store
 * reads share one scratch folder, which OpenCopyOf empties first, so they have to run one after
 * another. Describe turns the result into text.
 */
#include "InstallationOnDisk.h"

#include "CArchive.h"
#include "CDeviceDescriptionFile.h"
#include "CQvlDataStore.h"
#include "CSampleInstallation.h"
#include "CStoreFolders.h"
#include "CVarcDoc.h"
#include "CXPointListEditor.h"
#include "TestFiles.h"

#include <array>
#include <regex>
#include <sstream>

namespace fs = std::filesystem;

namespace
{

bool IsAddedPanel(const std::string& name)
{
    static const std::regex added("P[0-9]{3}");
    // The whole name has to match: "P012" counts, "P0123" and "P012$" don't.
    return std::regex_match(name, added);
}

std::string Listed(const DocumentLifeModel::Panels& panels)
{
    std::string text = "{";
    for (const std::string& panel : panels)
        text += " " + panel;
    return text + " }";
}

std::string Listed(const std::optional<DocumentLifeModel::Panels>& panels)
{
    return panels ? Listed(*panels) : std::string("none");
}

std::string Named(DocumentLifeModel::DescriptionList list)
{
    constexpr std::array<const char*, 4> kNames{"missing", "short", "unmarked", "marked"};
    // The enumerator's value is the index, so the names have to stand in the enumerators' order,
    // and a fifth enumerator would need a name here.
    return kNames[static_cast<size_t>(list)];
}

std::string Listed(const std::optional<DocumentLifeModel::Store>& store)
{
    if (!store)
        return "none";
    return Listed(store->panels) + " listed " + Listed(store->listed) + " source " + std::to_string(store->source) +
           " max inputs " + std::to_string(store->maxInputs) + " list " + Named(store->list) + " camera keys " +
           std::to_string(store->cameraKeys) + " kept session " +
           (store->keptSession ? std::to_string(*store->keptSession) : std::string("none"));
}

// The number of the first source's name: "CAM  1" and two digits once the
// walk renamed it.
int SourceNumber(const std::string& controllerText)
{
    // "CAM  107" gives 7. The sample name "CAM    1" has more blanks and no two digits after its
    // 1, so it gives 0.
    static const std::regex renamed("CAM  1([0-9]{2})");
    std::smatch found;
    return std::regex_search(controllerText, found, renamed) ? std::stoi(found[1].str()) : 0;
}

// A key's line of the panel's text: the source's names, the key's number
// and whether the key takes it.
int CameraKeys(const std::string& panelText)
{
    // The flag may be Y or N, so a key counts whether or not it takes the source: "CAM    2,C
    // 2,5,N" adds one.
    static const std::regex cameraOnAKey("CAM    2,C  2,[0-9]+,[YN]");
    return static_cast<int>(
        std::distance(std::sregex_iterator(panelText.begin(), panelText.end(), cameraOnAKey), std::sregex_iterator()));
}

// The first number of the controller's router section.
int MaxInputs(const std::string& controllerText)
{
    // The part between the heading and the number matches line breaks too, so the number may stand
    // on a later line; -1 means that none was found.
    static const std::regex maxInputs("\\[MX_ROUTER\\][^0-9]*([0-9]+)");
    std::smatch found;
    return std::regex_search(controllerText, found, maxInputs) ? std::stoi(found[1].str()) : -1;
}

// A source's rename marks every device's row; the walk never programs
// nor edits the ZEB48 panel, so its row tells the marks.
DocumentLifeModel::DescriptionList ListIn(const fs::path& storeFolder)
{
    using List = DocumentLifeModel::DescriptionList;
    const fs::path list = storeFolder / CDeviceDescriptionFile::kFileName;
    if (!fs::is_regular_file(list))
        return List::kMissing;
    // The match stays within one row and is greedy, so the last "Yes," or "No," on it decides: a
    // row ending in "No,Yes," is marked. A list without such a row counts as short.
    static const std::regex row("\"ZEB48_Panel\",[^\n]*(Yes|No),");
    std::smatch found;
    const std::string text = ReadWholeFile(list.string());
    if (!std::regex_search(text, found, row))
        return List::kShort;
    return found[1].str() == "Yes" ? List::kMarked : List::kUnmarked;
}

// The added panels with a row in the store's description list.
DocumentLifeModel::Panels PanelsListedIn(const fs::path& storeFolder)
{
    const fs::path list = storeFolder / CDeviceDescriptionFile::kFileName;
    if (!fs::is_regular_file(list))
        return {};
    static const std::regex row("\"(P[0-9]{3})\",");
    const std::string text = ReadWholeFile(list.string());
    DocumentLifeModel::Panels listed;
    // The iterators refer to both the text and the expression, so both have to be variables that
    // outlive the loop.
    for (auto found = std::sregex_iterator(text.begin(), text.end(), row); found != std::sregex_iterator(); ++found)
        listed.insert((*found)[1].str());
    return listed;
}

bool IsKorPanelSession(const std::string& name)
{
    return name.starts_with(CSampleInstallation::kKorPanel) && name.ends_with('$');
}

} // namespace

InstallationOnDisk::InstallationOnDisk(fs::path folder,
                                       std::array<std::string, DocumentLifeModel::kDocuments> documents,
                                       fs::path scratch)
    : folder_(std::move(folder)), documents_(std::move(documents)), scratch_(std::move(scratch))
{
}

std::string InstallationOnDisk::DocumentPath(int document) const
{
    return (folder_ / documents_[static_cast<size_t>(document)]).string();
}

fs::path InstallationOnDisk::DescriptionListPath() const
{
    return folder_ / CStoreFolders::kStoreName / CDeviceDescriptionFile::kFileName;
}

DocumentLifeModel::Disk InstallationOnDisk::Read() const
{
    DocumentLifeModel::Disk disk;
    for (int document = 0; document < DocumentLifeModel::kDocuments; ++document)
    {
        const size_t index = static_cast<size_t>(document);
        disk.saved[index] = PanelsOfDocument(DocumentPath(document));
        const std::string kept = CVarcDoc::UnsavedDocumentPath(DocumentPath(document));
        if (fs::exists(kept))
            disk.kept[index] = PanelsOfDocument(kept);
    }
    // The live store has to exist, since fs::copy throws for an absent folder; a missing working
    // copy just leaves its field unset.
    disk.store = StoreOf(folder_ / CStoreFolders::kStoreName);
    if (fs::exists(folder_ / CStoreFolders::kWorkingCopyName))
        disk.workingCopy = StoreOf(folder_ / CStoreFolders::kWorkingCopyName);
    return disk;
}

DocumentLifeModel::Store InstallationOnDisk::StoreIn(const fs::path& folder) const
{
    return StoreOf(folder / CStoreFolders::kStoreName);
}

DocumentLifeModel::Panels InstallationOnDisk::PanelsOfDocument(const std::string& path)
{
    std::vector<std::string> devices;
    DocumentLifeModel::Panels panels;
    // An empty answer means the document could be read, with its devices filled in by the same
    // call. The text in brackets can't be mistaken for an added panel, as it lacks the form
    // IsAddedPanel accepts.
    if (!CVarcDoc::WhyNotADocument(path, devices).empty())
        return {"(unreadable)"};
    for (const std::string& device : devices)
        if (IsAddedPanel(device))
            panels.insert(device);
    return panels;
}

bool InstallationOnDisk::OpenCopyOf(const fs::path& storeFolder, CQvlDataStore& store) const
{
    // Files left from the previous store would make fs::copy throw, as it isn't told to overwrite,
    // or would mix into this store.
    fs::remove_all(scratch_);
    fs::create_directories(scratch_);
    // Either folder is copied under the live store's name, so the working copy opens in the same
    // way.
    fs::copy(storeFolder, scratch_ / CStoreFolders::kStoreName, fs::copy_options::recursive);
    return store.OpenStore(scratch_.string() + "/", CStoreFolders::kStoreName, 3) >= 0;
}

std::string InstallationOnDisk::SavedCrosspoints() const
{
    CQvlDataStore store;
    CXPointListEditor lists;
    // When the copy doesn't open, the result is the data of a newly made CXPointListEditor, not an
    // error.
    if (OpenCopyOf(folder_ / CStoreFolders::kWorkingCopyName, store))
        lists.ReadObject(store, CXPointListEditor::kObjectName);
    store.CloseDatabase();
    store.CloseSession();
    CArchive bytes;
    lists.Serialize(bytes);
    return bytes.Bytes();
}

DocumentLifeModel::Store InstallationOnDisk::StoreOf(const fs::path& storeFolder) const
{
    CQvlDataStore store;
    DocumentLifeModel::Store found;
    if (!OpenCopyOf(storeFolder, store))
    {
        found.panels = {"(unreadable)"};
        return found;
    }
    std::string name;
    std::string type;
    std::string text;
    for (int next = store.GetNextStoreObject(-1, name, type); next != -1;
         next = store.GetNextStoreObject(0, name, type))
    {
        if (next == 1 && IsAddedPanel(name))
            found.panels.insert(name);
        // keptSession stays unset without a session, whereas 0 means a session in which no key
        // holds CAM 2. With several sessions the last one read counts.
        if (IsKorPanelSession(name) && store.ReadDeviceData(name, text) != 0)
            found.keptSession = CameraKeys(text);
    }
    if (store.ReadDeviceData(CSampleInstallation::kController, text) != 0)
    {
        found.source = SourceNumber(text);
        found.maxInputs = MaxInputs(text);
    }
    if (store.ReadDeviceData(CSampleInstallation::kKorPanel, text) != 0)
        found.cameraKeys = CameraKeys(text);
    store.CloseDatabase();
    store.CloseSession();
    found.list = ListIn(storeFolder);
    found.listed = PanelsListedIn(storeFolder);
    return found;
}

std::string InstallationOnDisk::Describe(const DocumentLifeModel::Disk& disk)
{
    std::ostringstream text;
    for (size_t document = 0; document < disk.saved.size(); ++document)
        text << "document " << document << " saved " << Listed(disk.saved[document]) << " kept "
             << Listed(disk.kept[document]) << "; ";
    // Wrapping the store in an optional lets the same Listed overload serve it and the working
    // copy, which may be absent and then prints as "none".
    text << "store " << Listed(std::optional(disk.store)) << "; working copy " << Listed(disk.workingCopy);
    return text.str();
}
