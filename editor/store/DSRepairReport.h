#pragma once

#include <cstdint>
#include <string>

// What opening a database repaired after an interrupted run: files cut back
// to whole records and matching lengths, chains cut where they ran into
// missing records, and records and objects nothing reaches freed. A fold
// brought up to date is no loss and is not counted.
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

    bool Any() const;
    // One line naming every count that is not zero.
    std::string Summary(const std::string& database) const;
};
