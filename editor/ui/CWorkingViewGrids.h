#pragma once

#include <cstdint>

// The seventeen grids the working view makes for the panel editors.
class CWorkingViewGrids
{
public:
    enum Grid
    {
        kExcludeDestinations,
        kExcludeSources,
        kDymSources,
        kDymDestinations,
        kDymSourceGroups,
        kDymDestGroups,
        kZeb48Sources,
        kZeb32Sources,
        kMmaSources,
        kMmaDestinations,
        kMmbSources,
        kMmbDestinations,
        kDtaSources,
        kDtaDestinations,
        kDtbSources,
        kDtbDestinations,
        kGpio,
        kGridCount
    };

    struct Spec
    {
        int controlId;
        int rows;
        int columns;
        int fixedRows;
        int fixedColumns;
        // Cell (0,0) unless headerColumn says otherwise.
        const char* header;
        int headerColumn;
        int firstColumnWidth;
    };

    static constexpr uint32_t kHeaderBack = 0xC0C0C0;
    static constexpr uint32_t kHeaderText = 0x0000FF;
    static constexpr uint32_t kRowLabelText = 0x640000;
    // The exclusion grids' two header cells are bold, 13 pixels high.
    static constexpr int kExclusionHeaderFontHeight = 13;

    static const Spec& SpecOf(Grid grid);
    static bool IsExclusion(Grid grid) { return grid == kExcludeSources || grid == kExcludeDestinations; }
};
