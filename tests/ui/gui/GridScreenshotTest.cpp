/*
 * Fills a grid and a list with sample rows, lays them side by side in one window and checks two
 * pixels of the rendered image. The fill functions fix which cells are selected or shaded, so the
 * pixel positions in the test depend on them.
 */
#include "CGridCellCheck.h"
#include "CGridCellCombo.h"
#include "CGridWidget.h"
#include "CQVListCtrl.h"
#include "EventPump.h"
#include "GridPaintHelpers.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QImage>

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace
{

// Nine names, matching grid rows 1 to 9 and list rows 0 to 8; more rows would read past the end.
const char* const kNames[] = {"CAM 1", "CAM 2", "VTR A", "VTR B", "GFX", "SAT 01", "SAT 02", "STUDIO", "BARS"};

void FillSampleGrid(CGridCtrl& grid)
{
    grid.SetRowCount(10);
    grid.SetColumnCount(4);
    grid.SetFixedRowCount(1);
    grid.SetFixedColumnCount(1);
    const char* headers[] = {"Key", "8 Char Name", "4 Char", "Inherit"};
    for (int col = 0; col < 4; ++col)
        grid.SetItemText(0, col, headers[col]);
    for (int row = 1; row < 10; ++row)
    {
        grid.SetItemText(row, 0, std::to_string(row));
        grid.SetItemText(row, 1, kNames[row - 1]);
        grid.SetItemText(row, 2, std::string(kNames[row - 1]).substr(0, 4));
        grid.SetItemText(row, 3, row % 3 == 0 ? "Inheriting" : "");
    }
    grid.SetCellType(2, 3, CGridCellCombo::kClassName);
    grid.SetCellType(4, 3, CGridCellCheck::kClassName);
    // The cast is valid only because SetCellType has just made this cell a check cell.
    static_cast<CGridCellCheck*>(grid.GetCell(4, 3))->SetCheck(true);
    grid.SetItemBkColour(5, 2, 0x80FFFF);
    grid.AutoSizeColumns();
    // Set after the automatic sizing, which would otherwise replace it.
    grid.SetColumnWidth(3, 90);
    grid.SetSelectedRange(6, 1, 7, 3, true, true);
    grid.SetFocusCell(7, 2);
    // Sorting can move rows, so the selection and focus are set again afterwards to pin them to
    // rows 6 and 7, where the test looks.
    grid.SortItems(CGridCtrl::CompareCellText, 1, true);
    grid.SetSelectedRange(6, 1, 7, 3, true, true);
    grid.SetFocusCell(7, 2);
}

void FillSampleList(CQVListCtrl& list)
{
    list.setColumnCount(3);
    list.setHorizontalHeaderLabels({"Index", "Name", "Level"});
    list.setRowCount(9);
    for (int row = 0; row < 9; ++row)
    {
        list.SetCellText(row, 0, std::to_string(row + 1));
        list.SetCellText(row, 1, kNames[row]);
        list.SetCellText(row, 2, std::to_string(row * 16));
    }
    list.SetColumnEditor(1, ColumnEditor::kEdit, 0, 8, "", 20);
    list.SetAlternatingColours(true);
}

TEST(GridScreenshot, SampleGridAndListRender)
{
    QWidget window;
    auto* layout = new QHBoxLayout(&window);
    auto* grid = new CGridWidget(1374, &window);
    auto* list = new CQVListCtrl(&window);
    layout->addWidget(grid);
    layout->addWidget(list);
    FillSampleGrid(grid->Grid());
    FillSampleList(*list);
    window.resize(640, 260);
    window.show();
    // Until the layout has given the grid a size, its cell rectangles are of no use.
    ASSERT_TRUE(PumpUntil([grid] { return !grid->Grid().ClientSize().isEmpty(); }));

    const QImage image = window.grab().toImage();
    QRect selected;
    ASSERT_TRUE(grid->Grid().GetCellRect(6, 1, selected));
    // Cell (6, 1) is selected but does not have the focus, which is at (7, 2). Two pixels in from
    // the corner keeps clear of the cell's edge.
    const QPoint inSelection = grid->viewport()->mapTo(&window, selected.topLeft() + QPoint(2, 2));
    EXPECT_EQ(image.pixelColor(inSelection), ToQColor(SystemColour(SysColour::Highlight)));
    const QRect firstRow = list->visualRect(list->model()->index(0, 2));
    // Three pixels in from the lower right corner samples the row's background rather than the
    // grid line.
    const QPoint inGreyRow = list->viewport()->mapTo(&window, firstRow.bottomRight() - QPoint(3, 3));
    EXPECT_EQ(image.pixelColor(inGreyRow), QColor(0xE6, 0xE6, 0xE6));
    // The image is written only when the environment names a folder; the pixel checks run either
    // way.
    if (const char* folder = std::getenv("VARC_SCREENSHOT_DIR"))
        image.save(QString("%1/GridAndListControls.png").arg(folder));
}

} // namespace
