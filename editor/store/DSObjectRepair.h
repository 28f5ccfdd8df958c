#pragma once

#include "DSObjectSpace.h"
#include "DSRepairReport.h"

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

// Brings the objects of a database back to a consistent state after a
// process was killed inside an object operation: a header entry that never
// got its header (an interrupted AddObject) and data or working entries no
// header names (interrupted creates, deletes, acquires and releases) are
// freed, links to objects whose delete was interrupted are dropped, and a
// header naming a working copy that is gone, as earlier versions could leave
// it, ends its ownership. A header that cannot be parsed, or names another
// entry as its own, is left alone with the entries of its name. Nothing
// changes in a consistent database.
class DSObjectRepair
{
public:
    DSObjectRepair(DSStoreFile& store, DSDatabase* database, DSRepairReport& report)
        : store_(store), db_(database), space_(store, database), report_(report)
    {
    }

    bool Run();
    // True for the name of an object's header, data or working entry.
    static bool IsObjectEntryName(const std::string& entryName);

private:
    bool Survey();
    void Reach(int32_t entry) { reached_.insert(entry); }
    void ReachByName(const std::string& objectName);
    bool HasWorkingCopy(const DSObjectHeader& header) const;
    bool FinishReleases();
    bool FreeUnreached();
    bool DropDanglingLinks();

    DSStoreFile& store_;
    DSDatabase* db_;
    DSObjectSpace space_;
    DSRepairReport& report_;
    std::map<int32_t, std::string> names_;
    std::map<int32_t, DSObjectHeader> headers_;
    std::set<int32_t> reached_;
    std::set<int32_t> unparsed_;
};
