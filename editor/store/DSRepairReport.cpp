/*
 * Turns the counters a repair filled in into a yes-or-no answer and one line of text.
 */
#include "DSRepairReport.h"

#include "Format.h"
#include "PathMapping.h"

#include <utility>

bool DSRepairReport::Any() const
{
    return partialRecordsCut + indexRecordsCut + blocksCut + chainsCut + blocksFreed + entriesFreed + releasesFinished +
                   linksDropped >
               0 ||
           Lost();
}

// The wording depends on Lost(). For database "main" with partialRecordsCut 1 and linksDropped 2
// the line is: Record store main repaired after an interrupted run: partial records cut 1, links
// to deleted objects dropped 2.
std::string DSRepairReport::Summary(const std::string& database) const
{
    const std::pair<uint32_t, const char*> items[] = {
        {partialRecordsCut, "partial records cut"},
        {indexRecordsCut, "index records past the block file cut"},
        {blocksCut, "blocks past the index cut"},
        {chainsCut, "chains cut back to their entries"},
        {blocksFreed, "unreachable blocks freed"},
        {entriesFreed, "unreachable entries freed"},
        {releasesFinished, "interrupted releases finished"},
        {linksDropped, "links to deleted objects dropped"},
        {uint32_t(lostEntries.size()), "entries that lost committed data"},
    };
    std::string line =
        Format("Record store %s repaired after %s", database.c_str(), Lost() ? "damage" : "an interrupted run");
    // The colon goes before the first item printed and a comma before later ones; with every count
    // zero neither appears.
    const char* separator = ": ";
    for (const auto& [count, what] : items)
    {
        if (count == 0)
            continue;
        line += Format("%s%s %u", separator, what, count);
        separator = ", ";
    }
    if (!keptAside.empty())
        line += Format("; the files as found are kept in %s", PathOnThisComputer(keptAside).c_str());
    return line;
}
