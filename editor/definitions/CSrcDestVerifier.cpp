/*
 * Finds values that occur more than once on the same router. The constructor builds an index from
 * router and value to the cells holding them; FindConflicts then walks the cells by row and level
 * and looks each one up. A cell is paired only with cells after it, so no pair is reported twice.
 * The scan ends at 100 conflicts, and Report lays the result out as fixed columns.
 */
#include "CSrcDestVerifier.h"

#include "DeviceLevelText.h"
#include "Format.h"

#include <algorithm>
#include <map>

namespace
{
long long KeyOf(int router, int value)
{
    // The router fills the upper 32 bits and the value the lower: router 2 with value 7 gives
    // 8589934599. The unsigned cast keeps a negative value from spreading its sign over the
    // router's bits.
    return static_cast<long long>(router) << 32 | static_cast<unsigned>(value);
}
} // namespace

CSrcDestVerifier::CSrcDestVerifier(const std::array<Level, kLevelSlots>& levels, const std::vector<Row>& rows)
    : levels_(levels), rows_(rows)
{
    // The index stores row numbers, so the caller's rows must stay alive and unchanged while the
    // verifier is in use.
    IndexRows();
}

bool CSrcDestVerifier::IsReservedValue(int value)
{
    // Many devices may share these values without conflict. The range includes kDisconnect but not
    // kSalvoSaveEnd.
    return value == -1 || value == DeviceLevelText::kTieLine ||
           (value >= DeviceLevelText::kDisconnect && value < DeviceLevelText::kSalvoSaveEnd);
}

void CSrcDestVerifier::IndexRows()
{
    std::map<long long, std::vector<Occurrence>> index;
    for (int row = 0; row < static_cast<int>(rows_.size()); ++row)
        for (int level = 0; level < kLevelSlots; ++level)
        {
            const int value = rows_[static_cast<size_t>(row)].values[static_cast<size_t>(level)];
            const int router = levels_[static_cast<size_t>(level)].router;
            if (router >= 0 && value != -1)
                index[KeyOf(router, value)].push_back({row, level});
        }
    // The map yields its keys in ascending order, which the binary search in OccurrencesOf needs.
    index_.assign(index.begin(), index.end());
}

const std::vector<CSrcDestVerifier::Occurrence>* CSrcDestVerifier::OccurrencesOf(int router, int value) const
{
    const long long key = KeyOf(router, value);
    const auto found = std::lower_bound(index_.begin(), index_.end(), key,
                                        [](const auto& entry, long long k) { return entry.first < k; });
    // lower_bound stops at the first key not below the wanted one, so an absent key shows up as a
    // different key or the end.
    return found != index_.end() && found->first == key ? &found->second : nullptr;
}

// Adds the conflicts of one cell; false once the collection is full.
bool CSrcDestVerifier::ScanRowLevel(int row, int level, std::vector<Conflict>& conflicts) const
{
    const int value = rows_[static_cast<size_t>(row)].values[static_cast<size_t>(level)];
    const int router = levels_[static_cast<size_t>(level)].router;
    const std::vector<Occurrence>* occurrences = OccurrencesOf(router, value);
    if (!occurrences)
        return true;
    // The cell must itself be in the index, or there would be no position to step on from.
    // FindConflicts ensures this by skipping levels without a router and the value -1, the cells
    // IndexRows leaves out.
    const auto mine = std::find_if(occurrences->begin(), occurrences->end(),
                                   [&](const Occurrence& o) { return o.row == row && o.level == level; });
    auto next = mine + 1;
    // Only the next cell of the same row is paired here. A value at levels 1, 4 and 6 of one row
    // gives (1, 4) now and (4, 6) when level 4 is scanned.
    if (next != occurrences->end() && next->row == row)
        conflicts.push_back({value, row, level, row, next->level});
    int lastRow = row;
    for (; next != occurrences->end() && conflicts.size() < kMaxConflicts; ++next)
    {
        // A later row is reported once, at its first cell on this level or a higher one. From row
        // 0 level 2, the cells (1, 2) and (1, 5) give one conflict, with (1, 2).
        if (next->row == lastRow || next->level < level)
            continue;
        conflicts.push_back({value, row, level, next->row, next->level});
        lastRow = next->row;
    }
    return conflicts.size() < kMaxConflicts;
}

std::vector<CSrcDestVerifier::Conflict> CSrcDestVerifier::FindConflicts() const
{
    std::vector<Conflict> conflicts;
    for (int row = 0; row < static_cast<int>(rows_.size()); ++row)
        for (int level = 0; level < kLevelSlots; ++level)
        {
            const int value = rows_[static_cast<size_t>(row)].values[static_cast<size_t>(level)];
            if (levels_[static_cast<size_t>(level)].router < 0 || IsReservedValue(value))
                continue;
            if (!ScanRowLevel(row, level, conflicts))
            {
                conflicts.resize(std::min(conflicts.size(), kMaxConflicts));
                return conflicts;
            }
        }
    return conflicts;
}

std::string CSrcDestVerifier::Report(bool sources, const std::vector<Conflict>& conflicts) const
{
    std::string text = sources ? "Verify Errors Found in SOURCES\n" : "Verify Errors Found in DESTINATIONS\n";
    text += sources ? "SOURCE 1   Lvl       col  SOURCE 2   Lvl       col \n"
                    : "DEST   1   Lvl       col  DEST   2   Lvl       col\n";
    text += "=========|=========|====|==========|==========|====\n";
    // Names are padded and cut to 10 characters to keep the columns aligned; levels are stored
    // from 0 and printed from 1.
    for (const Conflict& c : conflicts)
        text += Format("%-10.10s %-10.10s%2d   %-10.10s %-10.10s%2d\n", rows_[static_cast<size_t>(c.row1)].name.c_str(),
                       levels_[static_cast<size_t>(c.level1)].name.c_str(), c.level1 + 1,
                       rows_[static_cast<size_t>(c.row2)].name.c_str(),
                       levels_[static_cast<size_t>(c.level2)].name.c_str(), c.level2 + 1);
    // Exactly 100 conflicts also bring this line, since the scan stops there without looking for
    // more.
    if (conflicts.size() >= kMaxConflicts)
        text += "100 verify errors detected aborting further actions\n";
    return text;
}
