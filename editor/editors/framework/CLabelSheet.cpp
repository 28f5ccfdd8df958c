/*
 * Carries texts and formats between the label grid and the print table, and applies the user's
 * background and font commands to the selected cells. Label rows are told from separator rows by
 * their height alone, so the heights set during layout steer restoring, colouring and printing.
 * RecordPrintSelection stores a cell range in the row and column members; CollectPrintTable with
 * printSelection set reads that record, not the grid's current selection, so the recording has to
 * come first. The print table holds label rows without gaps, which is why printed rows are counted
 * apart from grid rows.
 */
#include "CLabelSheet.h"

#include "LabelPrintTable.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace
{
constexpr int kBoldWeight = 700;
constexpr int kNormalWeight = 400;
constexpr int kMaxPrintedRows = LabelPrintTable::kCells / LabelPrintTable::kColumns;

void CopyCell(const CMSFlexGrid::Cell& cell, LabelPrintCell& printed)
{
    printed.text = cell.text;
    printed.textColour = cell.foreColour;
    printed.backColour = cell.backColour;
    printed.fontName = cell.fontName;
    // The grid may hold a negative size for logical units; the table gets the magnitude, so -11 is
    // stored as 11.
    printed.fontSize = std::fabs(cell.fontSize);
    printed.bold = cell.bold ? 1 : 0;
    printed.italic = cell.italic ? 1 : 0;
    printed.underline = cell.underline ? 1 : 0;
    printed.strikeThrough = cell.strikeThrough ? 1 : 0;
}

// Leaves cell.text alone: the grid keeps its own texts and takes back colours and font.
void RestoreCell(const LabelPrintCell& printed, CMSFlexGrid::Cell& cell)
{
    cell.foreColour = printed.textColour;
    cell.backColour = printed.backColour;
    cell.fontName = printed.fontName;
    cell.fontSize = printed.fontSize;
    cell.bold = printed.bold != 0;
    cell.italic = printed.italic != 0;
    cell.underline = printed.underline != 0;
    cell.strikeThrough = printed.strikeThrough != 0;
}
} // namespace

// "CAM 12" becomes "CAM" and returns "12". Without a blank the two parts can overlap or leave a
// gap: "CAMERA" gives "CAMER" and "ERA", "STUDIO123" gives "STUDI" and "123". Shorter names stay
// whole and return an empty string. A leading blank leaves the name empty.
std::string CLabelSheet::SplitDeviceName(std::string& name)
{
    constexpr std::size_t kHeadLength = 5;
    constexpr std::size_t kTailLength = 3;
    constexpr std::size_t kLongName = 6;
    const std::size_t blank = name.find(' ');
    std::string second;
    if (blank != std::string::npos)
    {
        second = name.substr(blank + 1);
        name.resize(blank);
    }
    else if (name.size() >= kLongName)
    {
        second = name.substr(name.size() - kTailLength);
        name.resize(kHeadLength);
    }
    return second;
}

// Turns a grid's row count into its count of label rows: a ZEB-72 grid has 15 rows, 3 of them
// separators, which leaves 12. An unlisted model subtracts nothing.
int CLabelSheet::RowsSubtracted(const std::string& model)
{
    static const std::map<std::string, int> kSubtracted = {
        {"ZEB-72", 3}, {"ZEB-72-2", 3}, {"ZEB-36", 3},    {"ZEB-36-2", 3},  {"ZEB-32", 3},
        {"ZEB-2", 3},  {"ZEB-1", 3},    {"KOR-32", 3},    {"KOR-64/8", 3},  {"KOR-2", 3},
        {"ZEB-64", 7}, {"ZEB-128", 15}, {"ZEB-192", 23},  {"ZEB-48", 1},    {"ZEB-XY", 4},
        {"ZEB-SX", 5}, {"ZEB-MX", 5},   {"KOR-SX/16", 5}, {"KOR-MX/16", 5}, {"KOR-XY/16", 7},
        {"ZEBMMA", 2}, {"ZEBMMB", 2},   {"ZEB-GPIO", 2},  {"ZEBDTA", 2},    {"ZEBDTB", 2}};
    const auto found = kSubtracted.find(model);
    return found == kSubtracted.end() ? 0 : found->second;
}

bool CLabelSheet::UsesSmallFont(const LabelPanel& panel)
{
    return panel.zeb64Model == "ZEB-64" || panel.zeb64Model == "ZEB-128" || panel.zeb64Model == "ZEB-192";
}

template <class Visit>
void CLabelSheet::ForEachSelected(Visit visit)
{
    // The visitors move the grid's cursor to reach a cell, so the selection is read once before
    // the loop and put back after it. The selection may run upwards or to the left, hence min and
    // max.
    const int savedRow = grid_.GetRow();
    const int savedCol = grid_.GetCol();
    const int rowSel = grid_.GetRowSel();
    const int colSel = grid_.GetColSel();
    for (int row = std::min(savedRow, rowSel); row <= std::max(savedRow, rowSel); ++row)
        for (int col = std::min(savedCol, colSel); col <= std::max(savedCol, colSel); ++col)
            visit(row, col, grid_.At(row, col));
    grid_.SetRow(savedRow);
    grid_.SetCol(savedCol);
    grid_.SetRowSel(rowSel);
    grid_.SetColSel(colSel);
}

void CLabelSheet::RestoreCellFormats(const LabelPrintTable& table)
{
    int index = 0;
    for (int row = 0; row < grid_.GetRows(); ++row)
    {
        bool lastWasLabel = false;
        for (int col = 0; col < table.columnsToPrint && col < LabelPrintTable::kColumns; ++col)
        {
            // Separators have no row in the table, so index moves on by one table row after label
            // rows only. Grid row 4, just below the separator in row 3, therefore reads table row
            // 3.
            lastWasLabel = grid_.GetRowHeight(row) >= kSeparatorHeight + 1;
            if (lastWasLabel && index + col < LabelPrintTable::kCells)
            {
                grid_.SetRow(row);
                grid_.SetCol(col);
                RestoreCell(table.Cell(index + col), grid_.CurrentCell());
            }
        }
        if (lastWasLabel)
            index += LabelPrintTable::kColumns;
    }
    grid_.SetRow(0);
    grid_.SetCol(0);
}

void CLabelSheet::ApplyBackground(const std::string& word)
{
    const bool black = word == "Black";
    ForEachSelected(
        [this, black](int row, int col, const CMSFlexGrid::Cell&)
        {
            if (!IsLabelCell(row))
                return;
            grid_.SetRow(row);
            grid_.SetCol(col);
            // kBlack differs from 0 on purpose of the check in ApplyFont, where a background of 0
            // still accepts a new text colour and kBlack does not.
            grid_.CurrentCell().backColour = black ? kBlack : kWhite;
            grid_.CurrentCell().foreColour = black ? kWhite : 0;
        });
}

LabelFontChoice CLabelSheet::CurrentFont() const
{
    const CMSFlexGrid::Cell& cell = grid_.Current();
    LabelFontChoice font;
    font.face = cell.fontName;
    // The cast cuts off the fraction after adding 1, so a size of 8.25 is reported as 9.
    font.height = static_cast<int>(cell.fontSize + 1);
    font.weight = cell.bold ? kBoldWeight : kNormalWeight;
    font.italic = cell.italic;
    font.underline = cell.underline;
    font.strikeOut = cell.strikeThrough;
    font.colour = cell.foreColour;
    return font;
}

void CLabelSheet::ApplyFont(const LabelFontChoice& font)
{
    ForEachSelected(
        [this, &font](int row, int col, const CMSFlexGrid::Cell&)
        {
            grid_.SetRow(row);
            grid_.SetCol(col);
            CMSFlexGrid::Cell& cell = grid_.CurrentCell();
            cell.fontName = font.face;
            cell.fontSize = static_cast<float>(font.height);
            // Bold needs a weight of exactly 700; 600 or 800 gives normal text.
            cell.bold = font.weight == kBoldWeight;
            cell.italic = font.italic;
            cell.underline = font.underline;
            cell.strikeThrough = font.strikeOut;
            // Cells with a kBlack background, separators included, keep their text colour, so
            // white text on black stays readable.
            if (cell.backColour == 0 || cell.backColour == kWhite)
                cell.foreColour = font.colour;
        });
}

void CLabelSheet::RecordPrintSelection(bool checked)
{
    // A cleared record looks the same as cell 0,0 selected, so the caller's printSelection flag
    // has to tell the two apart.
    firstRow_ = lastRow_ = firstCol_ = lastCol_ = 0;
    if (!checked)
        return;
    firstRow_ = std::min(grid_.GetRow(), grid_.GetRowSel());
    lastRow_ = std::max(grid_.GetRow(), grid_.GetRowSel());
    firstCol_ = std::min(grid_.GetCol(), grid_.GetColSel());
    lastCol_ = std::max(grid_.GetCol(), grid_.GetColSel());
}

void CLabelSheet::CollectSelectedCells(LabelPrintTable& table) const
{
    int printed = 0;
    for (int row = firstRow_; row <= lastRow_ && printed < kMaxPrintedRows; ++row)
    {
        int packed = 0;
        for (int col = firstCol_; col <= lastCol_ && packed < LabelPrintTable::kColumns; ++col)
        {
            if (IsLabelCell(row))
                CopyCell(grid_.At(row, col), table.Cell(printed, packed++));
        }
        // packed stays 0 on a separator row, so the next label row takes its place in the table.
        // Columns move left too: grid columns 3 to 5 land in table columns 0 to 2.
        if (packed > 0)
            ++printed;
    }
}

void CLabelSheet::CollectWholeGrid(LabelPrintTable& table) const
{
    int printed = 0;
    for (int row = 0; row < grid_.GetRows() && printed < kMaxPrintedRows; ++row)
    {
        if (!IsLabelCell(row))
            continue;
        for (int col = 0; col < grid_.GetCols() && col < LabelPrintTable::kColumns; ++col)
            CopyCell(grid_.At(row, col), table.Cell(printed, col));
        ++printed;
    }
}

// The model has to name the grid in use, since the subtracted rows depend on it: 31 rows for
// ZEB-128 less 15 make 16.
void CLabelSheet::CollectPrintTable(LabelPrintTable& table, const std::string& model, bool printSelection,
                                    bool smallFont) const
{
    table.rowsToPrint = grid_.GetRows() - RowsSubtracted(model);
    table.columnsToPrint = grid_.GetCols();
    if (printSelection)
    {
        int labelRows = 0;
        // With four-row blocks, selected rows 2 to 5 count as 3, because row 3 is a separator.
        for (int row = firstRow_; row <= lastRow_; ++row)
            labelRows += IsLabelCell(row) ? 1 : 0;
        table.rowsToPrint = labelRows;
        table.columnsToPrint = lastCol_ - firstCol_ + 1;
    }
    table.rowHeight = grid_.GetRowHeight(0);
    table.columnWidth = grid_.GetColWidth(0);
    table.Reset(smallFont);
    if (printSelection)
        CollectSelectedCells(table);
    else
        CollectWholeGrid(table);
}
