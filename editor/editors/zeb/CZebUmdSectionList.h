#pragma once

#include "CZebUmdCell.h"
#include "CZebUmdSection.h"

#include <array>
#include <vector>

// The sections of one display line and the line's 20 character cells. Every
// operation on a section index outside 0 to 19 does nothing (At gives
// null, SetRange gives the index back unchanged).
class CZebUmdSectionList
{
public:
    static constexpr int kCells = 20;
    static constexpr int kSections = 20;

    // Every section freed, every cell reset.
    void Reset();
    CZebUmdSection* At(int index);
    const CZebUmdSection* At(int index) const;
    CZebUmdCell& Cell(int cell) { return cells_[static_cast<size_t>(cell)]; }
    const CZebUmdCell& Cell(int cell) const { return cells_[static_cast<size_t>(cell)]; }

    int UsedCount() const;
    // The next used section after the index (-1 starts); -1 at the end.
    int NextUsed(int after) const;
    // -1 when all are used.
    int FirstFree() const;

    // Gives the section (the first free one for -1) the cells first to
    // last; used sections that the range covers are freed, those it cuts
    // keep the rest. The index used.
    int SetRange(int index, int first, int last);
    // Cells from sections: each used section's text left-aligned in its
    // cells, with its colour, flashing and LED bar; other cells blank.
    void UpdateCells();
    // The section whose cells (each extended down by a quarter of its
    // height, over the section's box) hold the point; -1 none.
    int HitTest(int x, int y) const;
    // The rectangles to repaint for a section: per cell the union of its
    // character and LED rectangles.
    std::vector<ButtonRect> SectionRects(int index) const;

private:
    void ResetCells(int first, int last);

    std::array<CZebUmdSection, kSections> sections_{};
    std::array<CZebUmdCell, kCells> cells_{};
};
