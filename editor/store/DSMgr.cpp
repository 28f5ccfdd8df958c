/*
 * Serves connections by number: each has a record store of its own and at most one current
 * database, on which object calls run through a DSObjectSpace made for that call. Calls on a
 * connection take lock_ and look up the id, and an unknown id gives a failure, an empty result or
 * no effect. OpenConnection and OpenDatabase come before the object calls. An update reads the
 * stored bytes, lets the plug-in for the object's type rework them and stores the result; messages
 * and description notices it causes go out after lock_ is released.
 */
#include "DSMgr.h"

#include "CurrentEditorName.h"
#include "DSChangeDetector.h"
#include "DSObjectRepair.h"
#include "DSObjectSpace.h"
#include "Format.h"
#include "HostAllocator.h"
#include "MessageBox.h"

#include <climits>
#include <cstdio>
#include <utility>

namespace
{

using Guard = std::lock_guard<std::recursive_mutex>;

// Guards descriptionUpdate, which all managers share, apart from each manager's lock_.
std::mutex descriptionLock;
DSMgr::DescriptionUpdate descriptionUpdate;

thread_local bool tellRepairs = true;

constexpr int kReasonEdited = 2;
constexpr int kReasonSourceDestinationEdited = 3;

} // namespace

void DSMgr::SetDescriptionUpdate(DescriptionUpdate update)
{
    std::lock_guard<std::mutex> guard(descriptionLock);
    descriptionUpdate = std::move(update);
}

DSMgr::~DSMgr()
{
    Guard guard(lock_);
    plugins_.UnloadAll();
    connections_.clear();
}

int DSMgr::NextConnectionId()
{
    // The counter is shared by all managers, hence a lock of its own. Ids start at 0 and go back
    // to 0 after INT_MAX, so they never collide with the -1 that OpenConnection returns on
    // failure.
    static std::mutex counterLock;
    static int counter = 0;
    std::lock_guard<std::mutex> guard(counterLock);
    int id = counter;
    counter = counter == INT_MAX ? 0 : counter + 1;
    return id;
}

// Callers hold lock_; the pointer is good until the connection is erased.
DSMgr::DSConnection* DSMgr::Find(int id)
{
    auto found = connections_.find(id);
    return found != connections_.end() ? found->second.get() : nullptr;
}

void DSMgr::SetRoot(const std::string& folder)
{
    Guard guard(lock_);
    root_ = folder;
}

int DSMgr::OpenConnection(const char* name)
{
    Guard guard(lock_);
    if (name == nullptr)
        return -1;
    // Names are compared without regard to ASCII case: with "Main" open, "MAIN" gets -1. The
    // connection keeps the spelling it was given.
    std::string wanted = DSDatabase::UpperAscii(name);
    for (const auto& [id, connection] : connections_)
        if (DSDatabase::UpperAscii(connection->name) == wanted)
            return -1;
    auto connection = std::make_unique<DSConnection>();
    connection->name = name;
    connection->store.SetRoot(root_.c_str());
    int id = NextConnectionId();
    connections_[id] = std::move(connection);
    return id;
}

void DSMgr::CloseConnection(int id)
{
    Guard guard(lock_);
    connections_.erase(id);
}

bool DSMgr::OpenDatabase(int id, const std::string& name)
{
    Guard guard(lock_);
    DSConnection* connection = Find(id);
    if (connection == nullptr)
        return false;
    DSDatabase* database = connection->store.OpenDatabase(name);
    if (database == nullptr && connection->store.CreateDatabase(name))
        database = connection->store.OpenDatabase(name);
    if (database == nullptr)
        return false;
    connection->repairs = DSRepairReport{};
    // Repair is for a database that nothing else has open: at a higher count it is already in use,
    // and the report stays blank.
    if (database->OpenCount() == 1)
    {
        database->WriteFoldsAtClose();
        connection->repairs = Repair(connection->store, *database);
    }
    // The old database is released after the new one is in hand, so a failed open above leaves the
    // connection on the database it had.
    connection->store.CloseDatabase(connection->database);
    connection->database = database;
    return true;
}

// Finishes what a killed run left in a database just opened: the record
// store has repaired its files, the objects follow. Silent when nothing was
// repaired, one line otherwise.
bool DSMgr::TellRepairsOnThisThread(bool tell)
{
    // Returns the previous setting so that the caller can restore it; the flag is per thread, so
    // other threads keep their own.
    return std::exchange(tellRepairs, tell);
}

DSRepairReport DSMgr::Repair(DSStoreFile& store, DSDatabase& database)
{
    // The record files are repaired before this point; their report is the starting point, and the
    // object repair gets the same report before it is summed up.
    DSRepairReport report = database.Repairs();
    DSObjectRepair(store, &database, report).Run();
    if (tellRepairs && report.Any())
        std::fprintf(stderr, "%s\n", report.Summary(database.Name()).c_str());
    return report;
}

DSRepairReport DSMgr::LastRepair(int id)
{
    Guard guard(lock_);
    DSConnection* connection = Find(id);
    return connection != nullptr ? connection->repairs : DSRepairReport{};
}

std::set<std::string> DSMgr::LostObjects(int id)
{
    std::set<std::string> objects;
    // LastRepair returns a copy, and binding the loop to its member keeps the whole copy alive
    // until the loop ends. It takes the lock itself, so none is needed here.
    for (const std::string& entry : LastRepair(id).lostEntries)
        if (DSObjectRepair::IsObjectEntryName(entry))
            objects.insert(entry.substr(0, entry.size() - 1));
    return objects;
}

void DSMgr::CloseDatabase(int id)
{
    Guard guard(lock_);
    DSConnection* connection = Find(id);
    if (connection == nullptr)
        return;
    connection->store.CloseDatabase(connection->database);
    // The connection stays open without a database; the pointer is cleared because the closed
    // database must not be used again.
    connection->database = nullptr;
}

bool DSMgr::ListObjects(int id, const char* type, std::vector<DSHandle>& handles)
{
    Guard guard(lock_);
    handles.clear();
    DSConnection* connection = Find(id);
    // A null type asks for no filter, while an empty string is passed on as one. `wanted` lives
    // outside the call because a pointer to it is handed over.
    std::string wanted = type != nullptr ? type : "";
    return connection != nullptr && DSObjectSpace(connection->store, connection->database)
                                        .ListObjects(type != nullptr ? &wanted : nullptr, handles);
}

bool DSMgr::FindObject(int id, const std::string& name, DSObjectRef& ref)
{
    Guard guard(lock_);
    DSConnection* connection = Find(id);
    return connection != nullptr && DSObjectSpace(connection->store, connection->database).FindObject(name, ref);
}

bool DSMgr::GetObjectInfo(int id, const DSHandle& handle, DSObjectRef& ref)
{
    Guard guard(lock_);
    DSConnection* connection = Find(id);
    DSObjectHeader header;
    if (connection == nullptr ||
        !DSObjectSpace(connection->store, connection->database).ReadHeader(handle.header, header))
        return false;
    ref = header;
    return true;
}

bool DSMgr::ReadObjectData(int id, const DSHandle& handle, uint8_t*& buffer, uint32_t& length)
{
    buffer = nullptr;
    length = 0;
    uint8_t* read = nullptr;
    uint32_t size = 0;
    const bool whole = ReadCommitted(id, handle,
                                     [&](uint32_t wanted)
                                     {
                                         size = wanted;
                                         read = HostAllocData(wanted);
                                         return read;
                                     });
    // A read that ends without a buffer counts as failure here too. On success the buffer passes
    // to the caller, and until then the outputs stay null and 0.
    if (!whole || read == nullptr)
    {
        HostFree(read);
        return false;
    }
    buffer = read;
    length = size;
    return true;
}

bool DSMgr::ReadObjectData(int id, const DSHandle& handle, std::string& data)
{
    const bool whole = ReadCommitted(id, handle,
                                     [&](uint32_t size)
                                     {
                                         // The bytes are read straight into the string; a failed
                                         // read may have filled it in part, so it is cleared
                                         // below.
                                         data.resize(size);
                                         return reinterpret_cast<uint8_t*>(data.data());
                                     });
    if (!whole)
        data.clear();
    return whole;
}

// The committed data of an object whose header reads, in the room `place`
// gives for its size.
bool DSMgr::ReadCommitted(int id, const DSHandle& handle, const std::function<uint8_t*(uint32_t size)>& place)
{
    // `place` runs with lock_ held.
    Guard guard(lock_);
    DSConnection* connection = Find(id);
    if (connection == nullptr)
        return false;
    DSObjectSpace space(connection->store, connection->database);
    DSObjectHeader header;
    return space.ReadHeader(handle.header, header) && space.ReadWhole(handle.data, place);
}

bool DSMgr::AddObject(int id, int mode, const std::string& owner, DSObjectRef& ref)
{
    Guard guard(lock_);
    DSConnection* connection = Find(id);
    return connection != nullptr && DSObjectSpace(connection->store, connection->database).AddObject(mode, owner, ref);
}

bool DSMgr::ChangeObjectType(int id, const DSHandle& handle, const std::string& type)
{
    Guard guard(lock_);
    DSConnection* connection = Find(id);
    DSObjectHeader header;
    if (connection == nullptr || type.empty())
        return false;
    DSObjectSpace space(connection->store, connection->database);
    if (!space.ReadHeader(handle.header, header))
        return false;
    // The old header is kept so that it can be written back when writing the new one fails; the
    // call reports failure even if that succeeds.
    DSObjectHeader retyped = header;
    retyped.type = type;
    if (space.WriteHeader(retyped))
        return true;
    space.WriteHeader(header);
    return false;
}

bool DSMgr::DeleteObject(int id, int mode, const std::string& owner, const DSHandle& handle)
{
    Guard guard(lock_);
    DSConnection* connection = Find(id);
    return connection != nullptr &&
           DSObjectSpace(connection->store, connection->database).DeleteObject(mode, owner, handle);
}

bool DSMgr::AddLink(int id, int mode, const std::string& owner, const DSHandle& from, const DSHandle& to)
{
    Guard guard(lock_);
    DSConnection* connection = Find(id);
    return connection != nullptr &&
           DSObjectSpace(connection->store, connection->database).AddLink(mode, owner, from, to);
}

bool DSMgr::RemoveLink(int id, int mode, const std::string& owner, const DSHandle& from, const DSHandle& to)
{
    Guard guard(lock_);
    DSConnection* connection = Find(id);
    return connection != nullptr &&
           DSObjectSpace(connection->store, connection->database).RemoveLink(mode, owner, from, to);
}

int DSMgr::AcquireOwnership(int id, const DSHandle& handle, const std::string& owner)
{
    Guard guard(lock_);
    DSConnection* connection = Find(id);
    return connection != nullptr
               ? DSObjectSpace(connection->store, connection->database).AcquireOwnership(handle, owner)
               : 3;
}

bool DSMgr::ReleaseOwnership(int id, const DSHandle& handle, const std::string& owner, bool commit)
{
    Guard guard(lock_);
    DSConnection* connection = Find(id);
    return connection != nullptr &&
           DSObjectSpace(connection->store, connection->database).ReleaseOwnership(handle, owner, commit);
}

bool DSMgr::DSUpdateObj(int id, int mode, const std::string& owner, const DSHandle& handle, const uint8_t* data,
                        int32_t length, const std::string& deviceName)
{
    // Notices are collected under the lock and issued after it is released, because a message box
    // waits for the user and the callback runs outside code; either would hold up other threads.
    Notices notices;
    bool updated = false;
    {
        Guard guard(lock_);
        DSConnection* connection = Find(id);
        updated =
            connection != nullptr && UpdateLocked(*connection, mode, owner, handle, data, length, deviceName, notices);
    }
    Issue(notices);
    return updated;
}

bool DSMgr::UpdateLocked(DSConnection& connection, int mode, const std::string& owner, const DSHandle& handle,
                         const uint8_t* data, int32_t length, const std::string& deviceName, Notices& notices)
{
    DSObjectSpace space(connection.store, connection.database);
    DSObjectHeader header;
    // Null data is allowed with length 0. In mode 0 the caller must own the object; in other modes
    // ownership is not asked for.
    if (owner.empty() || (data == nullptr && length > 0) || !space.ReadHeader(handle.header, header) ||
        (mode == 0 && !header.IsOwnedBy(owner)))
        return false;
    int32_t target = mode == 0 ? header.workingEntry : handle.data;
    int32_t bufferLength = 0;
    uint8_t* buffer = nullptr;
    if (!ReadIntoHostBuffer(space, target, buffer, bufferLength))
        return false;
    if (!plugins_.LoadPlugin(header.type))
    {
        HostFree(buffer);
        notices.message = Format("DSMgr::DSUpdateObj: DLL file not found: %s", header.type.c_str());
        return false;
    }
    // Compared before CallUpdate, which may change or replace the buffer. An empty old or new side
    // does not count as changed here.
    bool changed = bufferLength > 0 && length > 0 &&
                   DSChangeDetector::Changed(buffer, uint32_t(bufferLength), data, uint32_t(length));
    if (!plugins_.CallUpdate(header.type, &buffer, &bufferLength, data, length))
    {
        HostFree(buffer);
        return length == 0; // an empty representation is not stored, and that is no failure
    }
    // Store frees the buffer whether or not it succeeds, so it must not be touched from here on.
    if (!Store(connection, target, buffer, bufferLength))
        return false;
    // bufferLength is now the plug-in's result. Old and new data of the same 40 bytes leave
    // `changed` false, but a result of 44 bytes still asks for a new description.
    if (changed || bufferLength != length)
    {
        notices.describe = true;
        notices.describedDevice = deviceName;
        notices.descriptionReason =
            CurrentEditorName() == "srcdesteditor" ? kReasonSourceDestinationEdited : kReasonEdited;
    }
    return true;
}

// The entry's bytes read straight into a buffer of the host's, which the
// plug-in changes or replaces; null for an empty entry, and nothing kept
// when the entry cannot be read.
bool DSMgr::ReadIntoHostBuffer(const DSObjectSpace& space, int32_t entry, uint8_t*& buffer, int32_t& length)
{
    const bool read = space.ReadWhole(entry,
                                      [&](uint32_t size)
                                      {
                                          length = int32_t(size);
                                          buffer = static_cast<uint8_t*>(HostAlloc(length));
                                          return buffer;
                                      });
    if (read)
        return true;
    // The read can fail after the buffer was allocated, so it is freed and both outputs are reset.
    HostFree(buffer);
    buffer = nullptr;
    length = 0;
    return false;
}

// Writes the plug-in's buffer into the entry and frees it.
bool DSMgr::Store(DSConnection& connection, int32_t entry, uint8_t* buffer, int32_t length)
{
    bool stored = DSObjectSpace(connection.store, connection.database).Replace(entry, buffer, uint32_t(length));
    HostFree(buffer);
    return stored;
}

void DSMgr::Issue(const Notices& notices)
{
    if (!notices.message.empty())
        ShowMessageBox(notices.message, MB_OK);
    if (!notices.describe)
        return;
    DescriptionUpdate update;
    {
        std::lock_guard<std::mutex> guard(descriptionLock);
        // Copied so that the callback runs without descriptionLock, which is not recursive: a
        // callback that calls SetDescriptionUpdate would otherwise deadlock.
        update = descriptionUpdate;
    }
    if (update)
        update(notices.describedDevice, 1, notices.descriptionReason);
}
