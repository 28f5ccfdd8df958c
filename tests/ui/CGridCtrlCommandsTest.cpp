/*
 * Exercises the edit commands of CGridCtrl: copy, cut, paste, delete, inherit and row commands,
 * whose effect depends on the name of the current view. A command can change cells, notify the
 * grid's owner and call an editor registered in CWorkingViewEditors. The fixture puts recorders in
 * the places of owner and editors, so the tests compare cell texts with recorded calls. Use must
 * run before a test touches the grid, since it sets the view and creates the grid.
 */
#include "CGridCtrl.h"
#include "CWorkingViewEditors.h"
#include "CZEBQJDlgGridLink.h"
#include "CZebSourceEditor.h"
#include "GridClipboard.h"
#include "RecordingGridOwner.h"
#include "ScriptedMessageBoxResponder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{

// Writes each call down as one string with its arguments, so a single comparison checks which rows
// were reported, in which order and with what values.
class RecordingSourceEditor : public CZebSourceEditor
{
public:
    void ClearSourceKey(int row) override { calls.push_back("clear " + std::to_string(row)); }
    void AssignSourceToRow(int row, const std::string& name) override
    {
        calls.push_back("assign " + std::to_string(row) + " " + name);
    }
    void SetSourceInherit(int row, int column, bool inherit) override
    {
        calls.push_back("inherit " + std::to_string(row) + " " + std::to_string(column) + " " +
                        std::to_string(inherit));
    }

    std::vector<std::string> calls;
};

class RecordingQJDialog : public CZEBQJDlgGridLink
{
public:
    bool IsButtonsGrid(const CGridCtrl* grid) const override { return grid == buttonsGrid; }
    void ClearGridRow(int row, CGridCtrl*) override { calls.push_back("row " + std::to_string(row)); }
    void ClearButtonCell(int row, int column) override
    {
        calls.push_back("cell " + std::to_string(row) + " " + std::to_string(column));
    }

    // While this is null, no existing grid passes for the buttons grid.
    const CGridCtrl* buttonsGrid = nullptr;
    std::vector<std::string> calls;
};

// A grid of the current view with its editors registered while it lives.
class GridCommands : public ::testing::Test
{
protected:
    // The view is set before the grid is built under it. A second call in the same test starts
    // with an empty grid, but the recorders keep their entries, so a test that calls it again
    // clears them itself.
    void Use(const char* viewName, int rows = 6, int cols = 4)
    {
        view_.emplace(viewName);
        grid.emplace(rows, cols, 1, 1);
        grid->SetOwner(&owner);
    }
    void SetUp() override
    {
        CWorkingViewEditors::Instance().SetSourceEditor("ZEB-32", &sourceEditor);
        CWorkingViewEditors::Instance().SetQJDialog(&qjDialog);
    }
    // The registry is a single shared instance that outlives the fixture. Without this it would
    // keep pointers to recorders that die with the test.
    void TearDown() override
    {
        CWorkingViewEditors::Instance().SetSourceEditor("ZEB-32", nullptr);
        CWorkingViewEditors::Instance().SetQJDialog(nullptr);
    }

    std::optional<CurrentViewScope> view_;
    std::optional<CGridCtrl> grid;
    RecordingGridOwner owner;
    RecordingSourceEditor sourceEditor;
    RecordingQJDialog qjDialog;
};

TEST_F(GridCommands, CopyWritesTabsBetweenFieldsAndCrLfBetweenRows)
{
    Use("mainview");
    // The texts go to rows 2 and 3, columns 1 to 3, which is the range selected below. The empty
    // text at row 3, column 2 still gets its tab in the copy.
    const char* texts[2][3] = {{"A", "B", "C"}, {"D", "", "F"}};
    for (int row = 0; row < 2; ++row)
        for (int col = 0; col < 3; ++col)
            grid->SetItemText(row + 2, col + 1, texts[row][col]);
    grid->SetSelectedRange(2, 1, 3, 3, true, true);
    grid->OnEditCopy();
    EXPECT_EQ(GridClipboard::Text(), "A\tB\tC\r\nD\t\tF");
    EXPECT_TRUE(grid->IsPasteAvailable());

    // A column of width 0 loses both its field and its tab, while a cell that is merely unselected
    // leaves an empty field behind its tab: row 3 becomes "D" and a tab.
    grid->SetColumnWidth(2, 0);
    grid->SetItemState(3, 3, grid->GetItemState(3, 3) & ~GVIS_SELECTED);
    EXPECT_EQ(grid->CopyTextFromGrid(CCellRange(2, 1, 3, 3)), "A\tC\r\nD\t") << "hidden column, unselected cell";
    // Row 9 lies outside the six rows, so the copy fails as a whole instead of giving the part
    // that exists.
    EXPECT_FALSE(grid->CopyTextFromGrid(CCellRange(2, 1, 9, 3)));
}

TEST_F(GridCommands, CommaSplitsPastedFieldsExceptInQJAndGpioViews)
{
    const struct
    {
        const char* view;
        std::string cell1;
        // The pasted text is " x,y " with a line end. The outer spaces go in every view; the comma
        // starts a second field only in the first two.
        std::string cell2;
    } cases[] = {{"ZEB-32", "x", "y"}, {"mainview", "x", "y"}, {"ZEB-QJ32", "x,y", ""}, {"ZEB-GPIO", "x,y", ""}};
    for (const auto& c : cases)
    {
        Use(c.view);
        sourceEditor.calls.clear();
        EXPECT_TRUE(grid->PasteTextToGrid(2, 1, " x,y \r\n"));
        EXPECT_EQ(grid->GetItemText(2, 1), c.cell1) << c.view;
        EXPECT_EQ(grid->GetItemText(2, 2), c.cell2) << c.view;
        EXPECT_EQ(grid->GetItemText(3, 1), "") << c.view;
    }
    Use("ZEB-32");
    sourceEditor.calls.clear();
    grid->SetItemText(3, 1, "keep");
    grid->PasteTextToGrid(2, 1, "x,y\r\n");
    // Only the field for column 1 reaches the source editor; y goes to column 2 without a call.
    EXPECT_EQ(sourceEditor.calls, std::vector<std::string>{"assign 2 x"}) << "the empty last line tells nobody";
    EXPECT_EQ(grid->GetItemText(3, 1), "keep");
    // The pasted area becomes the new selection, one row by two columns.
    EXPECT_EQ(grid->GetSelectedCellRange(), CCellRange(2, 1, 2, 2));
}

TEST_F(GridCommands, PasteReadsTheWholeTextAndDropsWhatFallsOutside)
{
    Use("mainview", 3, 3);
    // One heading row and column leave two by two cells to write to. From (1, 1) on, c and d fall
    // off to the right and f and g below, and the grid does not grow to take them.
    const std::string text("a\tb\tc\td\ne\nf\ng", 13);
    grid->PasteTextToGrid(1, 1, text);
    EXPECT_EQ(grid->GetItemText(1, 1), "a");
    EXPECT_EQ(grid->GetItemText(1, 2), "b");
    EXPECT_EQ(grid->GetItemText(2, 1), "e");
    EXPECT_EQ(grid->GetRowCount(), 3);

    // The explicit length keeps the NUL and the q in the string; only its first character is
    // pasted.
    const std::string withNul("p\0q", 3);
    grid->PasteTextToGrid(1, 1, withNul.substr(0, 1));
    EXPECT_EQ(grid->GetItemText(1, 1), "p") << "no reading past the text's length";
}

TEST_F(GridCommands, PasteGoesThroughTheOwnersVeto)
{
    Use("mainview");
    grid->SetItemText(1, 2, "kept");
    // An answer of -1 to the end-of-edit code refuses the new text, so a paste obeys the same veto
    // as typing.
    owner.answer = [](int code)
    {
        return code == GVN_ENDLABELEDIT ? -1 : 0;
    };
    grid->PasteTextToGrid(1, 1, "a\tb");
    EXPECT_EQ(grid->GetItemText(1, 2), "kept");
}

TEST_F(GridCommands, DeleteSkipsInheritingRowsOfTheSourceGrid)
{
    Use("ZEB-32", 6, 4);
    FillGrid(*grid);
    // The word in column 3 marks the row as inheriting even with spaces before it. Row 2 therefore
    // keeps its texts and makes no call, while rows 1, 3 and 4 are cleared and reported.
    grid->SetItemText(2, 3, "  Inheriting");
    grid->SetSelectedRange(1, 1, 4, 3, true, true);
    grid->OnGridDelete();
    EXPECT_EQ(grid->GetItemText(1, 1), "");
    EXPECT_EQ(grid->GetItemText(2, 1), "r2c1");
    EXPECT_EQ(grid->GetItemText(4, 3), "");
    EXPECT_EQ(sourceEditor.calls, (std::vector<std::string>{"clear 1", "clear 3", "clear 4"}));
}

TEST_F(GridCommands, InheritSkipsInheritingRowsNoInheritTakesThemAll)
{
    Use("ZEB-32", 4, 4);
    grid->SetItemText(1, 3, "Inheriting");
    grid->SetItemText(2, 3, "Inheriting");
    grid->SetSelectedRange(1, 1, 2, 3, true, true);
    // Both selected rows already inherit, so switching it on has nothing to do. Switching it off
    // makes one call for each row, always with column 1, and empties the marker text.
    grid->SetInheritForSelection(true);
    EXPECT_TRUE(sourceEditor.calls.empty());
    grid->SetInheritForSelection(false);
    EXPECT_EQ(sourceEditor.calls, (std::vector<std::string>{"inherit 1 1 0", "inherit 2 1 0"}));
    EXPECT_EQ(grid->GetItemText(1, 3), "");
}

TEST_F(GridCommands, QJCutFromTheButtonColumnsClearsCellsAndKeepsThePasteFlag)
{
    Use("ZEB-QJ32", 5, 6);
    FillGrid(*grid);
    // The cut widens the selection from columns 3 and 4 to 3 to 5, and column 2 stays outside. The
    // dialog gets one call for each row with the first column, not one for each cell.
    grid->SetSelectedRange(1, 3, 2, 4, true, true);
    grid->CutSelectedText();
    EXPECT_EQ(grid->GetSelectedCellRange(), CCellRange(1, 3, 2, 5));
    EXPECT_EQ(grid->GetItemText(1, 2), "r1c2");
    EXPECT_EQ(grid->GetItemText(2, 5), "");
    EXPECT_EQ(qjDialog.calls, (std::vector<std::string>{"cell 1 3", "cell 2 3"}));
    // Checked before the second cut, because a cut from columns 1 and 2 does make paste available.
    EXPECT_FALSE(grid->IsPasteAvailable());

    qjDialog.calls.clear();
    grid->SetSelectedRange(3, 1, 3, 2, true, true);
    grid->CutSelectedText();
    EXPECT_EQ(qjDialog.calls, std::vector<std::string>{"row 3"});
    EXPECT_TRUE(grid->IsPasteAvailable());
}

TEST_F(GridCommands, QJCommandsTellTheOwnerTheSelectedRows)
{
    Use("ZEB-QJ32", 8, 4);
    grid->SetSelectedRange(2, 1, 4, 3, true, true);
    grid->OnDeleteRows();
    grid->OnGridPaste();
    grid->OnCopyCommand();
    using Entry = RecordingGridOwner::Entry;
    // The last number differs by code: for rows 2 to 4, the delete sends the count 3, the paste
    // and the copy send the last row 4.
    EXPECT_EQ(owner.entries,
              (std::vector<Entry>{{GVN_DELETEROWS, 2, 3}, {GVN_PASTECELLS, 2, 4}, {GVN_COPYCELLS, 2, 4}}));
}

TEST_F(GridCommands, InsertRowCountsTheFreeRowsFromTheLastRowAndSendsTheFullCount)
{
    Use("ZEB-QJ32", 8, 4);
    FillGrid(*grid);
    // Rows 6 and 7 are the last of the eight and count as free once their column 1 is empty. Two
    // selected rows fit there without a question; three do not, so the user is asked.
    grid->SetItemText(7, 1, "");
    grid->SetItemText(6, 1, "");
    grid->SetSelectedRange(2, 1, 3, 3, true, true);
    ScriptedMessageBoxResponder boxes;
    grid->OnInsertRows();
    EXPECT_TRUE(boxes.Calls().empty()) << "two free rows are room for two";

    grid->SetSelectedRange(2, 1, 4, 3, true, true);
    boxes.Push(IDNO);
    // Cleared so that an empty list after IDNO shows that the refused insert told the owner
    // nothing.
    owner.entries.clear();
    grid->OnInsertRows();
    ASSERT_EQ(boxes.Texts().size(), 1u);
    EXPECT_TRUE(owner.entries.empty());
    boxes.Push(IDYES);
    grid->OnInsertRows();
    ASSERT_EQ(owner.entries.size(), 1u);
    // After IDYES the owner gets first row 2 and all three selected rows, although only two are
    // free.
    EXPECT_EQ(owner.entries[0], (RecordingGridOwner::Entry{GVN_INSERTROWS, 2, 3}));
}

TEST_F(GridCommands, CommandsWithoutARegisteredEditorChangeOnlyTheGrid)
{
    // The recorder still exists but is no longer registered, so its empty call list shows that
    // paste and delete did their work on the cells alone.
    CWorkingViewEditors::Instance().SetSourceEditor("ZEB-32", nullptr);
    Use("ZEB-32");
    grid->SetSelectedRange(1, 1, 1, 3, true, true);
    grid->PasteTextToGrid(1, 1, "a,b");
    grid->OnGridDelete();
    EXPECT_EQ(grid->GetItemText(1, 1), "");
    EXPECT_TRUE(sourceEditor.calls.empty());
}

} // namespace
