/*
 * Fills a grid control from the rows of a long list or from the lines of a GPIO unit. Each Show
 * sizes the grid, has Header set up row 0 and the column widths, then writes a label and the names
 * for each row. The header takes grid row 0, so a data row, counted from 1, has the same number in
 * the grid.
 */
#include "ZebGridRowsGrid.h"

#include "CGridCellCheck.h"
#include "CGridCtrl.h"
#include "Format.h"
#include "GridItem.h"
#include "ZebGpioLines.h"
#include "ZebGridRows.h"

#include <string>

namespace
{
constexpr uint32_t kHeaderFill = 0xC0C0C0;
constexpr uint32_t kCornerText = 0x0000B6;
constexpr uint32_t kHeaderText = 0x640000;
constexpr uint32_t kWhite = 0xFFFFFF;
constexpr uint32_t kBlack = 0;
constexpr int kCharWidth = 7;
constexpr int kLabelMargin = 12;
constexpr int kNameWidth = 89;
constexpr int kHeaderHeight = 48;

// The label column as wide as its longest label.
void Header(CGridCtrl& grid, const std::string (&texts)[4], int columns, int labelWidth)
{
    grid.SetFixedRowCount(1);
    grid.SetFixedColumnCount(1);
    grid.SetRowHeight(0, kHeaderHeight);
    for (int column = 0; column < columns; ++column)
    {
        grid.SetItemText(0, column, texts[column]);
        grid.SetItemBkColour(0, column, kHeaderFill);
        grid.SetItemFgColour(0, column, column == 0 ? kCornerText : kHeaderText);
        grid.SetColumnWidth(column, column == 0 ? labelWidth : kNameWidth);
        // The header texts of the name columns may wrap; column 0 keeps the format it has.
        if (column > 0)
            grid.SetItemFormat(0, column, DT_CENTER | DT_WORDBREAK);
    }
}

void Label(CGridCtrl& grid, int row, const std::string& text, uint32_t fill, uint32_t colour)
{
    grid.SetItemText(row, 0, text);
    grid.SetItemBkColour(row, 0, fill);
    grid.SetItemFgColour(row, 0, colour);
}

void Name(CGridCtrl& grid, int row, int column, const std::string& text)
{
    // Text and both colours are set together, so a cell refilled by a later Show does not depend
    // on its earlier colours.
    grid.SetItemText(row, column, text);
    grid.SetItemBkColour(row, column, kWhite);
    grid.SetItemFgColour(row, column, kBlack);
}
} // namespace

void ZebGridRowsGrid::Show(const ZebGridRows& rows, CGridCtrl& grid)
{
    grid.SetRowCount(rows.RowCount() + 1);
    grid.SetColumnCount(3);
    // Row 1 can stand for all rows because the numbers are padded: labels keep one length up to
    // page 99 and position 9999. A Source label has 19 characters, which gives 12 + 7 * 19 = 145
    // pixels.
    const int labelWidth = kLabelMargin + kCharWidth * static_cast<int>(rows.Label(1).size());
    // Header takes exactly four texts; the empty one fills the array and is not shown, as only 3
    // columns are asked for.
    Header(grid, {rows.HeaderText(), "8 Char\nDevice Name", "4 Char\nDevice Name", ""}, 3, labelWidth);
    for (int row = 1; row <= rows.RowCount(); ++row)
    {
        const bool dark = rows.IsDarkPage(row);
        Label(grid, row, rows.Label(row), dark ? ZebGridRows::kDarkLabelFill : ZebGridRows::kLightLabelFill,
              dark ? ZebGridRows::kDarkLabelText : ZebGridRows::kLightLabelText);
        Name(grid, row, 1, rows.At(row).name8);
        Name(grid, row, 2, rows.At(row).name4);
    }
}

void ZebGridRowsGrid::Show(const ZebGpioLines& lines, CGridCtrl& grid)
{
    grid.SetRowCount(ZebGpioLines::kLines + 1);
    grid.SetColumnCount(4);
    // The label column is as wide as a name column here, so the four take 4 * 89 = 356 pixels.
    Header(grid, {"GPIO          ", "Destinations    ", "Sources         ", "Revert         "}, 4, kNameWidth);
    for (int line = 1; line <= ZebGpioLines::kLines; ++line)
    {
        Label(grid, line, Format("%4d", line), kHeaderFill, kHeaderText);
        Name(grid, line, 1, lines.At(line).destination);
        Name(grid, line, 2, lines.At(line).source);
        grid.SetItemState(line, 1, GVIS_READONLY);
        grid.SetItemState(line, 2, GVIS_READONLY);
        // The cell type has to be set before the cell is fetched, since the cast finds a check box
        // only in a cell of that class; otherwise the flag is not shown.
        grid.SetCellType(line, 3, CGridCellCheck::kClassName);
        if (auto* check = dynamic_cast<CGridCellCheck*>(grid.GetCell(line, 3)))
            check->SetCheck(lines.At(line).revert);
    }
}
