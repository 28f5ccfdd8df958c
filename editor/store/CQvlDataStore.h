#pragma once

#include "CDeviceList.h"
#include "CGlobalSrcDstEdit.h"
#include "DSMgr.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <list>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <string_view>
#include <vector>

class CArchive;
class CBatchProgress;
class CJR4Editor;

// What the last opening of a store could not read intact: the objects whose
// stored data the repair of a damaged store lost, the catalogued devices
// the store had no object for, and where the damaged files were kept.
struct StoreDamage
{
    std::set<std::string> lostObjects;
    std::set<std::string> missingDevices;
    std::string keptAside;
};

// The data store as the rest of the program sees it: the catalogue of the
// installation's devices, the two edit journals, and one data-store manager
// with one connection and database. Every editor stores and loads a
// device's configuration through it. Store objects are device objects
// (named after the device, typed with the plug-in name of its model), edit
// copies (names ending in "$") and named objects of the document and the
// editors.
//
// The user interface and the workers share it: the document's own lock
// guards the catalogue, the journals and the walks, the manager's lock every
// store call. Neither is held while a dialog, a message box or a window
// notification waits for the GUI thread (dialogs are asked before, failure
// messages shown after, and writes run outside the document's lock).
class CQvlDataStore
{
public:
    CQvlDataStore();
    ~CQvlDataStore();
    CQvlDataStore(const CQvlDataStore&) = delete;
    CQvlDataStore& operator=(const CQvlDataStore&) = delete;

    // The program's data store (the last one constructed), or nullptr.
    static CQvlDataStore* TheDataStore();

    // Store life cycle.
    bool OnNewDocument();
    int OpenStore(const std::string& directory, const std::string& databaseName, int flag);
    int ResetCatalogue();
    // Empties the device catalogue.
    void ResetDeviceList();
    void CloseDatabase();
    void CloseSession();
    void PurgeOrphans();
    std::string GetDirectory() const;
    std::string GetDatabaseName() const;
    // Keeps other threads' store calls out while the store folder is closed,
    // copied and reopened.
    std::unique_lock<std::recursive_mutex> LockStore() const;
    // Copies the catalogue's devices from one store folder to another: mode
    // 0 overwrites, mode 1 asks per device. 1 when every copy worked, else 0
    // after a message naming how many did not.
    int CopyStore(const std::string& sourceDirectory, const std::string& destinationDirectory, int mode);
    int CopyStoreAll(const std::string& sourceDirectory, const std::string& destinationDirectory);
    // The data store's part of the document file; loading reads the second
    // discarded text only for file versions above 3.
    void Serialize(CArchive& archive, int fileVersion);
    // The catalogue part of a document file: the store's names, then the
    // devices' records.
    static void ReadCatalogue(CArchive& archive, int fileVersion, CDeviceList& catalogue);
    // What OpenStore and the catalogue's loading since then found damaged;
    // taking it empties it.
    StoreDamage TakeDamage();

    // Catalogue, by device name.
    int GetDeviceCount() const;
    std::string GetDeviceName(int index) const;
    int GetNextDevice(int index, std::string& name) const;
    // The device whose edit copy the store keeps under the key; empty when
    // no catalogued device has that key.
    std::string DeviceOfEditCopy(const std::string& key) const;
    int FindDevice(const std::string& name) const;
    int IsDeviceActive(const std::string& name);
    int SetDeviceType(const std::string& name, int type);
    int SetDeviceFamily(const std::string& name, int family);
    int GetDeviceType(const std::string& name) const;
    int GetDeviceFamily(const std::string& name) const;
    int GetDeviceAux(const std::string& name) const;
    int GetDeviceId(const std::string& name) const;
    int GetDeviceIpAddress(const std::string& name, std::string& ipAddress) const;
    std::string GetDeviceModel(const std::string& name) const;
    int SetDeviceModel(const std::string& name, const std::string& model);
    int SetDeviceRect(const std::string& name, const DeviceRect& rect);
    int GetDeviceRect(const std::string& name, DeviceRect& rect) const;
    int FindDeviceAtPoint(int x, int y) const;
    // The one selected device of the overview: selecting deselects every
    // other; -1 deselects all. Both rectangles come grown by 10.
    int SelectDeviceAt(int index, DeviceRect& newRect, DeviceRect& oldRect);
    int IsDeviceSelectedAt(int index) const;

    // Store objects.
    // 1 with the object's committed data (empty when it cannot be read);
    // 0 when the store has no such object.
    int ReadDeviceData(const std::string& name, std::string& data);
    // 1 when the data became the object's data; failures are shown. Data
    // that would change nothing is not written.
    int WriteDeviceData(const std::string& name, std::string_view data);
    // Whether writing the data over what is held changes it: a panel's text
    // carries the day it was written, and the same configuration written on
    // another day is no change.
    static bool WriteChanges(std::string_view held, std::string_view data);
    int CreateStoreObject(const std::string& name, const std::string& type);
    int TakeOwnership(const std::string& name);
    int GetNextStoreObject(int start, std::string& name, std::string& type);
    // A second walk of the same kind for the batch update of not-opened
    // devices, so that the two walks do not disturb each other.
    int GetNextStoreObjectForUpdate(int start, std::string& name, std::string& type);
    int ObjectTypeMatches(const std::string& name, const std::string& text);
    int UpdateLogicalListObject(const std::string& fromName, const std::string& toName);
    void ChangeStoredType(const std::string& name, const std::string& model);

    // Devices in catalogue and store.
    int AddDevice(const std::string& name, const std::string& model);
    int AddDeviceByFields(const std::string& name, int type, int family, const std::string& model);
    int AddDeviceRecord(const CQnsData& record);
    int AddDeviceWithModel(const CQnsData& record, const std::string& model);
    void RestoreCatalogueEntry(const std::string& name, const std::string& model, int family, int type);
    int DeleteDevice(const std::string& name);
    int DeleteDeviceNoPrompt(const std::string& name);
    int RemoveFromList(const std::string& name);
    int RemoveDeviceByChoice(const std::string& name, int storeFlag, int choiceCode);

    // Brings the source/destination journal's edits into every open edit
    // copy through the working view's editors, then into every stored panel
    // whose text names a renamed or removed device, through a temporary
    // editor of its model; nothing while the journal is empty. Every panel
    // gets its description marks either way. The program's editors-updating
    // flag is 1 during the second pass.
    void UpdateAllEditors();

    // Journals: 1 sources and destinations, 2 levels.
    void AddEdit(int journal, const edit_message& entry);
    int SetEdit(int journal, int index, const edit_message& entry);
    int GetEdit(int journal, int index, edit_message& entry) const;
    void ClearEdits(int journal);
    int GetEditCount(int journal) const;
    CGlobalSrcDstEdit& SourceDestinationJournal() { return sourceDestinationJournal_; }

    static int GetFileLength(const std::string& path);

    // How many writes have changed what the installation holds (a device's
    // or named object's data, an object made or deleted, a catalogue entry
    // added, removed or changed) since the store was made. A write of what
    // is held already writes nothing and counts not; edit copies are the
    // edit sessions' own and count not either. The document compares it
    // with the count at its last save or open.
    std::uint64_t ChangeCount() const { return changes_.load(); }

private:
    void NoteChange(const std::string& name);
    void RestoreLostObjects();
    struct ObjectWalk
    {
        std::vector<DSHandle> handles;
        std::size_t next = 0;
    };

    // Reads one value of a catalogue record; the absent value when the
    // catalogue has no such device.
    template <typename Read, typename Value>
    Value ReadRecord(const std::string& name, Read read, Value absent) const
    {
        std::lock_guard<std::recursive_mutex> lock(mutex_);
        CQnsData record;
        return catalogue_.GetDeviceData(name, record) ? read(record) : absent;
    }
    int ChangeRecord(const std::string& name, const std::function<void(CQnsData&)>& change);
    int AddToCatalogue(const CQnsData& record);
    int Connection() const;
    std::string UpdateObject(int connection, const std::string& name, std::string_view data);
    bool FindObject(const std::string& name, DSObjectRef& ref) const;
    bool ObjectExists(const std::string& name) const;
    bool CreateObject(const std::string& name, const std::string& type, int kind);
    int RemoveDevice(const std::string& name, bool fromStore);
    int DeleteObjectAsOwner(const DSObjectRef& ref);
    int AskRemovalFromStore(const std::string& name) const;
    int NextObject(ObjectWalk& walk, int start, std::string& name, std::string& type);
    // Whether the panel was read and stored again: a panel whose text names
    // no device that the journal renamed or removed is left as it is.
    bool RefreshStoredDevice(const std::string& name, const std::string& model, CJR4Editor& systemModel);
    bool JournalMayChangePanel(const std::string& name);
    // A QJ panel holds devices by key number: its keys (and its parked
    // edit's) that held a removed device are emptied. False when the journal
    // removed nothing.
    bool EmptyQJKeysOfRemoved(const std::string& name, const std::string& model);
    void UpdateEditorsAndStoredDevices();
    void UpdateOpenEditors();
    void UpdateAllEditorsLoop();
    std::list<edit_message>* Journal(int journal);
    const std::list<edit_message>* Journal(int journal) const;

    mutable std::recursive_mutex mutex_;
    std::string directory_;
    std::list<edit_message> levelJournal_;
    CGlobalSrcDstEdit sourceDestinationJournal_;
    CDeviceList catalogue_;
    std::string databaseName_;
    int connectionId_ = -1;
    StoreDamage damage_;
    mutable DSMgr manager_;
    ObjectWalk browseWalk_;
    ObjectWalk updateWalk_;
    // The batch update's bar in the status bar, while the update runs.
    std::unique_ptr<CBatchProgress> progress_;
    std::atomic<std::uint64_t> changes_{0};
};
