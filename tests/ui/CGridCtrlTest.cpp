/*
 * Tests the basic behaviour of CGridCtrl and its cell classes: size and fixed areas, focus and
 * selection, edits with the owner's veto, cell types and defaults, clicks, and column and scroll
 * measures. Most tests build a small grid with one heading row and column, act on it directly and
 * read the cells back. Where the owner matters, RecordingGridOwner collects the notification codes
 * and its answer function can refuse a step. Some selection rules depend on the current view,
 * which CurrentViewScope sets before the grid is made.
 */
#include "CGridCellCheck.h"
#include "CGridCellCombo.h"
#include "CGridCellIcon.h"
#include "CGridCtrl.h"
#include "RecordingGridOwner.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace
{
using Entry = RecordingGridOwner::Entry;

TEST(CGridCtrl, EmptyGridHasNoCellsAndAnInvalidSelection)
{
    CGridCtrl grid;
    EXPECT_EQ(grid.GetCell(0, 0), nullptr);
    EXPECT_EQ(grid.GetItemText(0, 0), "");
    EXPECT_EQ(grid.GetColumnWidth(0), -1);
    EXPECT_FALSE(grid.SetItemText(0, 0, "x"));
    // No selection is written as a range whose end lies before its start, which IsValid rejects.
    EXPECT_EQ(grid.GetSelectedCellRange(), CCellRange(0, 0, -1, -1));
    EXPECT_FALSE(grid.IsValid(grid.GetSelectedCellRange()));
}

TEST(CGridCtrl, FixedCountsGrowTheGridAndMarkTheirCells)
{
    CGridCtrl grid(5, 2);
    // Seven fixed rows and three fixed columns do not fit into 5 by 2, so the grid grows. Cell (6,
    // 0) then lies in both fixed areas and carries all three flags.
    grid.SetFixedRowCount(7);
    grid.SetFixedColumnCount(3);
    EXPECT_EQ(grid.GetRowCount(), 7);
    EXPECT_EQ(grid.GetColumnCount(), 3);
    EXPECT_EQ(grid.GetItemState(6, 0) & (GVIS_FIXED | GVIS_FIXEDROW | GVIS_FIXEDCOL),
              GVIS_FIXED | GVIS_FIXEDROW | GVIS_FIXEDCOL);

    // Fewer fixed rows take the row flag off again but remove no rows. The cell stays fixed
    // through its column.
    grid.SetFixedRowCount(1);
    EXPECT_EQ(grid.GetItemState(6, 0) & (GVIS_FIXED | GVIS_FIXEDROW | GVIS_FIXEDCOL), GVIS_FIXED | GVIS_FIXEDCOL);
    // The new column 3 lies behind the three fixed columns 0 to 2, so its cells are ordinary ones.
    grid.SetColumnCount(4);
    EXPECT_EQ(grid.GetItemState(6, 3) & GVIS_FIXED, 0u);
    grid.SetRowCount(3);
    EXPECT_EQ(grid.GetFixedRowCount(), 1);
    EXPECT_EQ(grid.GetCell(3, 0), nullptr);
}

TEST(CGridCtrl, FocusNeverRestsOnAFixedCell)
{
    CGridCtrl grid(5, 5, 1, 1);
    // The corner is a heading, so the focus goes to the first ordinary cell, (1, 1).
    grid.SetFocusCell(0, 0);
    EXPECT_EQ(grid.GetFocusCell(), CCellID(1, 1));
    EXPECT_TRUE(grid.GetItemState(1, 1) & GVIS_FOCUSED);

    // The call returns the cell that had the focus before, not the new one.
    EXPECT_EQ(grid.SetFocusCell(3, 2), CCellID(1, 1));
    EXPECT_FALSE(grid.GetItemState(1, 1) & GVIS_FOCUSED);
    EXPECT_TRUE(grid.GetItemState(3, 2) & GVIS_FOCUSED);
}

TEST(CGridCtrl, SelectionStartsAtColumnOneExceptInSomeViews)
{
    const struct
    {
        const char* view;
        int firstColumn;
    } cases[] = {{"ZEB-32", 1}, {"mainview", 1}, {"ZEB-QJ32", 2}, {"ZEB-GPIO", 2}, {"bineditor", 2}};
    // The selection is asked for from column 2 in every case. Where the view starts at column 1 it
    // is widened to the left, otherwise it stays as given.
    for (const auto& c : cases)
    {
        CurrentViewScope view(c.view);
        CGridCtrl grid(6, 6, 1, 1);
        grid.SetSelectedRange(3, 2, 3, 4, true, true);
        EXPECT_EQ(grid.GetSelectedCellRange(), CCellRange(3, c.firstColumn, 3, 4)) << c.view;
        // One row from the first column to column 4: 4 cells when it starts at 1, 3 when it starts
        // at 2.
        EXPECT_EQ(grid.GetSelectedCount(), 5 - c.firstColumn) << c.view;
    }
}

TEST(CGridCtrl, SelectionMapFollowsTheCellStates)
{
    // In this view a selection from column 2 is not widened, so the ranges below come back as they
    // were set.
    CurrentViewScope view("ZEB-QJ32");
    CGridCtrl grid(6, 6, 1, 1);
    grid.SetSelectedRange(1, 2, 2, 3, true, true);
    // A new selection replaces the old one, so the first block is no longer selected.
    grid.SetSelectedRange(4, 4, 5, 5, true, true);
    EXPECT_FALSE(grid.IsCellSelected(1, 2));
    EXPECT_EQ(grid.GetSelectedCellRange(), CCellRange(4, 4, 5, 5));
    // Clearing the state of one cell takes it out of the selection: 3 of the 2 by 2 block remain.
    grid.SetItemState(4, 4, 0);
    EXPECT_EQ(grid.GetSelectedCount(), 3);
    grid.ResetSelectedRange();
    EXPECT_EQ(grid.GetSelectedCount(), 0);
    EXPECT_FALSE(grid.GetFocusCell().IsValid());
}

TEST(CGridCtrl, NotifiedChangeSendsBeginAndEndAndHonoursVetoes)
{
    CGridCtrl grid(3, 3, 1, 1);
    RecordingGridOwner owner;
    grid.SetOwner(&owner);
    grid.SetItemText(1, 1, "old");
    // Setting the old text counts as a change too, so the mark is removed before the edit under
    // test.
    grid.SetModified(false);

    grid.ValidateAndModifyCellContents(1, 1, "new", true);
    EXPECT_EQ(owner.entries, (std::vector<Entry>{{GVN_BEGINLABELEDIT, 1, 1}, {GVN_ENDLABELEDIT, 1, 1}}));
    EXPECT_EQ(grid.GetItemText(1, 1), "new");
    EXPECT_TRUE(grid.GetModified(1, 1));

    owner.entries.clear();
    owner.answer = [](int code)
    {
        return code == GVN_BEGINLABELEDIT ? -1 : 0;
    };
    // A refusal at the beginning returns -1 and stops there: the end code is not sent and the text
    // stays.
    EXPECT_EQ(grid.ValidateAndModifyCellContents(1, 1, "vetoed", true), -1);
    EXPECT_EQ(owner.Codes(), std::vector<int>{GVN_BEGINLABELEDIT});
    EXPECT_EQ(grid.GetItemText(1, 1), "new");

    owner.answer = [](int code)
    {
        return code == GVN_ENDLABELEDIT ? -1 : 0;
    };
    // A refusal at the end comes after the edit has begun, and the new text is still not stored.
    grid.ValidateAndModifyCellContents(1, 1, "refused", true);
    EXPECT_EQ(grid.GetItemText(1, 1), "new");
}

TEST(CGridCtrl, EndOfAnInPlaceEditNotifiesInOrderAndEndsWithEndEditCell)
{
    CGridCtrl grid(3, 3, 1, 1);
    RecordingGridOwner owner;
    grid.SetOwner(&owner);
    grid.SetItemText(1, 1, "old");

    GridDispInfo info;
    info.item.row = 1;
    info.item.column = 1;
    info.item.text = "typed";
    grid.OnEndInPlaceEdit(info);
    // The label code comes first because its answer decides about the text; the closing code
    // follows even after a refusal, as the next case shows.
    EXPECT_EQ(owner.Codes(), (std::vector<int>{GVN_ENDLABELEDIT, GVN_ENDEDITCELL}));
    EXPECT_EQ(grid.GetItemText(1, 1), "typed");

    owner.entries.clear();
    owner.answer = [](int code)
    {
        return code == GVN_ENDLABELEDIT ? -1 : 0;
    };
    info.item.text = "refused";
    grid.OnEndInPlaceEdit(info);
    EXPECT_EQ(owner.Codes(), (std::vector<int>{GVN_ENDLABELEDIT, GVN_ENDEDITCELL}));
    EXPECT_EQ(grid.GetItemText(1, 1), "typed");

    owner.entries.clear();
    // The owner would still refuse here, but it is not asked, because the text equals the one in
    // the cell.
    info.item.text = "typed";
    grid.OnEndInPlaceEdit(info);
    EXPECT_EQ(owner.Codes(), std::vector<int>{GVN_ENDEDITCELL}) << "an unchanged text is no change";
}

TEST(CGridCtrl, ModifiedMarksAndTheSortColumn)
{
    CGridCtrl grid(3, 3, 1, 1);
    grid.SetModified(false);
    // Only an edit in the sorted column 2 can break the order, so the change in column 1 leaves
    // the sort column as it is.
    grid.SortItems(CGridCtrl::CompareCellText, 2, true);
    grid.SetItemText(1, 1, "x");
    EXPECT_EQ(grid.GetSortColumn(), 2);
    grid.SetItemText(1, 2, "y");
    EXPECT_EQ(grid.GetSortColumn(), -1) << "editing the sort column unsorts the grid";
    EXPECT_TRUE(grid.IsModified());
    grid.SetModified(false);
    EXPECT_FALSE(grid.GetModified(1, 1));
}

TEST(CGridCtrl, FillColumnAndClearCells)
{
    CGridCtrl grid(4, 4, 1, 1);
    RecordingGridOwner owner;
    grid.SetOwner(&owner);
    // The third number is the row behind the last one to fill. From 1 to 1 fills nothing and still
    // succeeds; from 1 to 3 fills rows 1 and 2.
    EXPECT_TRUE(grid.FillColumnText(1, 2, 1, "x"));
    EXPECT_EQ(grid.GetItemText(1, 2), "");
    EXPECT_TRUE(grid.FillColumnText(1, 2, 3, "x"));
    EXPECT_EQ(grid.GetItemText(2, 2), "x");
    // Row 3 is filled before the missing row 4 makes the call fail, so false does not mean that
    // nothing changed.
    EXPECT_FALSE(grid.FillColumnText(3, 2, 5, "x"));
    EXPECT_EQ(grid.GetItemText(3, 2), "x");

    FillGrid(grid);
    // Only ordinary cells are emptied. The heading row and column keep their texts, and the owner
    // hears of neither the fills nor the clearing.
    grid.ClearCells(3, 3);
    EXPECT_EQ(grid.GetItemText(0, 2), "r0c2");
    EXPECT_EQ(grid.GetItemText(2, 0), "r2c0");
    EXPECT_EQ(grid.GetItemText(2, 2), "");
    EXPECT_TRUE(owner.entries.empty());
}

TEST(CGridCtrl, SetCellTypeKeepsTheAttributes)
{
    CGridCtrl grid(3, 3, 1, 1);
    grid.SetItemText(1, 1, "keep");
    grid.SetItemData(1, 1, 42);
    grid.SetItemBkColour(1, 1, 0x123456);
    // Afterwards the position holds a cell of another class, so a cell pointer fetched before must
    // not be used again. Text, data and colour are carried over.
    ASSERT_TRUE(grid.SetCellType(1, 1, CGridCellCombo::kClassName));
    EXPECT_STREQ(grid.GetCell(1, 1)->ClassName(), "CGridCellCombo");
    EXPECT_EQ(grid.GetItemText(1, 1), "keep");
    EXPECT_EQ(grid.GetItemData(1, 1), 42);
    EXPECT_EQ(grid.GetCell(1, 1)->GetBackClr(), 0x123456u);
    // An unknown class name and a row outside the grid are both refused.
    EXPECT_FALSE(grid.SetCellType(1, 1, "CNotACell"));
    EXPECT_FALSE(grid.SetCellType(9, 1, CGridCellCombo::kClassName));
}

TEST(CGridCtrl, CellsFallBackToTheirDefaultCell)
{
    CGridCtrl grid(3, 3, 1, 1);
    CGridCellBase* cell = grid.GetCell(1, 1);
    // Unset values make the cell ask the default cell each time, so the later change to DT_RIGHT
    // shows through without touching the cell.
    cell->SetFormat(kUnsetFormat);
    cell->SetMargin(kUnsetMargin);
    grid.GetDefaultCell(false, false)->SetFormat(DT_RIGHT);
    EXPECT_EQ(cell->GetFormat(), DT_RIGHT);
    QFont big(QStringLiteral("DejaVu Sans Mono"));
    big.setPixelSize(30);
    // The grid's font reaches cells that have none of their own, and the default cell's height
    // grows beyond the 30 px of the font.
    grid.SetFont(big);
    EXPECT_EQ(cell->GetFontObject().pixelSize(), 30);
    EXPECT_EQ(cell->GetMargin(), grid.GetDefaultCell(false, false)->GetMargin());
    EXPECT_GT(grid.GetDefaultCell(false, false)->GetHeight(), 30);

    const LogFont own{QFont(), 0};
    cell->SetFont(&own);
    // Copying a cell onto itself must not lose its own font on the way.
    cell->CopyFrom(*cell);
    EXPECT_FALSE(cell->IsDefaultFont());
    cell->CopyFrom(*grid.GetCell(2, 2));
    EXPECT_TRUE(cell->IsDefaultFont()) << "copying a cell without its own font removes the target's";
}

TEST(CGridCtrl, ToggleCellFlipsInAReadOnlyGridCheckCellDoesNot)
{
    CGridCtrl grid(3, 3, 1, 1);
    grid.SetEditable(false);
    grid.SetCellType(1, 1, CGridCellIcon::kClassName);
    grid.SetCellType(1, 2, CGridCellCheck::kClassName);
    // These casts rely on the SetCellType calls just above.
    auto* icon = static_cast<CGridCellIcon*>(grid.GetCell(1, 1));
    auto* check = static_cast<CGridCellCheck*>(grid.GetCell(1, 2));
    icon->OnClick(QPoint(1, 1));
    // The click has to hit the box itself; a miss would leave the check unchanged for the wrong
    // reason.
    check->OnClick(check->CheckPlacement().center());
    EXPECT_EQ(icon->GetIcon(), 1);
    EXPECT_FALSE(check->GetCheck());

    // The same click now toggles the check, so it was the read-only state that stopped it before.
    grid.SetEditable(true);
    check->OnClick(check->CheckPlacement().center());
    EXPECT_TRUE(check->GetCheck());
    EXPECT_TRUE(check->SetCheck(false));
}

// A click that toggles a check box is a change its owner hears of, as
// typing is; a click beside the box and a value set by code are not.
TEST(CGridCtrl, ClickTogglingACheckBoxCallsTheCellChangedHandler)
{
    CGridCtrl grid(3, 3, 1, 1);
    grid.SetCellType(1, 2, CGridCellCheck::kClassName);
    grid.OnSize(QSize(300, 100));
    QImage image(grid.ClientSize(), QImage::Format_RGB32);
    QPainter painter(&image);
    grid.OnDraw(painter, image.rect());
    std::vector<std::pair<int, int>> changed;
    grid.SetCellChangedHandler([&changed](int row, int col) { changed.emplace_back(row, col); });
    auto* check = static_cast<CGridCellCheck*>(grid.GetCell(1, 2));
    // A click is a press and a release at the same point, sent through the grid as the mouse would
    // send it.
    auto click = [&grid](QPoint point)
    {
        grid.OnLButtonDown(point, {});
        grid.OnLButtonUp(point);
    };

    const QPoint box = check->CheckPlacement().center();
    // The two clicks switch the box on and off, each with one call of the handler. SetCheck then
    // switches it on without a call, and the last click, 2 px from the cell's right edge, misses
    // the box, so two entries remain.
    click(box);
    click(box);
    check->SetCheck(true);
    QRect cell;
    ASSERT_TRUE(grid.GetCellRect(1, 2, cell));
    click(QPoint(cell.right() - 2, box.y()));
    EXPECT_TRUE(check->GetCheck());
    EXPECT_EQ(changed, (std::vector<std::pair<int, int>>{{1, 2}, {1, 2}}));
}

TEST(CGridCtrl, AutoSizeColumnFitsTheWidestCell)
{
    CGridCtrl grid(3, 2, 1, 1);
    grid.SetItemText(1, 1, "short");
    grid.SetItemText(2, 1, "a much longer text");
    ASSERT_TRUE(grid.AutoSizeColumn(1));
    // The width comes from the longer text in row 2, as that cell measures it.
    EXPECT_EQ(grid.GetColumnWidth(1), grid.GetCell(2, 1)->GetCellExtent().width());
    // Width 0 hides a column, and fitting must not bring it back.
    grid.SetColumnWidth(1, 0);
    EXPECT_FALSE(grid.AutoSizeColumn(1)) << "a hidden column stays hidden";
}

TEST(CGridCtrl, FitWidthToTextsAddsTheNumberWidthAndFiftyNine)
{
    CGridCtrl grid;
    const QFontMetrics metrics(grid.GetFont());
    // Measured with the grid's own font, so the sum holds whatever font the machine supplies. The
    // empty third text adds nothing.
    const int expected = metrics.horizontalAdvance(QStringLiteral("AB")) +
                         metrics.horizontalAdvance(QStringLiteral("C")) + metrics.horizontalAdvance("99999") + 59;
    EXPECT_EQ(grid.FitWidthToTexts("AB", "C", ""), expected);
}

TEST(CGridCtrl, ScrollBarsAndVisibleRangeFollowTheClientSize)
{
    CGridCtrl grid(101, 3, 1, 1);
    for (int row = 0; row < grid.GetRowCount(); ++row)
        grid.SetRowHeight(row, 10);
    for (int col = 0; col < 3; ++col)
        grid.SetColumnWidth(col, 50);
    // The heading row takes 10 of the 110 px, which leaves 100 px for rows 1 to 10. The other 100
    // rows are 1000 px high, so the highest scroll value is 999. The columns need 150 of 300 px
    // and get no scroll bar.
    grid.OnSize(QSize(300, 110));
    EXPECT_TRUE(grid.IsScrollBarShown(CGridCtrl::SB_VERT));
    EXPECT_FALSE(grid.IsScrollBarShown(CGridCtrl::SB_HORZ));
    EXPECT_EQ(grid.GetScrollMax(CGridCtrl::SB_VERT), 999);
    EXPECT_EQ(grid.GetVisibleNonFixedCellRange(), CCellRange(1, 1, 10, 2));

    // One wheel notch is 120, and a negative value scrolls down: two notches move the top row from
    // 1 to 7.
    grid.OnMouseWheel(-120 * 2);
    EXPECT_EQ(grid.GetTopleftNonFixedCell().row, 1 + 2 * 3) << "three rows a notch";
    grid.OnVScroll(CGridCtrl::SB_BOTTOM);
    EXPECT_EQ(grid.GetVisibleNonFixedCellRange().GetMaxRow(), 100);
    // The heading row stays at the top even when scrolled to the end, so y 5 is still row 0, and x
    // 60 lies in column 1. With false the fixed row is not reported and becomes -1, while the
    // column is still found.
    EXPECT_EQ(grid.GetCellFromPt(QPoint(60, 5)), CCellID(0, 1));
    EXPECT_EQ(grid.GetCellFromPt(QPoint(60, 5), false), CCellID(-1, 1));
}

} // namespace
