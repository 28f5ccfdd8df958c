#pragma once

#include <cstdint>
#include <set>
#include <string>

// What opening a database repaired after an interrupted run: files cut back
// to whole records and matching lengths, chains cut where they ran into
// missing records, and records and objects nothing reaches freed. A fold
// brought up to date is no loss and is not counted.
//
// A kill never takes committed bytes: the entries whose recorded bytes the
// repair could not keep (a chain cut short of the entry's size, an entry
// whose first block is gone, a chain that loops or shares blocks) are
// damage, and their files are copied aside before the repair writes.
struct DSRepairReport
{
    uint32_t partialRecordsCut = 0;
    uint32_t indexRecordsCut = 0; // index records past the end of the block file
    uint32_t blocksCut = 0;       // blocks past the end of the index
    uint32_t chainsCut = 0;
    uint32_t blocksFreed = 0;
    uint32_t entriesFreed = 0;
    uint32_t releasesFinished = 0;
    uint32_t linksDropped = 0;
    std::set<std::string> lostEntries; // names of the entries that lost committed bytes
    std::string keptAside;             // the folder holding the files as the repair found them

    bool Any() const;
    bool Lost() const { return !lostEntries.empty(); }
    // One line naming every count that is not zero.
    std::string Summary(const std::string& database) const;
};
