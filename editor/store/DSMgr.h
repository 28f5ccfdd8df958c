#pragma once

#include "DSObjectRef.h"
#include "DSStoreFile.h"
#include "PluginTable.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <vector>

// The data-store manager: named, typed objects over the record store,
// reached through connections (a name and a process-wide id), changed only
// through the editor plug-in of their type and an ownership protocol.
//
// One recursive lock serialises every call, so that the user interface and
// the worker threads may share a manager. Messages and device-description
// updates that a call causes are issued after the lock is released, never
// while it is held.
class DSObjectSpace;

class DSMgr
{
public:
    // Receives "device `name` needs its description updated" with a flag
    // and a reason; the application object installs it for the program.
    using DescriptionUpdate = std::function<void(const std::string& deviceName, int flag, int reason)>;
    static void SetDescriptionUpdate(DescriptionUpdate update);

    DSMgr() = default;
    ~DSMgr();
    DSMgr(const DSMgr&) = delete;
    DSMgr& operator=(const DSMgr&) = delete;

    void SetRoot(const std::string& folder);
    // Whether a repair at OpenDatabase on this thread is told on stderr (the
    // default); a copy opened only to see what a repair would lose tells its
    // own line. Gives the setting it replaces.
    static bool TellRepairsOnThisThread(bool tell);
    int OpenConnection(const char* name);
    void CloseConnection(int id);
    // Opens the named database, creating it when missing. A database opened
    // here (not already open) is first repaired from what a killed run left
    // in its files and objects, with one line on stderr when anything was.
    bool OpenDatabase(int id, const std::string& name);
    void CloseDatabase(int id);
    // What the last OpenDatabase of the connection repaired, and which
    // objects lost committed data in it (the damage, not what a kill left).
    DSRepairReport LastRepair(int id);
    std::set<std::string> LostObjects(int id);

    bool ListObjects(int id, const char* type, std::vector<DSHandle>& handles);
    bool FindObject(int id, const std::string& name, DSObjectRef& ref);
    bool GetObjectInfo(int id, const DSHandle& handle, DSObjectRef& ref);
    // The committed data in a buffer from HostAllocData, even when empty;
    // the caller frees it with HostFree. A failure gives null and 0.
    bool ReadObjectData(int id, const DSHandle& handle, uint8_t*& buffer, uint32_t& length);
    // The committed data read straight into `data`; empty on a failure.
    bool ReadObjectData(int id, const DSHandle& handle, std::string& data);
    bool AddObject(int id, int mode, const std::string& owner, DSObjectRef& ref);
    bool DeleteObject(int id, int mode, const std::string& owner, const DSHandle& handle);
    bool AddLink(int id, int mode, const std::string& owner, const DSHandle& from, const DSHandle& to);
    bool RemoveLink(int id, int mode, const std::string& owner, const DSHandle& from, const DSHandle& to);
    // 0 taken now, 1 already owned by this owner, 2 owned by another, 3 failure.
    int AcquireOwnership(int id, const DSHandle& handle, const std::string& owner);
    bool ReleaseOwnership(int id, const DSHandle& handle, const std::string& owner, bool commit);
    bool DSUpdateObj(int id, int mode, const std::string& owner, const DSHandle& handle, const uint8_t* data,
                     int32_t length, const std::string& deviceName);
    // Rewrites the type text in the object's header in place; the data and
    // every other header field stay. A failed write puts the old header
    // back. False for an empty type.
    bool ChangeObjectType(int id, const DSHandle& handle, const std::string& type);

private:
    struct DSConnection
    {
        std::string name;
        DSStoreFile store;
        DSDatabase* database = nullptr;
        DSRepairReport repairs;
    };

    // What a call has to tell once the lock is released.
    struct Notices
    {
        std::string message;
        bool describe = false;
        std::string describedDevice;
        int descriptionReason = 0;
    };

    DSConnection* Find(int id);
    bool ReadCommitted(int id, const DSHandle& handle, const std::function<uint8_t*(uint32_t size)>& place);
    static DSRepairReport Repair(DSStoreFile& store, DSDatabase& database);
    bool UpdateLocked(DSConnection& connection, int mode, const std::string& owner, const DSHandle& handle,
                      const uint8_t* data, int32_t length, const std::string& deviceName, Notices& notices);
    static bool ReadIntoHostBuffer(const DSObjectSpace& space, int32_t entry, uint8_t*& buffer, int32_t& length);
    bool Store(DSConnection& connection, int32_t entry, uint8_t* buffer, int32_t length);
    static void Issue(const Notices& notices);
    static int NextConnectionId();

    std::recursive_mutex lock_;
    std::string root_;
    std::map<int, std::unique_ptr<DSConnection>> connections_;
    PluginTable plugins_;
};
