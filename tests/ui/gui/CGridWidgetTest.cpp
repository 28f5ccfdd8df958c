/*
 * Drives a live CGridWidget with synthetic key, mouse and wheel events and checks the cells,
 * focus, selection, column widths and notifications that result. The fixture builds a filled grid
 * for each test, and RecordingOwner keeps the notification codes in order of arrival. Editors and
 * drop-downs are looked up among the children of the viewport, where they open. Effects that come
 * through the event loop are awaited with PumpUntil, and a context menu is answered by an action
 * set up before the click that opens it.
 */
#include "CGridCellCombo.h"
#include "CGridCellComboColor.h"
#include "CGridWidget.h"
#include "CInPlaceList.h"
#include "EventPump.h"
#include "GridInput.h"
#include "IGridOwner.h"
#include "WholeText.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QTimer>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <list>
#include <memory>
#include <vector>

namespace
{
using namespace GridInput;

// Answers 0 to each notification, under which edits open and commit, and keeps the codes so that a
// test can compare the whole sequence.
class RecordingOwner : public IGridOwner
{
public:
    std::intptr_t OnGridNotify(int, const GridNotify& notify) override
    {
        codes.push_back(notify.header.code);
        return 0;
    }
    std::vector<int> codes;
};

// A shown grid of 20 rows and 5 columns (one fixed of each), 60 by 20
// pixel cells, texts "r<row>c<col>", focus on (1, 1).
class GridWidgetTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The window is the Qt parent of the layout, the grid widget and the line edit, so widget
        // and after are plain pointers that die with it.
        window_ = std::make_unique<QWidget>();
        auto* layout = new QVBoxLayout(window_.get());
        widget = new CGridWidget(1374, window_.get());
        after = new QLineEdit(window_.get());
        layout->addWidget(widget);
        layout->addWidget(after);
        // Twenty rows of 20 pixels need 400, more than the window's 260, so some rows start out of
        // view.
        window_->resize(340, 260);
        grid().SetRowCount(20);
        grid().SetColumnCount(5);
        grid().SetFixedRowCount(1);
        grid().SetFixedColumnCount(1);
        for (int row = 0; row < 20; ++row)
        {
            grid().SetRowHeight(row, 20);
            for (int col = 0; col < 5; ++col)
                grid().SetItemText(row, col, "r" + std::to_string(row) + "c" + std::to_string(col));
        }
        // Column c spans x from 60 * c to 60 * c + 59 while nothing is scrolled sideways; the
        // divider positions in the tests rest on this.
        for (int col = 0; col < 5; ++col)
            grid().SetColumnWidth(col, 60);
        grid().SetOwner(&owner);
        window_->show();
        QApplication::setActiveWindow(window_.get());
        widget->setFocus();
        // Keyboard focus arrives through the event loop, so the set-up waits for it; if the wait
        // fails, the test body does not run.
        ASSERT_TRUE(PumpUntil([this] { return widget->hasFocus(); }));
        grid().SetFocusCell(1, 1);
    }

    CGridCtrl& grid() { return widget->Grid(); }
    QWidget& port() { return *widget->viewport(); }
    // The open cell editor; a closed one lingers hidden until deleted.
    QLineEdit* Editor() const
    {
        for (QLineEdit* edit : widget->viewport()->findChildren<QLineEdit*>("id8"))
            if (edit->isVisible())
                return edit;
        return nullptr;
    }
    // The rectangle is asked for at each call, so the point follows changed widths and scrolling.
    QPoint CellCentre(int row, int col)
    {
        QRect rect;
        grid().GetCellRect(row, col, rect);
        return rect.center();
    }

    // Declared before window_, so it is destroyed after the grid that was given its address.
    RecordingOwner owner;
    std::unique_ptr<QWidget> window_;
    CGridWidget* widget = nullptr;
    QLineEdit* after = nullptr;
};

TEST_F(GridWidgetTest, TypedLetterOpensTheEditorWithThatLetterAndReturnCommits)
{
    // The first letter replaces the cell's text instead of adding to it: the editor holds x, not
    // r1c1x. The second letter is sent to the editor, which is where typing goes once it is open.
    Type(*widget, 'x');
    QLineEdit* editor = Editor();
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->text(), "x");
    Type(*editor, 'y');
    Key(*editor, Qt::Key_Return);
    EXPECT_EQ(grid().GetItemText(1, 1), "xy");
    // A commit puts GVN_ENDLABELEDIT between the begin and the end; after Escape the same sequence
    // comes without it.
    EXPECT_EQ(owner.codes, (std::vector<int>{GVN_BEGINLABELEDIT, GVN_ENDLABELEDIT, GVN_ENDEDITCELL}));
}

TEST_F(GridWidgetTest, EscapeInTheEditorChangesNothing)
{
    Type(*widget, 'x');
    ASSERT_NE(Editor(), nullptr);
    Key(*Editor(), Qt::Key_Escape);
    EXPECT_EQ(grid().GetItemText(1, 1), "r1c1");
    EXPECT_EQ(owner.codes, (std::vector<int>{GVN_BEGINLABELEDIT, GVN_ENDEDITCELL}));
}

TEST_F(GridWidgetTest, TabInTheEditorMovesOnAndOpensTheNextCell)
{
    Type(*widget, 'x');
    // Tab commits x as Return would, and the next cell opens with its old text fully selected, so
    // a letter typed there would replace it.
    Key(*Editor(), Qt::Key_Tab);
    EXPECT_EQ(grid().GetItemText(1, 1), "x");
    EXPECT_EQ(grid().GetFocusCell(), CCellID(1, 2));
    ASSERT_NE(Editor(), nullptr);
    EXPECT_EQ(Editor()->selectedText(), "r1c2");
}

TEST_F(GridWidgetTest, TabWithoutAnEditMovesTheDialogFocus)
{
    // No editor is open, so Tab goes to the dialog: the line edit created after the grid gets the
    // focus and the focus cell stays put.
    Key(*widget, Qt::Key_Tab);
    EXPECT_TRUE(PumpUntil([this] { return after->hasFocus(); }));
    EXPECT_EQ(grid().GetFocusCell(), CCellID(1, 1));
}

TEST_F(GridWidgetTest, RightAtTheLastColumnGoesToTheNextRowAndSkipsOneReadOnlyCell)
{
    // Column 4 is the last and column 0 is fixed, so Right from (1, 4) wraps to column 1 of row 2.
    grid().SetFocusCell(1, 4);
    Key(*widget, Qt::Key_Right);
    EXPECT_EQ(grid().GetFocusCell(), CCellID(2, 1));
    // The read-only bit is added to the state the cell already has, so its other flags survive.
    // With (2, 2) locked, Right from (2, 1) lands on (2, 3).
    grid().SetItemState(2, 2, grid().GetItemState(2, 2) | GVIS_READONLY);
    grid().SetItemState(2, 4, grid().GetItemState(2, 4) | GVIS_READONLY);
    Key(*widget, Qt::Key_Right);
    EXPECT_EQ(grid().GetFocusCell(), CCellID(2, 3));
    Key(*widget, Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(grid().GetFocusCell(), CCellID(2, 1)) << "Shift+Tab skips the read-only cell too";
    Key(*widget, Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(grid().GetFocusCell(), CCellID(1, 4)) << "and wraps to the last column of the row above";
    // Row 19 is the last, so there is no next row to wrap to and the focus stays.
    grid().SetFocusCell(19, 4);
    Key(*widget, Qt::Key_Right);
    EXPECT_EQ(grid().GetFocusCell(), CCellID(19, 4));
}

TEST_F(GridWidgetTest, DividerDraggedPastTheLeftEdgeHidesOrKeepsOnePixel)
{
    for (const bool mayHide : {true, false})
    {
        // The pass before left the column at width 0, so each pass sets it back to 60.
        grid().SetColumnWidth(2, 60);
        grid().SetAllowColumnHide(mayHide);
        // Column 2 spans 120 to 179, so 179 is the last pixel before its right divider, and y 10
        // lies in the 20 pixel header row. The drag ends at 100, 20 pixels left of the column's
        // own left edge; the negative width this asks for becomes 0 if hiding is allowed and 1 if
        // not.
        const QPoint divider(180 - 1, 10);
        Mouse(port(), QEvent::MouseMove, divider, Qt::NoButton, Qt::NoButton);
        Mouse(port(), QEvent::MouseButtonPress, divider);
        EXPECT_EQ(grid().GetMouseMode(), CGridCtrl::MOUSE_SIZING_COL);
        Mouse(port(), QEvent::MouseMove, QPoint(100, 10));
        Mouse(port(), QEvent::MouseButtonRelease, QPoint(100, 10), Qt::LeftButton, Qt::NoButton);
        EXPECT_EQ(grid().GetColumnWidth(2), mayHide ? 0 : 1);
    }
}

TEST_F(GridWidgetTest, DoubleClickOnADividerAutoSizesTheColumn)
{
    grid().SetItemText(5, 1, "a rather long text in one cell");
    // x 119 is the last pixel of column 1, so its right divider is hit. The new width is the
    // extent of its widest cell, the long text in row 5.
    Mouse(port(), QEvent::MouseButtonDblClick, QPoint(120 - 1, 10));
    EXPECT_EQ(grid().GetColumnWidth(1), grid().GetCell(5, 1)->GetCellExtent().width());
}

TEST_F(GridWidgetTest, OneWheelNotchScrollsThreeRows)
{
    // Makes one notch worth three rows whatever the desktop's own setting is.
    QApplication::setWheelScrollLines(3);
    CGridWidget fresh(1);
    fresh.Grid().SetRowCount(50);
    fresh.Grid().SetColumnCount(2);
    fresh.Grid().SetFixedRowCount(1);
    fresh.resize(200, 150);
    fresh.show();
    ASSERT_TRUE(PumpUntil([&fresh] { return fresh.Grid().IsScrollBarShown(CGridCtrl::SB_VERT); }));
    // Qt counts 120 units for one notch, negative towards the user. The top row goes from 1, just
    // below the fixed row, to 1 + 3 = 4.
    Wheel(*fresh.viewport(), -120);
    EXPECT_EQ(fresh.Grid().GetTopleftNonFixedCell().row, 4);
}

TEST_F(GridWidgetTest, ButtonHeldBelowTheGridExtendsTheSelectionOncePerTick)
{
    // The press anchors the selection at row 3; the pointer is then held 20 pixels below the
    // viewport, where the ticks extend the selection downwards.
    Mouse(port(), QEvent::MouseButtonPress, CellCentre(3, 1));
    const QPoint below(CellCentre(3, 1).x(), port().height() + 20);
    Mouse(port(), QEvent::MouseMove, below);
    const int lastRow = grid().GetSelectedCellRange().GetMaxRow();
    // Both ticks are called by hand with no event loop between them, so the running timer cannot
    // slip in a row of its own and afterOne + 1 is exact.
    grid().OnTimer();
    const int afterOne = grid().GetSelectedCellRange().GetMaxRow();
    grid().OnTimer();
    EXPECT_EQ(grid().GetSelectedCellRange().GetMaxRow(), afterOne + 1);
    EXPECT_GE(afterOne, lastRow);
    // At most 13 rows fit in the 260 pixel window, so there are rows left below for the timer to
    // extend into.
    EXPECT_TRUE(PumpUntil([this, afterOne] { return grid().GetSelectedCellRange().GetMaxRow() >= afterOne + 3; }))
        << "the 25 ms timer keeps extending it";
    Mouse(port(), QEvent::MouseButtonRelease, below, Qt::LeftButton, Qt::NoButton);
    EXPECT_EQ(grid().GetSelectedCellRange().GetMinRow(), 3);
}

TEST_F(GridWidgetTest, ComboWithThirtyLongEntriesDropsNoWiderThan200)
{
    grid().SetCellType(2, 2, CGridCellCombo::kClassName);
    auto* cell = static_cast<CGridCellCombo*>(grid().GetCell(2, 2));
    std::vector<std::string> options;
    for (int i = 0; i < 30; ++i)
        options.push_back("a very long option text number " + std::to_string(i));
    cell->SetOptions(options);
    grid().SetFocusCell(2, 2);
    grid().OnEditCell(2, 2, QPoint(-1, -1), VK_LBUTTON);
    auto* combo = port().findChild<CInPlaceList*>();
    ASSERT_NE(combo, nullptr);
    EXPECT_EQ(combo->GetCorrectDropWidth(), 200);
    EXPECT_LE(combo->view()->parentWidget()->width(), 200);
    combo->hidePopup();
    // Return commits the current entry, so the entry has to be chosen before the key is sent.
    combo->setCurrentIndex(3);
    Key(*combo, Qt::Key_Return);
    EXPECT_EQ(grid().GetItemText(2, 2), options[3]);
}

// The drop-down open over the grid; a closed one lingers hidden until
// deleted.
QComboBox* ShownDropDown(const QWidget& port)
{
    for (QComboBox* combo : port.findChildren<QComboBox*>())
        if (combo->isVisible())
            return combo;
    return nullptr;
}

// The open list of a drop-down cell, clicked open as the user opens it.
QComboBox* OpenedDropDown(QWidget& port, QPoint cell)
{
    // A click on another cell would just move the focus, so callers set the focus cell first. The
    // combo box can exist before its list is visible, hence the wait; null means that one of the
    // two did not appear.
    Click(port, cell);
    QComboBox* combo = ShownDropDown(port);
    if (combo == nullptr || !PumpUntil([combo] { return combo->view()->isVisible(); }))
        return nullptr;
    return combo;
}

// Every entry of a plain and of a colour drop-down list shows whole (the
// colour names right of their swatches), and a list with more entries than
// its four lines has a scroll bar.
TEST_F(GridWidgetTest, DropDownListsShowEveryEntryWholeWithAScrollBar)
{
    grid().SetColumnWidth(2, 60);
    grid().SetCellType(2, 2, CGridCellCombo::kClassName);
    static_cast<CGridCellCombo*>(grid().GetCell(2, 2))
        ->SetOptions({"16x2 and NAV", "7x2,1x2, 7x2,1x2 and NAV", "8x2, 8x2 and NAV", "18x2 Page Up/Down", "None"});
    grid().SetCellType(3, 2, CGridCellComboColor::kClassName);
    std::list<SColorAndName> colours;
    for (const char* name : {"PB_BLU_GRN2", "PB_BLU_GRN2_X", "PB_RED", "PB_GRN", "PB_GRN_RED2_X"})
        colours.push_back({0x00FF8000, name});
    static_cast<CGridCellComboColor*>(grid().GetCell(3, 2))->SetOptions(colours);
    for (const int row : {2, 3})
    {
        grid().SetFocusCell(row, 2);
        QComboBox* combo = OpenedDropDown(port(), CellCentre(row, 2));
        ASSERT_NE(combo, nullptr) << row;
        EXPECT_EQ(WholeText::OfDropDown(*combo), std::vector<std::string>{}) << row;
        Key(*combo, Qt::Key_Escape);
        // The closed combo box has to be gone from view first, or the search for row 3 could find
        // the one of row 2.
        ASSERT_TRUE(PumpUntil([this] { return ShownDropDown(port()) == nullptr; }));
    }
}

// Colour names too long for the list's 200 pixels are cut at the right,
// under the scroll bar, which stays in view.
TEST_F(GridWidgetTest, AColourListCutAt200PixelsKeepsItsScrollBarInView)
{
    grid().SetCellType(3, 2, CGridCellComboColor::kClassName);
    std::list<SColorAndName> colours;
    for (int i = 0; i < 30; ++i)
        colours.push_back({0x00FF8000, "a very long colour name number " + std::to_string(i)});
    static_cast<CGridCellComboColor*>(grid().GetCell(3, 2))->SetOptions(colours);
    grid().SetFocusCell(3, 2);
    QComboBox* combo = OpenedDropDown(port(), CellCentre(3, 2));
    ASSERT_NE(combo, nullptr);
    EXPECT_LE(combo->view()->parentWidget()->width(), 200);
    const std::vector<std::string> faults = WholeText::OfDropDown(*combo);
    // Faults are expected here: the cut names are reported with the word needs, but no text may
    // mention the scroll bar. The list must have an entry before front() and back() are read.
    ASSERT_FALSE(faults.empty());
    EXPECT_NE(faults.front().find("needs"), std::string::npos) << faults.front();
    EXPECT_TRUE(std::none_of(faults.begin(), faults.end(),
                             [](const std::string& fault) { return fault.find("scroll bar") != std::string::npos; }))
        << faults.back();
    Key(*combo, Qt::Key_Escape);
}

TEST_F(GridWidgetTest, ClickOnTheFocusCellStartsAnEditAtTheRelease)
{
    // The set-up left the focus on (1, 1), so this click starts an edit. The text opens
    // unselected, unlike after Tab.
    Click(port(), CellCentre(1, 1));
    ASSERT_NE(Editor(), nullptr);
    EXPECT_EQ(Editor()->text(), "r1c1");
    EXPECT_FALSE(Editor()->hasSelectedText());
    // A click on a cell without the focus closes the editor and moves the focus, but opens no new
    // editor.
    Click(port(), CellCentre(4, 3));
    EXPECT_EQ(Editor(), nullptr);
    EXPECT_EQ(grid().GetFocusCell(), CCellID(4, 3));
}

// Runs the action on the next popup menu as soon as it shows.
void WhenMenuShown(std::function<void(QMenu&)> action)
{
    // A popup menu runs its own event loop, and code after the click that opens it waits until it
    // closes. The timer keeps firing inside that loop and so can reach the menu.
    auto* poll = new QTimer;
    QObject::connect(poll, &QTimer::timeout, poll,
                     [poll, action]
                     {
                         if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget()))
                         {
                             // Stopping the timer before the action runs keeps the action from
                             // starting twice if it handles events itself. deleteLater leaves the
                             // timer alive while its own slot is still running.
                             poll->deleteLater();
                             poll->stop();
                             action(*menu);
                         }
                     });
    poll->start(5);
}

void Choose(QMenu& menu, int command)
{
    QAction* action = menu.findChild<QAction*>(QStringLiteral("id%1").arg(command));
    // ASSERT_NE needs a function that returns void, and a missing entry ends this function, not
    // the calling test.
    ASSERT_NE(action, nullptr);
    menu.setActiveAction(action);
    Key(menu, Qt::Key_Return);
}

TEST_F(GridWidgetTest, ContextMenuCommandRunsAfterTheRightClickNotification)
{
    std::vector<QString> shown;
    bool pasteEnabled = true;
    // Set up before the click, because the menu is answered while the mouse events below are still
    // being handled; no wait follows them.
    WhenMenuShown(
        [&](QMenu& menu)
        {
            shown.push_back(menu.objectName());
            pasteEnabled = menu.findChild<QAction*>(QStringLiteral("id%1").arg(ID_GRID_PASTE))->isEnabled();
            Choose(menu, ID_GRID_DELETE);
        });
    QApplication::clipboard()->clear();
    Mouse(port(), QEvent::MouseButtonPress, CellCentre(3, 2), Qt::RightButton, Qt::RightButton);
    Mouse(port(), QEvent::MouseButtonRelease, CellCentre(3, 2), Qt::RightButton, Qt::NoButton);
    EXPECT_EQ(shown, std::vector<QString>{QStringLiteral("id542")});
    EXPECT_FALSE(pasteEnabled) << "nothing on the clipboard";
    EXPECT_EQ(grid().GetItemText(3, 1), "") << "the context row was selected and deleted";
    EXPECT_EQ(grid().GetItemText(3, 4), "");
    EXPECT_EQ(grid().GetItemText(4, 1), "r4c1");
    // The delete adds no notification of its own after the right click's, so NM_RCLICK is still
    // the last code.
    EXPECT_EQ(owner.codes.back(), NM_RCLICK);
}

TEST_F(GridWidgetTest, CommandsFireByIdThroughTheTable)
{
    EXPECT_FALSE(widget->IsCommandEnabled(ID_EDIT_COPY)) << "nothing selected";
    EXPECT_TRUE(widget->RunCommand(ID_EDIT_SELECT_ALL));
    // Twenty rows and five columns less one fixed of each leave 19 * 4 = 76 cells.
    EXPECT_EQ(grid().GetSelectedCount(), 19 * 4);
    EXPECT_TRUE(widget->RunCommand(ID_EDIT_COPY));
    // Cells in a row are joined by tabs, so the first three texts take 4 + 1 + 4 + 1 + 4 = 14
    // characters.
    EXPECT_EQ(QApplication::clipboard()->text().left(14), "r1c1\tr1c2\tr1c3");
    EXPECT_FALSE(widget->RunCommand(1)) << "not a grid command";
    grid().SetEditable(false);
    EXPECT_FALSE(widget->RunCommand(ID_EDIT_CUT)) << "a read-only grid cuts nothing";
    EXPECT_EQ(grid().GetItemText(1, 1), "r1c1");
}

TEST_F(GridWidgetTest, HeaderClicksSortByTheColumnUpThenDown)
{
    grid().SetHeaderSort(true);
    const std::vector<std::string> values = {"10", "9", "100", "2"};
    grid().SetRowCount(5);
    for (int row = 1; row <= 4; ++row)
        grid().SetItemText(row, 2, values[static_cast<std::size_t>(row - 1)]);
    // As numbers the values run 2, 9, 10, 100; compared as text, 10 and 100 would come before 2.
    grid().SetCompareFunction(CGridCtrl::CompareCellNumbers);
    const auto column = [this]
    {
        std::vector<std::string> texts;
        // Row 0 is read too, to show that the header stays out of the sort.
        for (int row = 0; row <= 4; ++row)
            texts.push_back(grid().GetItemText(row, 2));
        return texts;
    };
    Click(port(), CellCentre(0, 2));
    EXPECT_EQ(column(), (std::vector<std::string>{"r0c2", "2", "9", "10", "100"}));
    // The value 2 stood in row 4, so that row is now the first and brings its r4c1 along.
    EXPECT_EQ(grid().GetItemText(1, 1), "r4c1") << "whole rows move";
    EXPECT_EQ(grid().GetSelectedCellRange(), CCellRange(1, 1, 4, 2))
        << "and the column is selected, from column 1 as everywhere but the QJ views";
    Click(port(), CellCentre(0, 2));
    EXPECT_EQ(column(), (std::vector<std::string>{"r0c2", "100", "10", "9", "2"}));
    EXPECT_FALSE(grid().GetSortAscending());
}

} // namespace

namespace
{

// A scroll bar that goes away as the grid grows gives its room to the
// cells: the grid takes the viewport's final size, and no strip of it is
// left unpainted.
TEST_F(GridWidgetTest, TheCellsTakeTheRoomOfAScrollBarThatGoesAway)
{
    // Five columns of 100 need 500 pixels: too many for a width of 340, so the bar shows, and few
    // enough for 700, so it goes. The 400 pixels of rows fit in both heights, so no vertical bar
    // takes room.
    for (int col = 0; col < 5; ++col)
        grid().SetColumnWidth(col, 100);
    window_->resize(340, 700);
    ASSERT_TRUE(PumpUntil([this] { return grid().IsScrollBarShown(CGridCtrl::SB_HORZ); }));
    window_->resize(700, 700);
    ASSERT_TRUE(PumpUntil([this] { return !grid().IsScrollBarShown(CGridCtrl::SB_HORZ); }));
    EXPECT_EQ(grid().ClientSize(), port().size());
}

} // namespace
