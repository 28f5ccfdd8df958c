/*
 * Keeps devices in two places, a catalogue of records and a store of data objects reached through
 * a manager, and ties the two together by name. Adding a device fills both; removing one takes the
 * record out and, if wanted, the object as well. One recursive mutex guards the shared state, so
 * locked methods can call one another, while the removal questions and the data write take place
 * outside it. Object calls use the connection that OpenStore makes, so it comes first. NoteChange
 * leaves edit copies out when it counts changes.
 */
#include "CQvlDataStore.h"

#include "CArchive.h"
#include "CBatchProgress.h"
#include "CStoreCopier.h"
#include "CVarcEditor.h"
#include "ConfirmDeviceDeleteArgs.h"
#include "DSObjectDeleteConfirmArgs.h"
#include "DeviceObjectType.h"
#include "DialogService.h"
#include "Format.h"
#include "MessageBox.h"
#include "PathMapping.h"

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <iterator>
#include <utility>

namespace
{

// Atomic, so that TheDataStore can read it without the store's mutex. The store constructed last
// takes it over.
std::atomic<CQvlDataStore*> g_dataStore{nullptr};

const char* const kNewDocumentDirectory = "c:\\qvl\\temp\\varcdatastore\\";
const char* const kOwnerName = "Varc";
constexpr int kOwnerMode = 0;
constexpr int kKindCreated = 2;
constexpr int kKindDevice = 3;
// CreateObject cuts a longer object name to this length, whereas AddDeviceByFields refuses a
// device name above its own limit below.
constexpr std::size_t kMaxObjectName = 19;
constexpr std::size_t kMaxDeviceName = 16;
constexpr int kSourceDestinationJournal = 1;
constexpr int kLevelJournal = 2;

bool EqualsIgnoringCase(const std::string& a, const std::string& b)
{
    // Given both ends, std::equal compares the lengths too, so a mere prefix does not match. Only
    // A to Z are folded; other bytes must be the same.
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](char x, char y)
                      {
                          auto lower = [](char c)
                          {
                              return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
                          };
                          return lower(x) == lower(y);
                      });
}

// A catalogue record of a device created without a live identity.
CQnsData NewRecord(const std::string& name, int type, int family, const std::string& model)
{
    CQnsData record;
    record.SetName(name);
    record.SetType(static_cast<int16_t>(type));
    record.SetFamily(static_cast<int16_t>(family));
    record.SetIpAddress("0.0.0.0");
    record.SetModel(model);
    record.SetConfigPort(-1);
    record.SetNodeId(-1);
    return record;
}

// What follows this label on its line is left out when two versions of a device's data are
// compared.
constexpr std::string_view kDateLabel = "FILE_DATE:";

// The label itself stays, so data that gained or lost the line still counts as different.
// "FILE_DATE:1\nA\n" and "FILE_DATE:2\nA\n" both become "FILE_DATE:A\n" and compare as equal.
std::string WithoutWritingDay(std::string_view text)
{
    std::string kept;
    kept.reserve(text.size());
    for (size_t start = 0; start < text.size();)
    {
        const size_t newline = text.find('\n', start);
        // The newline belongs to its line, and a last line without one runs to the end of the
        // text. Either way end lies beyond start, so the loop always moves on.
        const size_t end = newline == std::string_view::npos ? text.size() : newline + 1;
        const std::string_view line = text.substr(start, end - start);
        kept.append(line.starts_with(kDateLabel) ? kDateLabel : line);
        start = end;
    }
    return kept;
}

// The fields of a catalogue record that the document file keeps.
bool SameSavedRecord(const CQnsData& one, const CQnsData& other)
{
    return one.GetName() == other.GetName() && one.GetType() == other.GetType() &&
           one.GetFamily() == other.GetFamily() && one.GetIpAddress() == other.GetIpAddress() &&
           one.GetModel() == other.GetModel() && one.GetConfigPort() == other.GetConfigPort() &&
           one.GetNodeId() == other.GetNodeId();
}

// Walks the list from its beginning, so the cost grows with the index. Callers check the range
// first, because stepping past the end is undefined. As a template it serves both the const and
// the changeable journal.
template <typename List>
auto EntryAt(List& list, int index) -> decltype(list.begin())
{
    return std::next(list.begin(), index);
}

} // namespace

CQvlDataStore::CQvlDataStore()
{
    // Lets the catalogue have a stored object retyped without knowing the manager. The callback
    // captures this, so the store must stay at its address as long as the catalogue may call it.
    catalogue_.SetStoredTypeAligner([this](const std::string& name, const std::string& model)
                                    { ChangeStoredType(name, model); });
    g_dataStore = this;
}

// Clears the global pointer only if it still points here, as a store constructed later may have
// replaced it. On a mismatch the exchange writes the value it found into its first argument, which
// is why that is a local copy.
CQvlDataStore::~CQvlDataStore()
{
    CQvlDataStore* self = this;
    g_dataStore.compare_exchange_strong(self, nullptr);
}

// Null before a store is constructed and after the registered one is destroyed.
CQvlDataStore* CQvlDataStore::TheDataStore()
{
    return g_dataStore.load();
}

// ---- store life cycle -------------------------------------------------

bool CQvlDataStore::OnNewDocument()
{
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    directory_ = kNewDocumentDirectory;
    manager_.SetRoot(directory_);
    catalogue_.OnNewDocument();
    return true;
}

// The result speaks of the connection alone: a database that fails to open does not change it. The
// last parameter is not used.
int CQvlDataStore::OpenStore(const std::string& directory, const std::string& databaseName, int)
{
    {
        std::lock_guard<std::recursive_mutex> lock(mutex_);
        directory_ = directory;
        databaseName_ = databaseName;
        // The earlier connection is closed before the manager's root moves to the new directory.
        if (connectionId_ >= 0)
            manager_.CloseConnection(connectionId_);
        manager_.SetRoot(directory_);
        connectionId_ = manager_.OpenConnection(kOwnerName);
    }
    const int connection = Connection();
    if (connection >= 0 && manager_.OpenDatabase(connection, databaseName))
        PurgeOrphans();
    PurgeOrphans();
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    // Replaces any earlier report. RestoreLostObjects later adds the devices that it finds without
    // an object, and TakeDamage hands the whole over.
    damage_ = StoreDamage{manager_.LostObjects(connection), {}, manager_.LastRepair(connection).keptAside};
    return connection;
}

int CQvlDataStore::ResetCatalogue()
{
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    catalogue_.OnNewDocument();
    return 1;
}

void CQvlDataStore::ResetDeviceList()
{
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    catalogue_.ResetAll();
}

void CQvlDataStore::CloseDatabase()
{
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    manager_.CloseDatabase(connectionId_);
}

void CQvlDataStore::CloseSession()
{
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    manager_.CloseConnection(connectionId_);
    // -1 stands for no connection, so the next OpenStore has nothing to close.
    connectionId_ = -1;
}

// Edit copies left by an earlier run (a crash while an editor held one)
// leave the store and the catalogue without a question.
void CQvlDataStore::PurgeOrphans()
{
    // The names are collected first and deleted after the walk, so that no deletion disturbs the
    // handles being walked and DeleteDevice runs outside this lock.
    std::vector<std::string> editCopies;
    {
        std::lock_guard<std::recursive_mutex> lock(mutex_);
        std::vector<DSHandle> handles;
        manager_.ListObjects(connectionId_, nullptr, handles);
        for (const DSHandle& handle : handles)
        {
            DSObjectRef ref;
            if (manager_.GetObjectInfo(connectionId_, handle, ref) && CVarcEditor::IsStoreKey(ref.name))
                editCopies.push_back(ref.name);
        }
    }
    // AskRemovalFromStore answers IDOK for an edit copy's key without opening a dialog, so the
    // object goes from the store too.
    for (const std::string& name : editCopies)
        DeleteDevice(name);
}

std::string CQvlDataStore::GetDirectory() const
{
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    return directory_;
}

std::string CQvlDataStore::GetDatabaseName() const
{
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    return databaseName_;
}

// The lock passes to the caller, who can keep other threads out over several calls. The mutex is
// recursive, so the same thread may still call the methods here meanwhile. A dialog opened while
// it is held keeps the other threads waiting.
std::unique_lock<std::recursive_mutex> CQvlDataStore::LockStore() const
{
    return std::unique_lock<std::recursive_mutex>(mutex_);
}

// Only the names are gathered under the lock; the copying and the message run without it. A device
// added in the meantime is therefore not copied. Gives 1 when nothing failed, else shows the
// number of failures and gives 0.
int CQvlDataStore::CopyStore(const std::string& sourceDirectory, const std::string& destinationDirectory, int mode)
{
    std::vector<std::string> names;
    {
        std::lock_guard<std::recursive_mutex> lock(mutex_);
        for (int index = 0; index < catalogue_.GetDeviceSlotCount(); ++index)
        {
            std::string name;
            if (catalogue_.IsSlotUsed(index) && catalogue_.GetNameAt(index, name))
                names.push_back(name);
        }
    }
    const int failures = CStoreCopier(sourceDirectory, destinationDirectory).Copy(names, mode);
    if (failures == 0)
        return 1;
    ShowMessageBox(Format("%d device(s) could not be copied.", failures), MB_OK);
    return 0;
}

int CQvlDataStore::CopyStoreAll(const std::string& sourceDirectory, const std::string& destinationDirectory)
{
    return CopyStore(sourceDirectory, destinationDirectory, 0);
}

// Storing writes the database name, the directory and then the catalogue. ReadCatalogue has to
// take them in the same order.
void CQvlDataStore::Serialize(CArchive& archive, int fileVersion)
{
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    if (archive.IsStoring())
    {
        archive.WriteString(databaseName_);
        archive.WriteString(directory_);
        catalogue_.Serialize(archive);
    }
    else
        ReadCatalogue(archive, fileVersion, catalogue_);
    // Runs after storing as well as after loading, so both look for catalogued devices that have
    // no object.
    RestoreLostObjects();
}

void CQvlDataStore::ReadCatalogue(CArchive& archive, int fileVersion, CDeviceList& catalogue)
{
    // The saved texts are read only to get past them: the store stays where OpenStore or
    // OnNewDocument put it. File versions up to 3 have one text here, later ones two.
    archive.ReadString();
    if (fileVersion > 3)
        archive.ReadString();
    catalogue.Serialize(archive);
}

void CQvlDataStore::RestoreLostObjects()
{
    // Every catalogued device gets its store object back when it lost it.
    for (int index = 0; index < catalogue_.GetDeviceSlotCount(); ++index)
    {
        std::string name;
        CQnsData record;
        if (catalogue_.GetNameAt(index, name) && !ObjectExists(name) && catalogue_.GetDeviceData(name, record))
        {
            // Noted before the repair, since afterwards the object exists and the loss can no
            // longer be seen.
            damage_.missingDevices.insert(name);
            // The record is in the catalogue already, so the call serves to create the object. It
            // gets its type from the record, and no earlier data is put back.
            AddDeviceRecord(record);
        }
    }
}

StoreDamage CQvlDataStore::TakeDamage()
{
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    // An empty report takes the place of the one handed over, so a second call does not tell of
    // the same damage again.
    return std::exchange(damage_, StoreDamage{});
}

// ---- catalogue ----------------------------------------------------------

int CQvlDataStore::GetDeviceCount() const
{
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    return catalogue_.GetUsedCount();
}

std::string CQvlDataStore::GetDeviceName(int index) const
{
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    std::string name;
    catalogue_.GetNameAt(index, name);
    return name;
}

// Start with -1 and then pass the index returned last: the search begins one slot after it and
// skips slots that give no name. With names in slots 0 and 2 the calls return 0, 2 and -1. A start
// below -1 counts as -1.
int CQvlDataStore::GetNextDevice(int index, std::string& name) const
{
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    for (int next = std::max(index + 1, 0); next < catalogue_.GetDeviceSlotCount(); ++next)
    {
        if (catalogue_.GetNameAt(next, name))
            return next;
    }
    return -1;
}

// The key cuts or pads the device's name, so the device is found by making
// each catalogued name's key; an edit is parked rarely, when its tab is
// left.
std::string CQvlDataStore::DeviceOfEditCopy(const std::string& key) const
{
    std::string name;
    for (int index = GetNextDevice(-1, name); index >= 0; index = GetNextDevice(index, name))
    {
        // An edit copy can be catalogued itself, but it is not the device that is looked for.
        if (CVarcEditor::IsStoreKey(name))
            continue;
        // MakeStoreKey changes its argument, so it gets a copy and name stays whole for the
        // result.
        std::string nameKey = name;
        CVarcEditor::MakeStoreKey(nameKey);
        // When two names are cut to the same key, the one in the lower slot is returned.
        if (nameKey == key)
            return name;
    }
    return std::string();
}

int CQvlDataStore::FindDevice(const std::string& name) const
{
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    return catalogue_.FindIndexByName(name);
}

int CQvlDataStore::IsDeviceActive(const std::string& name)
{
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    return catalogue_.RefreshDevice(name);
}

int CQvlDataStore::SetDeviceType(const std::string& name, int type)
{
    // The record takes 16 bits, as it does for the family, so a value must lie between -32768 and
    // 32767 to come back unchanged.
    return ChangeRecord(name, [type](CQnsData& record) { record.SetType(static_cast<int16_t>(type)); });
}

int CQvlDataStore::SetDeviceFamily(const std::string& name, int family)
{
    return ChangeRecord(name, [family](CQnsData& record) { record.SetFamily(static_cast<int16_t>(family)); });
}

int CQvlDataStore::SetDeviceModel(const std::string& name, const std::string& model)
{
    return ChangeRecord(name, [&model](CQnsData& record) { record.SetModel(model); });
}

int CQvlDataStore::GetDeviceType(const std::string& name) const
{
    return ReadRecord(
        name, [](const CQnsData& record) { return int(record.GetType()); }, 0);
}

int CQvlDataStore::GetDeviceFamily(const std::string& name) const
{
    return ReadRecord(
        name, [](const CQnsData& record) { return int(record.GetFamily()); }, 0);
}

int CQvlDataStore::GetDeviceAux(const std::string& name) const
{
    return ReadRecord(
        name, [](const CQnsData& record) { return record.GetConfigPort(); }, 0);
}

int CQvlDataStore::GetDeviceId(const std::string& name) const
{
    return ReadRecord(
        name, [](const CQnsData& record) { return record.GetNodeId(); }, 0);
}

// When the device is not catalogued the result is 0 and ipAddress keeps what the caller had in it.
int CQvlDataStore::GetDeviceIpAddress(const std::string& name, std::string& ipAddress) const
{
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    CQnsData record;
    if (!catalogue_.GetDeviceData(name, record))
        return 0;
    ipAddress = record.GetIpAddress();
    return 1;
}

std::string CQvlDataStore::GetDeviceModel(const std::string& name) const
{
    return ReadRecord(
        name, [](const CQnsData& record) { return record.GetModel(); }, std::string());
}

int CQvlDataStore::SetDeviceRect(const std::string& name, const DeviceRect& rect)
{
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    return catalogue_.SetDeviceRect(name, rect);
}

int CQvlDataStore::GetDeviceRect(const std::string& name, DeviceRect& rect) const
{
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    return catalogue_.GetDeviceRect(name, rect);
}

// Where rectangles overlap, the lowest slot that contains the point wins; -1 means that none does.
int CQvlDataStore::FindDeviceAtPoint(int x, int y) const
{
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    for (int index = 0; index < catalogue_.GetDeviceSlotCount(); ++index)
    {
        std::string name;
        DeviceRect rect;
        if (catalogue_.GetNameAt(index, name) && catalogue_.GetDeviceRect(name, rect) && rect.Contains(x, y))
            return index;
    }
    return -1;
}

// ---- store objects -------------------------------------------------------

bool CQvlDataStore::WriteChanges(std::string_view held, std::string_view data)
{
    // The plain comparison comes first and spares the two filtered copies when the texts are
    // equal.
    return held != data && WithoutWritingDay(held) != WithoutWritingDay(data);
}

// The result 0 means that the store has no such object, and data then keeps its old content.
int CQvlDataStore::ReadDeviceData(const std::string& name, std::string& data)
{
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    DSObjectRef ref;
    if (!FindObject(name, ref))
        return 0;
    manager_.ReadObjectData(connectionId_, ref.handle, data);
    return 1;
}

// A failed write is shown: the caller's work would otherwise be lost
// without a word.
int CQvlDataStore::WriteDeviceData(const std::string& name, std::string_view data)
{
    // The update may show a message or notify a window: the catalogue's
    // lock stays free meanwhile; the manager serialises its own calls.
    const int connection = Connection();
    const std::string failure = UpdateObject(connection, name, data);
    if (failure.empty())
        return 1;
    ShowMessageBox(failure);
    return 0;
}

// The failure message of a write, or an empty text when the data became
// the object's data.
std::string CQvlDataStore::UpdateObject(int connection, const std::string& name, std::string_view data)
{
    // The steps build on one another: find the object, compare its data, own it, update it,
    // release it. Each failure ends the write with a message of its own, which WriteDeviceData
    // shows.
    DSObjectRef ref;
    if (!manager_.FindObject(connection, name, ref))
        return Format("Failed to find device %s in data store for data update.", name.c_str());
    // A look at a device writes back what it read: the store stays as it is.
    if (std::string held; manager_.ReadObjectData(connection, ref.handle, held) && !WriteChanges(held, data))
        return "";
    // Only an answer above 1 is a refusal; 0 and 1 let the write go on.
    if (manager_.AcquireOwnership(connection, ref.handle, kOwnerName) > 1)
        return Format("While trying to save data for device %s, could not get ownership for update", name.c_str());
    const auto* bytes = reinterpret_cast<const uint8_t*>(data.data());
    if (!manager_.DSUpdateObj(connection, kOwnerMode, kOwnerName, ref.handle, bytes, static_cast<int32_t>(data.size()),
                              name) ||
        !manager_.ReleaseOwnership(connection, ref.handle, kOwnerName, true))
        return Format("Write to data store failed for device %s", name.c_str());
    // Reached only when the update and the release both succeeded, so a failed write or one with
    // nothing new is not counted.
    NoteChange(name);
    return "";
}

// Hands out a copy of the number, so that a call to the manager can go on after the lock is free.
int CQvlDataStore::Connection() const
{
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    return connectionId_;
}

int CQvlDataStore::CreateStoreObject(const std::string& name, const std::string& type)
{
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    // Only the store gets the object: no catalogue record is made for it.
    return CreateObject(name, type, kKindCreated) ? 1 : 0;
}

// The ownership is kept on return, unlike in UpdateLogicalListObject, which releases what it
// acquires.
int CQvlDataStore::TakeOwnership(const std::string& name)
{
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    DSObjectRef ref;
    if (!FindObject(name, ref))
        return 0;
    manager_.AcquireOwnership(connectionId_, ref.handle, kOwnerName);
    return 1;
}

// Pass -1 to begin with a fresh list. Any other start value just continues from the position kept
// in the walk. Browsing and updating have a walk each, so one can run in the middle of the other.
int CQvlDataStore::GetNextStoreObject(int start, std::string& name, std::string& type)
{
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    return NextObject(browseWalk_, start, name, type);
}

int CQvlDataStore::GetNextStoreObjectForUpdate(int start, std::string& name, std::string& type)
{
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    return NextObject(updateWalk_, start, name, type);
}

int CQvlDataStore::ObjectTypeMatches(const std::string& name, const std::string& text)
{
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    DSObjectRef ref;
    if (!FindObject(name, ref))
        return 0;
    // The text may be the stored type itself or a model whose plug-in name is the stored type.
    return EqualsIgnoringCase(ref.type, text) || EqualsIgnoringCase(ref.type, CVarcEditor::ModelToPluginName(text)) ? 1
                                                                                                                    : 0;
}

// A links to B, and B's used-by list holds A.
int CQvlDataStore::UpdateLogicalListObject(const std::string& fromName, const std::string& toName)
{
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    DSObjectRef from;
    DSObjectRef to;
    if (!FindObject(fromName, from) || !FindObject(toName, to))
        return 0;
    // Both objects are owned before the link is touched, because it shows in both of them.
    manager_.AcquireOwnership(connectionId_, from.handle, kOwnerName);
    manager_.AcquireOwnership(connectionId_, to.handle, kOwnerName);
    // The answer is ignored on purpose of order: a pair that was not linked yet goes on to AddLink
    // all the same, and that call alone decides the result.
    manager_.RemoveLink(connectionId_, kOwnerMode, kOwnerName, from.handle, to.handle);
    const bool linked = manager_.AddLink(connectionId_, kOwnerMode, kOwnerName, from.handle, to.handle);
    manager_.ReleaseOwnership(connectionId_, from.handle, kOwnerName, true);
    manager_.ReleaseOwnership(connectionId_, to.handle, kOwnerName, true);
    NoteChange(fromName);
    return linked ? 1 : 0;
}

// The type text in the object's header is rewritten in place: the data
// never leaves the store, so a failure keeps the old object whole. A model
// without a store type leaves the object as it is.
void CQvlDataStore::ChangeStoredType(const std::string& name, const std::string& model)
{
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    DSObjectRef ref;
    const std::string type = CVarcEditor::ModelToPluginName(model);
    // An object that already has the type is left at once, so no change is counted for it.
    if (type.empty() || !FindObject(name, ref) || ref.type.substr(0, kMaxObjectName) == type)
        return;
    if (manager_.ChangeObjectType(connectionId_, ref.handle, type))
        NoteChange(name);
}

// ---- devices in catalogue and store ----------------------------------------

int CQvlDataStore::AddDevice(const std::string& name, const std::string& model)
{
    return AddDeviceRecord(NewRecord(name, 0, 0, model));
}

int CQvlDataStore::AddDeviceByFields(const std::string& name, int type, int family, const std::string& model)
{
    // Checked before catalogue or store is touched: a name of 16 characters passes, one of 17
    // gives 0.
    if (name.size() > kMaxDeviceName)
        return 0;
    return AddDeviceRecord(NewRecord(name, type, family, model));
}

// Gives the catalogue's answer, 1 for a new record and 2 for a name it had already. The answer is
// also 2 when the record went in but its store object could not be created.
int CQvlDataStore::AddDeviceRecord(const CQnsData& record)
{
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    int result = catalogue_.AddDevice(record);
    const std::string& name = record.GetName();
    if (result == 1)
        NoteChange(name);
    // An object that is there already is kept, so a device taken off the list alone finds its data
    // again when it is added back.
    if (!ObjectExists(name) && !CreateObject(name, DeviceObjectType::Of(record), kKindDevice))
        result = 2;
    return result;
}

// A new object gets the model's type, and the record is catalogued as given. If none can be
// created because the name has one already, that object stays and the record is catalogued with
// the given model instead. With no object either way the result is 0 and the catalogue is left
// alone.
int CQvlDataStore::AddDeviceWithModel(const CQnsData& record, const std::string& model)
{
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    const std::string& name = record.GetName();
    if (CreateObject(name, CVarcEditor::ModelToPluginName(model), kKindCreated))
        return AddToCatalogue(record);
    if (!ObjectExists(name))
        return 0;
    CQnsData withModel;
    withModel.CopyFrom(record);
    withModel.SetModel(model);
    return AddToCatalogue(withModel);
}

// Does nothing unless the store has the object and the catalogue lacks its record. Mind the order
// of the numbers: family comes before type here, but type before family in NewRecord.
void CQvlDataStore::RestoreCatalogueEntry(const std::string& name, const std::string& model, int family, int type)
{
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    if (catalogue_.FindIndexByName(name) < 0 && ObjectExists(name))
        AddToCatalogue(NewRecord(name, type, family, model));
}

// The question is asked before RemoveDevice takes the lock, so other threads are not held up by an
// open dialog. Cancelling gives 0 and leaves both places as they were.
int CQvlDataStore::DeleteDevice(const std::string& name)
{
    const int removal = AskRemovalFromStore(name);
    if (removal == IDCANCEL)
        return 0;
    return RemoveDevice(name, removal == IDOK);
}

int CQvlDataStore::DeleteDeviceNoPrompt(const std::string& name)
{
    return RemoveDevice(name, true);
}

int CQvlDataStore::RemoveFromList(const std::string& name)
{
    return RemoveDevice(name, false);
}

// For callers that already have the user's answer: choiceCode can cancel, and storeFlag says
// whether the object goes too. The key of an edit copy overrides both, so even a cancel removes it
// from catalogue and store.
int CQvlDataStore::RemoveDeviceByChoice(const std::string& name, int storeFlag, int choiceCode)
{
    if (CVarcEditor::IsStoreKey(name))
    {
        storeFlag = 1;
        choiceCode = IDOK;
    }
    if (choiceCode == IDCANCEL)
        return 0;
    return RemoveDevice(name, storeFlag != 0);
}

// ---- journals ------------------------------------------------------------

void CQvlDataStore::AddEdit(int journal, const edit_message& entry)
{
    // An entry for an unknown journal number is dropped without a sign.
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    if (std::list<edit_message>* entries = Journal(journal))
        entries->push_back(entry);
}

int CQvlDataStore::SetEdit(int journal, int index, const edit_message& entry)
{
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    std::list<edit_message>* entries = Journal(journal);
    // The check guards EntryAt. It also means that an entry can be replaced here but not appended:
    // with 3 entries, index 2 is the last one taken.
    if (entries == nullptr || index < 0 || index >= static_cast<int>(entries->size()))
        return 0;
    *EntryAt(*entries, index) = entry;
    return 1;
}

int CQvlDataStore::GetEdit(int journal, int index, edit_message& entry) const
{
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    const std::list<edit_message>* entries = Journal(journal);
    if (entries == nullptr || index < 0 || index >= static_cast<int>(entries->size()))
        return 0;
    entry = *EntryAt(*entries, index);
    return 1;
}

void CQvlDataStore::ClearEdits(int journal)
{
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    if (std::list<edit_message>* entries = Journal(journal))
        entries->clear();
}

int CQvlDataStore::GetEditCount(int journal) const
{
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    const std::list<edit_message>* entries = Journal(journal);
    // -1 tells an unknown journal from an empty one, which gives 0.
    return entries == nullptr ? -1 : static_cast<int>(entries->size());
}

// The error_code overload keeps a missing file from throwing; such a file gives 0, just as an
// empty one does.
int CQvlDataStore::GetFileLength(const std::string& path)
{
    std::error_code error;
    const auto size = std::filesystem::file_size(ResolvePath(path), error);
    return error ? 0 : static_cast<int>(size);
}

// ---- helpers ---------------------------------------------------------------

int CQvlDataStore::ChangeRecord(const std::string& name, const std::function<void(CQnsData&)>& change)
{
    // Held from reading the record to writing it back, so that no change by another thread is lost
    // in between. The change function runs under the lock as well and has to be brief.
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    CQnsData record;
    if (!catalogue_.GetDeviceData(name, record))
        return 0;
    // Keeps the record as it was, so that setting a value it already has, such as type 5 on a
    // device of type 5, is not counted as a change.
    CQnsData held;
    held.CopyFrom(record);
    change(record);
    const int set = catalogue_.SetDeviceData(name, record);
    if (set != 0 && !SameSavedRecord(held, record))
        NoteChange(name);
    return set;
}

// 1 when added (2 when the name was catalogued already, as the catalogue
// says), 0 when the catalogue could not take it.
int CQvlDataStore::AddToCatalogue(const CQnsData& record)
{
    const int added = catalogue_.AddDevice(record);
    if (added == 1)
        NoteChange(record.GetName());
    return added != 0 ? 1 : 0;
}

// Edit copies are left out, so creating, writing or removing one does not make the document look
// changed.
void CQvlDataStore::NoteChange(const std::string& name)
{
    if (!CVarcEditor::IsStoreKey(name))
        ++changes_;
}

// Reads the connection directly, so the caller must hold the lock, as it must for ObjectExists and
// CreateObject.
bool CQvlDataStore::FindObject(const std::string& name, DSObjectRef& ref) const
{
    return manager_.FindObject(connectionId_, name, ref);
}

bool CQvlDataStore::ObjectExists(const std::string& name) const
{
    DSObjectRef ref;
    return FindObject(name, ref);
}

bool CQvlDataStore::CreateObject(const std::string& name, const std::string& type, int kind)
{
    DSObjectRef ref;
    ref.kind = kind;
    ref.type = type;
    // The store knows the object by the cut name, and the change is noted under that name too.
    ref.name = name.substr(0, kMaxObjectName);
    if (!manager_.AddObject(connectionId_, kOwnerMode, kOwnerName, ref))
        return false;
    NoteChange(ref.name);
    return true;
}

// The device leaves the catalogue; 2 when the store has no object of that
// name, else 1, or the delete's result when the object goes too.
int CQvlDataStore::RemoveDevice(const std::string& name, bool fromStore)
{
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    // The catalogue comes first, so a device whose object is already gone still leaves the list.
    if (catalogue_.RemoveDevice(name) != 0)
        NoteChange(name);
    DSObjectRef ref;
    if (!FindObject(name, ref))
        return 2;
    return fromStore ? DeleteObjectAsOwner(ref) : 1;
}

// The caller holds the lock and has just found the object, so the handle is current. The result is
// 0 when the manager does not delete it.
int CQvlDataStore::DeleteObjectAsOwner(const DSObjectRef& ref)
{
    manager_.AcquireOwnership(connectionId_, ref.handle, kOwnerName);
    if (!manager_.DeleteObject(connectionId_, kOwnerMode, kOwnerName, ref.handle))
        return 0;
    NoteChange(ref.name);
    return 1;
}

// IDOK: the store object goes too; IDCANCEL: nothing is removed; any other
// answer keeps the store object. Asked without holding the store's lock.
int CQvlDataStore::AskRemovalFromStore(const std::string& name) const
{
    if (CVarcEditor::IsStoreKey(name))
        return IDOK;
    // FindDevice gives its lock back before the dialog opens. A catalogued device gets a question
    // with its name, any other name the general confirmation.
    if (FindDevice(name) >= 0)
    {
        const std::string prompt =
            "Would you like to remove the object: " + name + " from the permanent data store also?";
        DSObjectDeleteConfirmArgs question{prompt};
        return RunDialog(question);
    }
    ConfirmDeviceDeleteArgs confirmation;
    return RunDialog(confirmation);
}

// Gives 1 with the name and type of the next object, 0 when its information could not be read, and
// -1 at the end. A 0 is therefore no reason to stop: the objects after it are still to come.
int CQvlDataStore::NextObject(ObjectWalk& walk, int start, std::string& name, std::string& type)
{
    if (start == -1)
    {
        // The handles are a snapshot: an object added later is not visited until a walk starts
        // again with -1.
        walk = ObjectWalk{};
        manager_.ListObjects(connectionId_, nullptr, walk.handles);
    }
    if (walk.next >= walk.handles.size())
        return -1;
    DSObjectRef ref;
    // The position moves on before the outcome is known, so an object that cannot be read is
    // passed over rather than tried again for ever.
    if (!manager_.GetObjectInfo(connectionId_, walk.handles[walk.next++], ref))
        return 0;
    name = ref.name;
    type = ref.type;
    return 1;
}

// Null for any number but the two known ones, which callers must check. The pointer leads into the
// store's own list, so the lock has to be held as long as it is used.
std::list<edit_message>* CQvlDataStore::Journal(int journal)
{
    if (journal == kSourceDestinationJournal)
        return &sourceDestinationJournal_.Entries();
    if (journal == kLevelJournal)
        return &levelJournal_;
    return nullptr;
}

// Serves the const readers GetEdit and GetEditCount. It must map the numbers as the other overload
// does, or entries would be written to one journal and read from another.
const std::list<edit_message>* CQvlDataStore::Journal(int journal) const
{
    if (journal == kSourceDestinationJournal)
        return &sourceDestinationJournal_.Entries();
    if (journal == kLevelJournal)
        return &levelJournal_;
    return nullptr;
}

// The index is a catalogue slot, as GetNextDevice and FindDeviceAtPoint return it, and not a
// position among the used devices.
int CQvlDataStore::SelectDeviceAt(int index, DeviceRect& newRect, DeviceRect& oldRect)
{
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    return catalogue_.SelectDeviceAt(index, newRect, oldRect);
}

int CQvlDataStore::IsDeviceSelectedAt(int index) const
{
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    return catalogue_.IsSelectedAt(index);
}
