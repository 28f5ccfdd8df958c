#include "CVarcDoc.h"

#include "CArchive.h"
#include "CBufferMgr.h"
#include "CCfgLayoutEditor.h"
#include "CConfNameFormatter.h"
#include "CDeviceDescriptionBatch.h"
#include "CDeviceDescriptionFile.h"
#include "CInstallationFiles.h"
#include "CProcessEnumerator.h"
#include "CSettingsReader.h"
#include "CSaveGeneration.h"
#include "CSettingsWriter.h"
#include "CStoreDamageProbe.h"
#include "CTempFolderCleaner.h"
#include "CVarcApp.h"
#include "CVarcAppData.h"
#include "CVarcSettings.h"
#include "CXPointListEditor.h"
#include "CappedList.h"
#include "DSOverwriteWarnArgs.h"
#include "DeviceObjectType.h"
#include "DialogService.h"
#include "EditLabelArgs.h"
#include "FolderPath.h"
#include "MgrNms.h"
#include "Format.h"
#include "MessageBox.h"
#include "ModelPluginNames.h"
#include "PathMapping.h"
#include "ProgramFolder.h"
#include "TextFileWriter.h"
#include "UserFile.h"

#include <strings.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <unordered_map>

namespace
{

std::atomic<CVarcDoc*> g_document{nullptr};

constexpr const char* kStoreName = CStoreFolders::kStoreName;
constexpr const char* kAllBroadcast = "255.255.255.255";
constexpr const char* kChassisObject = "JR4HWProfile";
constexpr const char* kCrosspointObject = "CROSSPOINTLISTS";
constexpr const char* kCrosspointType = "CROSSPOINTLISTEditor";
constexpr const char* kDescriptionsUnwritten =
    "The device description list %s could not be written: %s.\nIts update requests are kept and written again at the "
    "next Save.";
constexpr int kCreateMode = 1;
constexpr int kReopenMode = 3;
constexpr int kOpenEvent = 1;
constexpr int kHexNamesVersion = 5;
constexpr int kReadMode = 1;
constexpr int kWriteMode = 2;

CConfNameFormatter Names()
{
    return CConfNameFormatter();
}

std::string FolderOf(const std::string& path)
{
    return Names().SplitPath(path, 0);
}

std::string WithSeparator(const std::string& folder)
{
    return folder.empty() || folder.back() == '\\' || folder.back() == '/' ? folder : folder + "\\";
}

std::string WithoutSeparator(const std::string& folder)
{
    return Names().StripTrailingBackslash(folder);
}

CVarcApp* App()
{
    return CVarcApp::Instance();
}

void TellOpenFailed(const std::string& path, const std::string& why)
{
    ShowMessageBox(Format("Failed to open document %s.\n%s", PathOnThisComputer(path).c_str(), why.c_str()),
                   MB_OK | MB_ICONEXCLAMATION);
}

// The list's path keeps the doubled separator of the store's folder
// joined to its name; the user is shown it with one.
std::string ShownPath(const std::string& path)
{
    return std::filesystem::path(PathOnThisComputer(path)).lexically_normal().string();
}

bool FileExists(const std::string& path)
{
    std::error_code error;
    return std::filesystem::exists(ResolvePath(path), error);
}

struct StoreObject
{
    std::string name;
    std::string type;
};

std::vector<StoreObject> StoreObjects(CQvlDataStore& store)
{
    std::vector<StoreObject> objects;
    StoreObject object;
    for (int found = store.GetNextStoreObject(-1, object.name, object.type); found != -1;
         found = store.GetNextStoreObject(0, object.name, object.type))
        if (found == 1)
            objects.push_back(object);
    return objects;
}

// A description row's model matches an object's type when it is the
// type's row model without regard to case or the type is the model's
// plug-in name.
bool ModelMatchesType(const std::string& model, const std::string& type)
{
    return strcasecmp(model.c_str(), DeviceObjectType::RowModel(type).c_str()) == 0 || type == PluginOfModel(model);
}

// Creates the side object on first use, else empties it, then reads its
// stored bytes when the store has them.
template <class Editor>
void LoadSideObject(std::unique_ptr<Editor>& editor, CQvlDataStore& store, const char* name)
{
    if (!editor)
        editor = std::make_unique<Editor>();
    editor->Reset();
    editor->ReadObject(store, name);
}

constexpr const char* kDeviceListType = "rostedit";
constexpr const char* kLayoutType = "ZEBQJLayoutEditor";

std::string UpperCase(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return text;
}

// The texts of one kind (types, models) under a name.
using TextsByName = std::unordered_multimap<std::string, std::string>;

bool AnyTextOf(const TextsByName& texts, const std::string& name, const std::function<bool(const std::string&)>& test)
{
    const auto [first, last] = texts.equal_range(name);
    return std::any_of(first, last, [&test](const auto& entry) { return test(entry.second); });
}

// A row is kept while the store has an object of its name whose type
// matches its model; the QJ layouts describe no device.
void RemoveRowsWithoutObject(std::vector<DevInfo>& rows, const std::vector<StoreObject>& objects)
{
    TextsByName types;
    for (const StoreObject& object : objects)
        types.emplace(object.name, object.type);
    std::erase_if(rows,
                  [&types](const DevInfo& row)
                  {
                      return row.model == kLayoutType ||
                             !AnyTextOf(types, row.name,
                                        [&row](const std::string& type) { return ModelMatchesType(row.model, type); });
                  });
}

// Every object with a type is described but those of the device-list and
// QJ layout types. An edit copy keeps its row while it lasts, so that an
// installation left with one reads back with the descriptions it had.
bool IsDescribedObject(const StoreObject& object)
{
    return !object.type.empty() && object.type != kDeviceListType && object.type != kLayoutType;
}

// A new row names its object's type as the store has it; the rows read
// keep the model texts they were written with, so that a list nobody
// changed is written again as it was.
void AddRowsForObjects(std::vector<DevInfo>& rows, const std::vector<StoreObject>& objects, int key)
{
    TextsByName models;
    for (const DevInfo& row : rows)
        models.emplace(UpperCase(row.name), row.model);
    for (const StoreObject& object : objects)
    {
        const std::string name = UpperCase(object.name);
        if (!IsDescribedObject(object) ||
            AnyTextOf(models, name,
                      [&object](const std::string& model) { return ModelMatchesType(model, object.type); }))
            continue;
        rows.push_back({key, object.name, DeviceObjectType::RowModel(object.type), "", "", 0, 0});
        models.emplace(name, rows.back().model);
    }
}

} // namespace

// A document reached through a symbolic link is opened and saved where the
// link leads: its installation is the folder of the file the link names,
// and a save writes that file, the link staying a link.
std::string CVarcDoc::DocumentBehindLinks(const std::string& path)
{
    namespace fs = std::filesystem;
    const std::string resolved = ResolvePath(path);
    std::error_code error;
    if (!fs::is_symlink(fs::symlink_status(resolved, error)))
        return path;
    const fs::path target = fs::weakly_canonical(resolved, error);
    return error ? path : target.string();
}

CVarcDoc::CVarcDoc()
    : folders_(dataStore, TheSettings()), clock_([] { return std::time(nullptr); }),
      localAddresses_([] { return CVarcApp::GetLocalAddresses(); })
{
    ResetPreConfiguredControllers();
    TheAppData().pipeJobs.clear();
    g_document = this;
    SetEditorStore(&editorStore_);
    folders_.SetPendingExport([this] { ExportSrcDestList(1); });
}

CVarcDoc::~CVarcDoc()
{
    CVarcDoc* self = this;
    g_document.compare_exchange_strong(self, nullptr);
    if (TheEditorStore() == &editorStore_)
        SetEditorStore(nullptr);
}

CVarcDoc* CVarcDoc::TheDocument()
{
    return g_document.load();
}

void CVarcDoc::SetClock(std::function<std::time_t()> clock)
{
    clock_ = clock;
    folders_.SetClock(std::move(clock));
}

void CVarcDoc::SetLocalAddressSource(std::function<std::vector<std::string>()> source)
{
    localAddresses_ = std::move(source);
}

std::vector<std::string> CVarcDoc::LocalAddresses() const
{
    return localAddresses_();
}

// At start no store is open yet: there is none to take back or back up,
// and reopening one at the bare root would leave a stray store there.
bool CVarcDoc::HasOpenStore() const
{
    return !dataStore.GetDirectory().empty();
}

std::string CVarcDoc::StoreDirectoryWithSeparator() const
{
    return WithSeparator(dataStore.GetDirectory());
}

std::string CVarcDoc::PluginToModelName(std::string pluginName)
{
    return std::string(ModelOfPlugin(pluginName));
}

// ---- new, open, save, close --------------------------------------------

// The installation left is closed while the document still has its path:
// the path says whose kept work goes and whether another document of the
// folder keeps work in its store.
bool CVarcDoc::OnNewDocument()
{
    CloseCurrentStore();
    if (!CDocument::OnNewDocument())
        return false;
    const std::vector<std::string> local = LocalAddresses();
    addresses.mountPointAddress = local.empty() ? kAllBroadcast : local.front();
    TheSettings().backupDirectory.clear();
    dataStore.ResetCatalogue();
    dataStore.ResetDeviceList();
    if (CVarcApp* app = App())
    {
        app->BuildTabList();
        app->FillMainTabs();
    }
    dataStore.CloseSession();
    StartNewTemporaryStore();
    LoadSettingsFile();
    CreateDefaultStoreObjects();
    TheAppData().fileOpenEnabled = 1;
    TheAppData().pipeJobs.clear();
    std::remove(ResolvePath(DeviceDescriptionsPath()).c_str());
    LoadDeviceDescriptions();
    LoadLayoutCatalogue();
    LoadCrosspointLists();
    life_.MarkSaved();
    // A notes editor left open from earlier work on a store may be ended.
    CProcessEnumerator::OfferToEndProcess(CProcessEnumerator::kTextEditor);
    return true;
}

// The temporary store starts empty, with a working copy of its empty state.
void CVarcDoc::StartNewTemporaryStore()
{
    const std::string records = std::string(kTemporaryDirectory) + "varcdatastore\\varcdatastore.";
    for (const char* extension : {"dat", "ndx", "dir"})
        std::remove(ResolvePath(records + extension).c_str());
    auto lock = dataStore.LockStore();
    dataStore.OpenStore(kTemporaryDirectory, kStoreName, kCreateMode);
    dataStore.CloseDatabase();
    dataStore.CloseSession();
    folders_.CopyDataStore(kTemporaryDirectory, "", CStoreFolders::kToWorkingCopy);
    dataStore.OpenStore(kTemporaryDirectory, kStoreName, kReopenMode);
}

bool CVarcDoc::OnOpenDocument(const std::string& given)
{
    // The user is told of the file chosen, the link itself where it is one.
    const std::string path = DocumentBehindLinks(given);
    CDocumentLock opening;
    if (!AcquireLock(opening, path))
        return false;
    const bool opened = OpenLockedDocument(given, path, opening);
    if (opening.FilePath() != lock_.FilePath())
        opening.Release();
    return opened;
}

bool CVarcDoc::OpenLockedDocument(const std::string& given, const std::string& path, CDocumentLock& opening)
{
    openedInstead_.clear();
    keptUnsaved_.clear();
    continuedAfterDamage_ = false;
    keptStoreAtOpen_ = false;
    // A restore from a backup that was stopped is ended first: the document
    // asked for is then the restored one, or gone with the old installation.
    if (!CStoreRestore::Finish(FolderOf(path)))
    {
        TellOpenFailed(given, "A restore from a backup that was stopped could not be finished.");
        return false;
    }
    if (const std::string unfinished = FinishInterruptedSave(path); !unfinished.empty())
    {
        TellOpenFailed(given, unfinished);
        return false;
    }
    if (!FileExists(path))
    {
        ShowMessageBox(Format("%s was not found", PathOnThisComputer(given).c_str()), MB_OK);
        return false;
    }
    // What is checked here is what is read below: a file changed in
    // between is not read unchecked.
    const UserFile document = ReadDocumentFile(path);
    std::vector<std::string> devices;
    if (const std::string whyNot = WhyNotADocument(document, devices); !whyNot.empty())
    {
        TellOpenFailed(given, whyNot);
        return false;
    }
    // A kill while the store or its working copy was replaced is finished
    // first, so that what is probed and offered is a complete generation.
    CStoreFolders::FinishInterruptedReplacements(FolderOf(path));
    const bool storeWasMissing = !FolderPath::Exists(FolderOf(path) + kStoreName);
    std::string backup;
    std::unique_ptr<CStoreDamageProbe> damage;
    const CStoreDamageNotice::Choice choice = storeWasMissing ? AskAboutMissingStore(path, devices, backup)
                                                              : AskAboutProbedDamage(path, devices, damage, backup);
    if (choice != CStoreDamageNotice::Choice::Continue)
        return choice == CStoreDamageNotice::Choice::OpenBackup && OpenBackupInstead(backup);
    TakeOverLock(opening);
    if (damage)
        damage->RepairStore();
    OpenStoreBesideDocument(path, kCreateMode);
    dataStore.ResetDeviceList();
    if (CVarcApp* app = App())
    {
        app->BuildTabList();
        app->SelectView("mainview");
        app->FillMainTabs();
    }
    if (!ReadDocumentOrStartNew(path, document))
        return false;
    if (AskAboutStoreDamage(path, storeWasMissing || damage != nullptr, backup) != CStoreDamageNotice::Choice::Continue)
        return LeaveDamagedInstallation(path, backup);
    CreateDefaultStoreObjects();
    LoadLayoutCatalogue();
    LoadCrosspointLists();
    KeepWhatWasRecovered(path);
    BackupOnEvent(kOpenEvent);
    ShowPathInStatusBar(path);
    LoadDeviceDescriptions();
    TellUnsavedKept(given);
    OfferKeptWorkOfGoneDocuments(path);
    life_.MarkSaved();
    if (keptStoreAtOpen_)
        SetModifiedFlag(true);
    return true;
}

void CVarcDoc::TakeOverLock(CDocumentLock& opening)
{
    if (opening.FilePath() == lock_.FilePath())
        return;
    lock_.Release();
    lock_ = opening;
    opening = CDocumentLock();
}

// A save that a kill interrupted once it had recorded its new document is
// finished before anything of the folder is read, without a question: the
// document, the store and the working copy are then its new generation.
// The store this editor has open is never taken for one. Empty, else why
// it could not be finished.
std::string CVarcDoc::FinishInterruptedSave(const std::string& path)
{
    const std::string folder = FolderOf(path);
    if (HasOpenStore() && WithoutSeparator(folder) == WithoutSeparator(StoreDirectoryWithSeparator()))
        return std::string();
    CStoreFolders::FinishInterruptedReplacements(folder);
    if (CSaveGeneration::FinishInterrupted(ResolvePath(folder),
                                           [this](const std::string& document) { life_.Saved(document, document); }))
        return std::string();
    return Format("The save that was interrupted there could not be finished: %s.",
                  std::generic_category().message(errno != 0 ? errno : EIO).c_str());
}

// A document file that cannot be read leaves no lock behind and a new,
// empty document in place of a half-opened one.
bool CVarcDoc::ReadDocumentOrStartNew(const std::string& path, const UserFile& document)
{
    if (ReadUnsavedDocument(path) || OpenDocumentBytes(path, document.Bytes()))
        return true;
    ReleaseLock();
    OnNewDocument();
    return false;
}

int CVarcDoc::OpenStoreBesideDocument(const std::string& path, int openMode)
{
    const std::string newFolder = FolderOf(path);
    const std::string oldFolder = StoreDirectoryWithSeparator();
    if (HasOpenStore())
        life_.Leave(GetPathName());
    const bool abruptEnd = life_.Enter(path, oldFolder);
    auto lock = dataStore.LockStore();
    dataStore.CloseDatabase();
    dataStore.OpenStore(newFolder, kStoreName, openMode);
    return abruptEnd ? 1 : 0;
}

// A folder another editor holds is refused before anything is written
// there; the folder this editor holds is its own already. The folder's lock
// is held for the whole save; the save itself decides whether the document
// keeps it.
bool CVarcDoc::OnSaveDocument(const std::string& given)
{
    if (RefusesSaveIntoStore(given) || !life_.BeginSave())
        return false;
    const std::string path = DocumentBehindLinks(given);
    CDocumentLock target;
    if (FolderOf(path) + CDocumentLock::kFileName != lock_.FilePath() && !AcquireLock(target, path))
        return false;
    const bool saved = SaveLockedDocument(path, target);
    if (!target.FilePath().empty() && target.FilePath() != lock_.FilePath())
        target.Release();
    return saved;
}

// A document saved into the open installation's store would take the place
// of the store's own files and put a second installation inside it.
bool CVarcDoc::RefusesSaveIntoStore(const std::string& path) const
{
    if (!CInstallationFiles::InStores(dataStore.GetDirectory(), path))
        return false;
    ShowMessageBox(Format("The document was not saved: %s lies in the data store of the open installation. Choose "
                          "another folder to save it in.",
                          PathOnThisComputer(path).c_str()),
                   MB_OK | MB_ICONEXCLAMATION);
    return true;
}

// A new installation's first save writes its document last, after its
// store, and leaves its folder without working copy and lock; every other
// save makes the document, its store and its working copy one new
// generation, and the document keeps the folder's lock. The old folder of a
// save into another one is left only once the new generation is whole.
bool CVarcDoc::SaveLockedDocument(const std::string& path, CDocumentLock& target)
{
    const std::string storeDirectory = StoreDirectoryWithSeparator();
    const bool newInstallation = WithoutSeparator(storeDirectory) == WithoutSeparator(kTemporaryDirectory);
    const bool otherFolder = WithoutSeparator(storeDirectory) != WithoutSeparator(FolderOf(path));
    bool copiedAll = true;
    CArchive newDocument;
    if (otherFolder)
    {
        SaveDeviceDescriptions();
        SaveCrosspointLists();
        if (newInstallation)
            Serialize(newDocument);
        if (!SaveIntoOtherFolder(path, storeDirectory, copiedAll))
            return false;
    }
    const bool saved = newInstallation ? WriteNewInstallation(path, newDocument) : SaveGeneration(path);
    if (!saved && otherFolder)
        ReopenStoreIn(storeDirectory);
    if (saved && !newInstallation && !target.FilePath().empty())
        TakeOverLock(target);
    if (saved && otherFolder && !newInstallation && copiedAll)
        life_.LeaveFolderBehind(GetPathName(), storeDirectory);
    if (saved && newInstallation)
        life_.Saved(path, GetPathName());
    ShowPathInStatusBar(path);
    return saved;
}

// The new document is written beside the old one first, so that a full
// disk stops the save before it writes the store; the store then gets the
// save's own writes, and only then is the new document recorded (see
// CSaveGeneration): the record commits the save, and an open that finishes
// it takes the store as it finds it. A kill leaves the old saved state
// whole, the writes done so far being unsaved work in the store, or the
// whole new one. A step that fails is said at once and leaves the old saved
// state, the document still changed and its kept work where it was.
bool CVarcDoc::SaveGeneration(const std::string& path)
{
    CArchive archive;
    Serialize(archive);
    CSaveGeneration generation(ResolvePath(path));
    if (!generation.Write(archive.Bytes()))
        return TellNotSaved(path, errno);
    SaveDeviceDescriptions();
    SaveCrosspointLists();
    WriteVersionFile();
    if (!generation.Commit())
        return TellNotSaved(path, errno);
    if (const int failed = ResetWorkingCopy(FolderOf(path), 0); failed != 0)
    {
        generation.Abandon();
        return TellNotSaved(path, failed);
    }
    // The kept work is older than the generation from here on, whatever
    // ends the save: an open finishes it. So the save is made even when its
    // document cannot be put in place yet (a full disk): the record stays,
    // and the next open puts it there.
    life_.Saved(path, GetPathName());
    if (!generation.Finish())
        TellSavedNotInPlace(path, errno);
    SetModifiedFlag(false);
    return true;
}

// The document of a new installation, made before its store left the
// temporary folder, is written once the store is in the new one.
bool CVarcDoc::WriteNewInstallation(const std::string& path, const CArchive& document)
{
    try
    {
        document.StoreFile(ResolvePath(path));
    }
    catch (const CArchiveException&)
    {
        return TellNotSaved(path, errno);
    }
    SetModifiedFlag(false);
    return true;
}

bool CVarcDoc::TellNotSaved(const std::string& path, int error)
{
    ShowMessageBox(Format("%s could not be saved: %s.", PathOnThisComputer(path).c_str(),
                          std::generic_category().message(error != 0 ? error : EIO).c_str()),
                   MB_OK | MB_ICONEXCLAMATION);
    return false;
}

void CVarcDoc::TellSavedNotInPlace(const std::string& path, int error)
{
    ShowMessageBox(Format("%s is saved, but the saved file could not take the old one's place yet: %s. The next save "
                          "or open of the installation puts it there.",
                          PathOnThisComputer(path).c_str(),
                          std::generic_category().message(error != 0 ? error : EIO).c_str()),
                   MB_OK | MB_ICONEXCLAMATION);
}

// A save into another folder that failed leaves the document with the
// store it had, and its work there; the other folder keeps what the save
// copied into it, without a document.
void CVarcDoc::ReopenStoreIn(const std::string& folder)
{
    auto lock = dataStore.LockStore();
    dataStore.CloseDatabase();
    dataStore.CloseSession();
    dataStore.OpenStore(folder, kStoreName, kReopenMode);
}

// The old folder returns to its last saved state and loses its working
// copy: its unsaved work went with the document.
void CVarcDoc::LeaveOldFolder(const std::string& storeDirectory)
{
    CopyDataStore(storeDirectory, "", CStoreFolders::kFromWorkingCopy);
    CStoreFolders::DeleteWorkingCopy(storeDirectory);
}

// The store goes with the document into its new folder, and is open there
// afterwards. False when the save was cancelled: then nothing is written
// and the store stays where it was. `copiedAll` tells whether every device
// reached the new store.
bool CVarcDoc::SaveIntoOtherFolder(const std::string& path, const std::string& storeDirectory, bool& copiedAll)
{
    const std::string documentFolder = FolderOf(path);
    auto lock = dataStore.LockStore();
    dataStore.CloseDatabase();
    dataStore.CloseSession();
    bool cancelled = false;
    if (!FileExists(documentFolder + "varcdatastore\\varcdatastore.ndx"))
    {
        copiedAll = dataStore.CopyStoreAll(WithoutSeparator(storeDirectory), WithoutSeparator(documentFolder)) == 1;
        CopyDataStore(storeDirectory + kStoreName, documentFolder + kStoreName, CStoreFolders::kRestoreCopy);
    }
    else
    {
        copiedAll = CopyIntoExistingStore(storeDirectory, documentFolder, cancelled);
    }
    if (cancelled)
    {
        dataStore.OpenStore(storeDirectory, kStoreName, kReopenMode);
        return false;
    }
    dataStore.OpenStore(documentFolder, kStoreName, kReopenMode);
    return true;
}

// True when every device object reached the existing store.
bool CVarcDoc::CopyIntoExistingStore(const std::string& storeFolder, const std::string& documentFolder, bool& cancelled)
{
    DSOverwriteWarnArgs warning;
    const int choice = RunDialog(warning);
    cancelled = choice == IDCANCEL;
    if (cancelled)
        return true;
    const bool copiedAll = dataStore.CopyStore(WithoutSeparator(storeFolder), WithoutSeparator(documentFolder),
                                               choice == DSOverwriteWarnArgs::kPrompt ? 1 : 0) == 1;
    if (ShowMessageBox("A datastore already exists in the directory you are saving your configuration to. Do you "
                       "want to overwrite all existing data with your new configuration?",
                       MB_YESNO) == IDYES)
        CopyDataStore(storeFolder + kStoreName, documentFolder + kStoreName, CStoreFolders::kRestoreCopy);
    return copiedAll;
}

void CVarcDoc::OnCloseDocument()
{
    CloseCurrentStore();
    CDocument::OnCloseDocument();
}

void CVarcDoc::CloseUnasked()
{
    life_.Stop();
}

void CVarcDoc::CloseCurrentStore()
{
    ReleaseLock();
    if (HasOpenStore())
        life_.Leave(GetPathName());
    CloseStoreFiles();
}

void CVarcDoc::CloseStoreFiles()
{
    auto lock = dataStore.LockStore();
    dataStore.CloseDatabase();
    dataStore.CloseSession();
}

bool CVarcDoc::SaveModified()
{
    if (TheAppData().editorsBusy.load() == 1 &&
        ShowMessageBox("Processing/Updating Device Editors\nExiting can cause data conflicts.\n    CONTINUE?    ",
                       MB_YESNO) == IDNO)
        return false;
    const int left = sessionEditor.ParkShownEdit();
    const bool shownEditChanged = !sessionEditor.ChangedEditSessions().empty();
    if (CDocument::SaveModified())
        return true;
    sessionEditor.ReturnToTab(left);
    // The edit goes back into its tab, out of the store: the document keeps
    // counting it as unsaved work.
    if (shownEditChanged)
        SetModifiedFlag(true);
    return false;
}

std::string CVarcDoc::SaveQuestion() const
{
    constexpr std::size_t kMostNamed = 5;
    const std::vector<std::string> edited = sessionEditor.ChangedEditSessions();
    if (edited.empty())
        return CDocument::SaveQuestion();
    return CDocument::SaveQuestion() + "\n\nThe edits of " + CappedList::Inline(edited, kMostNamed) +
           " are not stored yet.";
}

// ---- the document file ------------------------------------------------

void CVarcDoc::Serialize(CArchive& archive)
{
    if (archive.IsStoring())
        SerializeStoring(archive);
    else
        SerializeLoading(archive);
}

void CVarcDoc::SerializeStoring(CArchive& archive)
{
    sessionEditor.CloseEditSessions();
    WriteSettings(archive);
    dataStore.Serialize(archive, kFileVersion);
}

void CVarcDoc::WriteSettings(CArchive& archive) const
{
    archive << int32_t(kFileVersion) << mountDirectory << reservedPath << dataSubdirectory << deviceListEditorName
            << logicalDestListName << logicalSourceListName << reservedText << int32_t(CConfNameFormatter::GetHexMode())
            << notesText;
}

std::string CVarcDoc::SettingsBytes() const
{
    CArchive archive;
    WriteSettings(archive);
    return archive.TakeBytes();
}

void CVarcDoc::SetModifiedFlag(bool modified)
{
    CDocument::SetModifiedFlag(modified);
    if (!modified)
        life_.MarkSaved();
}

bool CVarcDoc::IsModified() const
{
    return CDocument::IsModified() || life_.ChangedSinceSave() || !sessionEditor.ChangedEditSessions().empty();
}

CVarcDoc::FileHeader CVarcDoc::ReadFileHeader(CArchive& archive)
{
    FileHeader header;
    header.version = archive.ReadInt32();
    archive.ReadString();
    header.reservedPath = archive.ReadString();
    if (header.version >= 6)
        header.dataSubdirectory = archive.ReadString();
    header.deviceListEditorName = archive.ReadString();
    header.logicalDestListName = archive.ReadString();
    header.logicalSourceListName = archive.ReadString();
    if (header.version >= 3)
        header.reservedText = archive.ReadString();
    if (header.version >= kHexNamesVersion)
        archive.ReadInt32();
    if (header.version >= 7)
        header.notesText = archive.ReadString();
    return header;
}

void CVarcDoc::SerializeLoading(CArchive& archive)
{
    FileHeader header = ReadFileHeader(archive);
    fileVersion = header.version;
    reservedPath = std::move(header.reservedPath);
    if (fileVersion >= 6)
        dataSubdirectory = std::move(header.dataSubdirectory);
    deviceListEditorName = std::move(header.deviceListEditorName);
    logicalDestListName = std::move(header.logicalDestListName);
    logicalSourceListName = std::move(header.logicalSourceListName);
    if (fileVersion >= 3)
        reservedText = std::move(header.reservedText);
    CConfNameFormatter::SetHexMode(fileVersion >= kHexNamesVersion ? 1 : 0);
    if (fileVersion >= 7)
        notesText = std::move(header.notesText);
    mountPath = Names().MakeMountPath(mountDirectory, addresses.mountPointAddress);
    if (addresses.broadcastAddress.empty())
    {
        addresses.broadcastAddress = defaultBroadcastAddress;
        SaveSettings();
    }
    dataStore.Serialize(archive, fileVersion);
}

bool CVarcDoc::RefusesToOpen(const std::string& path)
{
    return RefusesKeptWork(path) || RefusesUnreadableDocument(path);
}

bool CVarcDoc::RefusesUnreadableDocument(const std::string& given)
{
    const std::string path = DocumentBehindLinks(given);
    if (!FileExists(path) || FileExists(path + CSaveGeneration::kRecordSuffix))
        return false;
    std::vector<std::string> devices;
    const std::string whyNot = WhyNotADocument(path, devices);
    if (!whyNot.empty())
        TellOpenFailed(given, whyNot);
    return !whyNot.empty();
}

UserFile CVarcDoc::ReadDocumentFile(const std::string& path)
{
    // The document holds the installation's catalogue, not its devices'
    // data: a few megabytes even for the largest.
    constexpr UserFile::Limit kDocumentLimit{64u << 20, "a document is a few megabytes at most"};
    return UserFile::Read(path, kDocumentLimit);
}

std::string CVarcDoc::WhyNotADocument(const std::string& path, std::vector<std::string>& devices)
{
    return WhyNotADocument(ReadDocumentFile(path), devices);
}

// Reads the whole file as a document into nothing, so that a file that is
// not one is found out before the open document is given up for it.
std::string CVarcDoc::WhyNotADocument(const UserFile& file, std::vector<std::string>& devices)
{
    constexpr const char* kNotADocument = "It is not a document of this program.";
    if (!file.IsRead())
        return file.Refusal();
    try
    {
        CArchive archive(file.Bytes());
        const int version = ReadFileHeader(archive).version;
        if (version < 1 || version > kFileVersion)
            return kNotADocument;
        CDeviceList catalogue;
        CQvlDataStore::ReadCatalogue(archive, version, catalogue);
        std::string name;
        for (int slot = 0; slot < catalogue.GetDeviceSlotCount(); ++slot)
            if (catalogue.IsSlotUsed(slot) && catalogue.GetNameAt(slot, name) != 0)
                devices.push_back(name);
        return std::string();
    }
    catch (const CArchiveException& failure)
    {
        if (failure.GetCause() == CArchiveException::endOfFile)
            return "The file is cut short.";
        return kNotADocument;
    }
}

void CVarcDoc::CreateDefaultStoreObjects()
{
    EnsureDefaultObject(deviceListEditorName, "[ROUTER_SOURCE_DEFINITIONS_START]\n");
    EnsureDefaultObject(logicalDestListName, "[ROUTER_PRIMARY_OUTPUT_DEFINITION_START]\n");
    EnsureChassisTable();
    jr4Definition.ClearCounts();
}

// An object that holds its default text already is not written again: an
// open of an unchanged installation leaves the store's files as its working
// copy has them, so a kill right after it has nothing to offer back.
void CVarcDoc::EnsureDefaultObject(const std::string& name, const std::string& text)
{
    std::string held;
    if (dataStore.ReadDeviceData(name, held) != 0 && held == text)
        return;
    dataStore.CreateStoreObject(name, logicalSourceListName);
    dataStore.WriteDeviceData(name, text);
}

void CVarcDoc::EnsureChassisTable()
{
    for (const StoreObject& object : StoreObjects(dataStore))
        if (object.name == kChassisObject && !object.type.empty())
            return;
    CBufferMgr buffer;
    buffer.BeginTransfer(kWriteMode);
    controllerModel.WriteChassisTable(buffer);
    buffer.WriteString("\n[JR4_END]\n\n");
    const int length = buffer.GetByteCount();
    buffer.EndTransfer(0);
    buffer.BeginTransfer(kReadMode);
    const std::string text(buffer.GetContiguousCopy(), static_cast<std::size_t>(length));
    buffer.EndTransfer(1);
    dataStore.CreateStoreObject(kChassisObject, logicalSourceListName);
    dataStore.WriteDeviceData(kChassisObject, text);
}

// ---- the lock ---------------------------------------------------------

bool CVarcDoc::AcquireLock(CDocumentLock& lock, const std::string& documentPath)
{
    return lock.Acquire(documentPath, addresses.mountPointAddress, LocalAddresses(), Now());
}

void CVarcDoc::ReleaseLock()
{
    lock_.Release();
}

// ---- settings -----------------------------------------------------------

std::string CVarcDoc::SettingsFilePath()
{
    return ProgramFolder::Path() + "/varc.ini";
}

int CVarcDoc::LoadSettingsFile()
{
    CVarcSettings& settings = TheSettings();
    CSettingsReader::ApplyLoadDefaults(settings);
    SettingsFileValues values{settings, addresses, CConfNameFormatter::GetSmallIcons()};
    const int read = settingsFile_.Read(SettingsFilePath(), values);
    settings = values.settings;
    addresses = values.addresses;
    CConfNameFormatter::SetSmallIcons(values.smallIcons);
    if (read == 1 && settings.tempFileEvents[1].active == "1")
        DeleteTempFiles();
    if (read == 1 && App() != nullptr)
        App()->GetConnectorThread().RefreshPreDefined();
    addresses.broadcastAddress =
        SettleBroadcastAddress(addresses.broadcastAddress, defaultBroadcastAddress, LocalAddresses());
    return read;
}

std::string CVarcDoc::SettleBroadcastAddress(const std::string& current, const std::string& fallback,
                                             const std::vector<std::string>& localAddresses)
{
    if (!current.empty())
        return current;
    if (!fallback.empty())
        return fallback;
    int a = 0;
    int b = 0;
    int c = 0;
    if (localAddresses.size() == 1 && std::sscanf(localAddresses.front().c_str(), "%d.%d.%d", &a, &b, &c) == 3)
        return Format("%i.%i.%i.255", a, b, c);
    return kAllBroadcast;
}

void CVarcDoc::SaveSettings()
{
    WriteSettingsFile();
}

void CVarcDoc::WriteSettingsFile()
{
    const SettingsFileValues values{TheSettings(), addresses, CConfNameFormatter::GetSmallIcons()};
    iniScratch = CSettingsWriter(values).RestoreTieLinesText();
    settingsFile_.Write(SettingsFilePath(), values);
}

void CVarcDoc::ResetPreConfiguredControllers()
{
    CSettingsReader::ResetPreConfiguredControllers(TheSettings());
}

// ---- working copy and backups -------------------------------------------

void CVarcDoc::CopyDataStore(const std::string& source, const std::string& destination, int mode)
{
    folders_.CopyDataStore(source, destination, mode);
}

int CVarcDoc::ResetWorkingCopy(const std::string& folder, int revert)
{
    return folders_.ResetWorkingCopy(folder, revert);
}

std::string CVarcDoc::MakeBackup(int kind, const std::string& folder, int event)
{
    return folders_.MakeBackup(kind, folder, event);
}

void CVarcDoc::BackupOnEvent(int event)
{
    folders_.BackupOnEvent(event);
}

// ---- descriptions and the launch log ------------------------------------

std::string CVarcDoc::DeviceDescriptionsPath() const
{
    return FolderOf(dataStore.GetDirectory()) + "\\varcdatastore\\" + CDeviceDescriptionFile::kFileName;
}

int CVarcDoc::LoadDeviceDescriptions()
{
    std::vector<DevInfo>& rows = TheAppData().deviceDescriptions;
    rows.clear();
    const int key = TheAppData().currentDescription.key;
    const std::string kept = KeptDeviceDescriptionsPath(StoreDirectoryWithSeparator());
    const bool read = (FileExists(kept) && CDeviceDescriptionFile::Read(kept, key, rows)) ||
                      CDeviceDescriptionFile::Read(DeviceDescriptionsPath(), key, rows);
    const std::vector<StoreObject> objects = StoreObjects(dataStore);
    if (read)
        RemoveRowsWithoutObject(rows, objects);
    AddRowsForObjects(rows, objects, TheAppData().currentDescription.key);
    if (!read)
        return 0;
    SaveDeviceDescriptions();
    return 1;
}

void CVarcDoc::SaveDeviceDescriptions()
{
    if (!CDeviceDescriptionBatch::Holds(*this))
        WriteDeviceDescriptions();
}

void CVarcDoc::WriteDeviceDescriptions()
{
    const std::string path = DeviceDescriptionsPath();
    const bool written = CDeviceDescriptionFile::Write(path, TheAppData().deviceDescriptions);
    const int error = errno;
    descriptionsUnwritten_ = !written;
    if (written)
        ForgetKeptDeviceDescriptions(StoreDirectoryWithSeparator());
    else
        ShowMessageBox(
            Format(kDescriptionsUnwritten, ShownPath(path).c_str(), std::generic_category().message(error).c_str()),
            MB_OK | MB_ICONEXCLAMATION);
}

void CVarcDoc::WriteLog(std::string text)
{
    TextFileWriter file;
    if (!file.Open(ProgramFolder::Path() + "/varc.log"))
        return;
    file.Printf("%s[VARC_LOG]\n# ----------------------------\n %2s\n\n", std::string(66, '#').c_str(), text.c_str());
    file.Close();
}

// ---- housekeeping -------------------------------------------------------

CTempFolderCleaner::Outcome CVarcDoc::DeleteTempFiles()
{
    return CTempFolderCleaner::DeleteOldTransferFolders(mountDirectory + "\\" + dataSubdirectory, Now());
}

void CVarcDoc::WriteVersionFile()
{
    const std::string path = WithoutSeparator(dataStore.GetDirectory()) + "\\varcdatastore\\VarcVersion.txt";
    std::tm local{};
    const std::time_t now = Now();
    localtime_r(&now, &local);
    const std::string date =
        TwoDigits(local.tm_mon + 1) + "/" + TwoDigits(local.tm_mday) + "/" + TwoDigits(local.tm_year + 1900);
    TextFileWriter file;
    if (!file.Open(path, TextFileWriter::replace))
    {
        ShowMessageBox(Format("VARC version File failed in: %s", PathOnThisComputer(path).c_str()), MB_OK);
        return;
    }
    file.Printf("%6s\n\nVARC %s\n", date.c_str(), CVarcApp::kVersionText);
    file.Close();
}

int CVarcDoc::LoadCrosspointLists()
{
    LoadSideObject(crosspointLists_, dataStore, kCrosspointObject);
    return 1;
}

void CVarcDoc::SaveCrosspointLists()
{
    // Also without a list: the stored object must lose the lists deleted.
    if (crosspointLists_)
        crosspointLists_->WriteObject(dataStore, kCrosspointObject, kCrosspointType);
}

int CVarcDoc::LoadLayoutCatalogue()
{
    if (!layoutCatalogue_)
        layoutCatalogue_ = std::make_unique<CCfgLayoutEditor>();
    layoutCatalogue_->LoadOrBuild(dataStore);
    return 1;
}

// The labels' fonts and colours go into the program's print table, not
// into the installation: confirming them leaves the document unchanged.
bool CVarcDoc::EditDeviceLabels()
{
    EditLabelArgs labels{LabelPanel::Current()};
    const int result = RunDialog(labels);
    if (result == IDOK)
        return true;
    if (result != IDCANCEL)
        ShowMessageBox("There was a problem opening the edit device labels dialog", MB_OK);
    return false;
}

// A delete the user cancels changes nothing: a controller's hardware
// profile goes only with the controller.
bool CVarcDoc::DeleteDevice(const std::string& name)
{
    if (IsBeingEdited(name))
        return false;
    const std::string model = dataStore.GetDeviceModel(name);
    if (dataStore.DeleteDevice(name) == 0)
        return false;
    if (model == "JR4-REV-02" || model == "JR4-TOV3" || model == "PRE-DEFINED")
    {
        dataStore.DeleteDeviceNoPrompt(kChassisObject);
        CreateDefaultStoreObjects();
    }
    return true;
}

int CVarcDoc::IsNodeIdDuplicated(std::string name, int& nodeId)
{
    const MgrNms* names = App() != nullptr ? App()->GetNmsThread() : nullptr;
    if (names == nullptr || !names->IsConnected())
        return 0;
    CActiveDeviceList list;
    names->CopyNameList(list);
    const int self = list.FindByName(name);
    if (self < 0)
        return 0;
    for (int other = 0; other < list.Count(); ++other)
    {
        if (other != self && list.GetNodeId(other) == list.GetNodeId(self))
        {
            nodeId = list.GetNodeId(other);
            return 1;
        }
    }
    return 0;
}
