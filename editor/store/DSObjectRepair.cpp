/*
 * Repairs a database's objects in four passes inside one store batch. Survey takes a snapshot of
 * entry names and headers and marks the entries still in use; the later passes work from that
 * snapshot to end broken ownerships, free unmarked object entries and drop links to objects that
 * are gone. A pass that fails stops those after it.
 */
#include "DSObjectRepair.h"

#include <algorithm>

bool DSObjectRepair::Run()
{
    store_.BeginBatch(db_);
    bool repaired = Survey() && FinishReleases() && FreeUnreached() && DropDanglingLinks();
    // EndBatch stands on the left so that the batch is closed even when a pass failed.
    return store_.EndBatch(db_) && repaired;
}

// Reads every entry name and every header; marks what the headers reach.
bool DSObjectRepair::Survey()
{
    std::vector<int32_t> entries;
    if (!store_.ListEntries(db_, entries))
        return false;
    for (int32_t entry : entries)
        if (!store_.GetEntryName(db_, entry, names_[entry]))
            return false;
    for (const auto& [entry, name] : names_)
    {
        uint32_t size = 0;
        DSObjectHeader header;
        if (!DSObjectSpace::IsHeaderEntryName(name) || !store_.GetEntrySize(db_, entry, size) || size == 0)
            continue; // an empty header entry is an AddObject that did not get to write its header
        if (!space_.ReadHeader(entry, header) || header.handle.header != entry)
        {
            unparsed_.insert(entry);
            // Marking the entry, and its data and working entries by name, keeps FreeUnreached
            // from deleting what this header may still name.
            Reach(entry);
            ReachByName(name.substr(0, name.size() - 1));
            continue;
        }
        headers_[entry] = header;
        Reach(entry);
        Reach(header.handle.data);
        if (HasWorkingCopy(header))
            Reach(header.workingEntry);
    }
    return true;
}

void DSObjectRepair::ReachByName(const std::string& objectName)
{
    for (const char* suffix : {"r", "o"})
        Reach(store_.FindEntry(db_, objectName + suffix));
}

bool DSObjectRepair::HasWorkingCopy(const DSObjectHeader& header) const
{
    // The number alone is not enough: the entry must also bear this object's working name, or it
    // belongs to something else.
    auto named = names_.find(header.workingEntry);
    return header.owned != 0 && named != names_.end() &&
           DSDatabase::NameKey(named->second) == DSDatabase::NameKey(header.name + "o");
}

bool DSObjectRepair::FinishReleases()
{
    // The surveyed copy changes along with the stored header, so that a later write in
    // DropDanglingLinks does not bring the ownership back. The pending links go with the lost
    // copy; the committed ones stay.
    for (auto& [entry, header] : headers_)
    {
        if (header.owned == 0 || HasWorkingCopy(header))
            continue;
        ++report_.releasesFinished;
        header.owned = 0;
        header.owner.clear();
        header.workingEntry = -1;
        header.pendingLinks.clear();
        if (!space_.WriteHeader(header))
            return false;
    }
    return true;
}

bool DSObjectRepair::IsObjectEntryName(const std::string& entryName)
{
    // Setting bit 0x20 folds the case: 'M' (0x4D) becomes 'm' (0x6D).
    char last = entryName.empty() ? '\0' : char(entryName.back() | 0x20);
    return entryName.size() > 1 && (last == 'm' || last == 'r' || last == 'o');
}

bool DSObjectRepair::FreeUnreached()
{
    for (const auto& [entry, name] : names_)
    {
        // Entries with other kinds of name stay, even when unreached.
        if (reached_.count(entry) > 0 || !IsObjectEntryName(name))
            continue;
        ++report_.entriesFreed;
        if (!store_.DeleteEntry(db_, entry))
            return false;
    }
    return true;
}

bool DSObjectRepair::DropDanglingLinks()
{
    std::set<std::pair<int32_t, int32_t>> live;
    for (const auto& [entry, header] : headers_)
        live.insert({header.handle.header, header.handle.data});
    auto dangling = [&](const DSHandle& handle)
    {
        // Both numbers must match: a link to 5/6 is dropped when header 5 now belongs to object
        // 5/9. A link to an unparsed header is kept on its header number alone.
        return live.count({handle.header, handle.data}) == 0 && unparsed_.count(handle.header) == 0;
    };
    for (auto& [entry, header] : headers_)
    {
        size_t before = header.links.size() + header.usedBy.size() + header.pendingLinks.size();
        std::erase_if(header.links, dangling);
        std::erase_if(header.usedBy, dangling);
        std::erase_if(header.pendingLinks, dangling);
        size_t dropped = before - (header.links.size() + header.usedBy.size() + header.pendingLinks.size());
        report_.linksDropped += uint32_t(dropped);
        if (dropped > 0 && !space_.WriteHeader(header))
            return false;
    }
    return true;
}
