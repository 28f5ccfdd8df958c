#pragma once

#include <array>
#include <cstdint>
#include <string>

// One printed key-label line.
struct LabelPrintCell
{
    std::string text;
    uint32_t textColour = 0;
    uint32_t backColour = 0xFFFFFF;
    std::string fontName = "Avant Garde Medium BT";
    float fontSize = 9.0F;
    int bold = 1;
    int italic = 0;
    int underline = 0;
    int strikeThrough = 0;
};

// The key labels to print, as the label dialog last confirmed them: at most
// 50 printed rows of 16 cells. One table for the program run; it keeps its
// contents until the next confirmation.
class LabelPrintTable
{
public:
    static constexpr int kColumns = 16;
    static constexpr int kCells = 800;

    static LabelPrintTable& Instance();

    // Every cell to its defaults; the smaller font for the large ZEB-64
    // family panels.
    void Reset(bool smallFont);
    LabelPrintCell& Cell(int index) { return cells_.at(static_cast<std::size_t>(index)); }
    const LabelPrintCell& Cell(int index) const { return cells_.at(static_cast<std::size_t>(index)); }
    LabelPrintCell& Cell(int row, int col) { return Cell(row * kColumns + col); }
    const LabelPrintCell& Cell(int row, int col) const { return Cell(row * kColumns + col); }

    int rowsToPrint = 0;
    int columnsToPrint = 0;
    // Twips, from the grid when the table was last filled; a column width
    // of 0 means the dialog was never confirmed in this run.
    int rowHeight = 0;
    int columnWidth = 0;

private:
    std::array<LabelPrintCell, kCells> cells_;
};
