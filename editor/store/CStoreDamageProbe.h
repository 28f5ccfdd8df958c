#pragma once

#include "CQvlDataStore.h"
#include "CStoreDamageNotice.h"
#include "CStoreFolders.h"
#include "DSRepairReport.h"

#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <vector>

// What opening a document's data store would find damaged, found before the
// open gives up the installation that is open: the store's files are copied
// into a temporary folder and opened, and so repaired, there, while the
// store itself stays as it is until the user has chosen. Damage is committed
// data the repair loses and devices of the document the store has no object
// for; what an interrupted run left and the repair mends without a loss is
// none. The copies that probes of killed editors left are removed. A file
// of the store that cannot be read is damage of its own: the
// store is not probed then, and nothing can be kept aside or repaired.
class CStoreDamageProbe
{
public:
    using NameTest = std::function<bool(const std::string&)>;

    // `documentFolder` ends with its separator; `devices` are the names the
    // document's catalogue holds. The store probed is the folder's store, or
    // another store folder of it by name (its working copy).
    CStoreDamageProbe(const std::string& documentFolder, const std::vector<std::string>& devices,
                      const char* storeName = CStoreFolders::kStoreName);
    ~CStoreDamageProbe();
    CStoreDamageProbe(const CStoreDamageProbe&) = delete;
    CStoreDamageProbe& operator=(const CStoreDamageProbe&) = delete;

    bool FoundDamage() const { return !devices_.empty() || !otherObjects_.empty() || !unreadableFiles_.empty(); }
    // The store's files that cannot be read, each with the system's reason.
    const std::vector<std::string>& UnreadableFiles() const { return unreadableFiles_; }
    // The devices that could not be read intact, in name order.
    const std::vector<std::string>& Devices() const { return devices_; }
    // The other objects that lost stored data and are still in the store.
    const std::vector<std::string>& OtherObjects() const { return otherObjects_; }
    // The names of every object the store holds once repaired.
    const std::set<std::string>& StoredObjects() const { return storedObjects_; }

    // Copies the store's files, as found, into a dated folder beside it, as
    // the repair of a damaged store does; the folder's path text, or empty
    // when nothing could be kept.
    std::string KeepOriginalsAside();
    // Removes the folder KeepOriginalsAside made.
    void ForgetOriginals();
    // The store takes the repaired files, so that opening it finds nothing
    // left to repair (a file that cannot be copied leaves its repair to the
    // open).
    void RepairStore() const;

    // Sorts what a repair lost into the catalogued devices that could not be
    // read intact (those without an object included) and the other objects
    // that lost data and are still stored.
    static void Sort(const StoreDamage& damage, const NameTest& catalogued, const NameTest& stored,
                     CStoreDamageNotice::Facts& facts);

private:
    void Probe(const std::vector<std::string>& devices);
    void FindUnreadableFiles(const std::vector<std::string>& devices);
    std::filesystem::path CopyOfStore() const;

    std::string storeFolder_;
    std::filesystem::path copyRoot_;
    std::vector<std::string> devices_;
    std::vector<std::string> otherObjects_;
    std::vector<std::string> unreadableFiles_;
    std::set<std::string> storedObjects_;
    std::string keptAside_;
    DSRepairReport repairs_;
};
