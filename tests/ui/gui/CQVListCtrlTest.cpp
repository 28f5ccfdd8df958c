/*
 * Types and clicks into a grid list whose cells open an edit or a combo box in place, and checks
 * the texts stored and the messages sent. Pressing a cell makes it current and opens the box its
 * column calls for; leaving the box writes a changed text back and sends kCellChanged to the
 * owner, and to the device list while forwarding is on. Combo choices are asked for with
 * kFillChoices. The boxes are children of the viewport, which is how Edit and Combo find them.
 */
#include "CInPlaceCombo.h"
#include "CInPlaceEdit.h"
#include "CQVListCtrl.h"
#include "EventPump.h"
#include "GridInput.h"
#include "IMessageTarget.h"

#include "CSortImageHeader.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QLineEdit>
#include <QScrollBar>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace
{
using namespace GridInput;

constexpr const char* kLongChoice = "3-Copy AUDIO LEFT";

// The list's owner: records the messages with the previous text of a
// change, and offers four choices for combo cells, the last one long.
class ListOwner : public IMessageTarget
{
public:
    struct Message
    {
        unsigned message;
        std::uintptr_t wParam;
        std::string previousText;
    };

    // Recorded at once like a sent message, so posted and sent messages share one list in order of
    // arrival.
    void PostMessage(unsigned message, std::uintptr_t wParam, std::intptr_t) override
    {
        messages.push_back({message, wParam, ""});
    }
    // The meaning of lParam depends on the message: for kFillChoices it points to the vector to be
    // filled, for kCellChanged to the previous text, and for others it is left alone. The text is
    // copied into the record, so a test can read it after the sender's string is gone.
    std::intptr_t SendMessage(unsigned message, std::uintptr_t wParam, std::intptr_t lParam) override
    {
        if (message == QVListRules::kFillChoices)
            *reinterpret_cast<std::vector<std::string>*>(lParam) = {"one", "two", "three", kLongChoice};
        const std::string previous =
            message == QVListRules::kCellChanged ? *reinterpret_cast<const std::string*>(lParam) : "";
        messages.push_back({message, wParam, previous});
        return 0;
    }
    std::vector<Message> Of(unsigned message) const
    {
        std::vector<Message> found;
        for (const Message& entry : messages)
            if (entry.message == message)
                found.push_back(entry);
        return found;
    }

    std::vector<Message> messages;
};

// A list that also forwards its requests, as the device lists of the
// source/destination editor do, while the test lets it.
class ForwardingList : public CQVListCtrl
{
public:
    ForwardingList(QWidget* parent, IMessageTarget& deviceList) : CQVListCtrl(parent)
    {
        // The list calls this for its target, so clearing forward takes effect without setting it
        // anew. The device list is captured by reference and has to outlive this list.
        SetForwardTarget([this, &deviceList] { return forward ? &deviceList : nullptr; });
    }
    bool forward = true;
};

// A list of 8 rows and 4 columns in a window, a line edit after it; column
// 1 a pick-only combo, column 2 an edit for digits, 20-pixel rows.
class QVListCtrlTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        window = std::make_unique<QWidget>();
        auto* layout = new QVBoxLayout(window.get());
        list = new ForwardingList(window.get(), deviceList);
        after = new QLineEdit(window.get());
        layout->addWidget(list);
        layout->addWidget(after);
        // Fill reads the column count, so the columns have to be set first.
        list->setColumnCount(4);
        Fill(8);
        list->SetOwnerTarget(&owner);
        list->SetListTag(1);
        list->SetColumnEditor(1, ColumnEditor::kCombo, 0x3, -1, "", 20);
        list->SetColumnEditor(2, ColumnEditor::kEdit, 0, -1, "1234567890", 20);
        window->resize(400, 340);
        window->show();
        QApplication::setActiveWindow(window.get());
        // The focus checks need an active window, and activation arrives through the event loop.
        // If it fails here, the test body isn't run.
        ASSERT_TRUE(PumpUntil([this] { return window->isActiveWindow(); }));
    }
    // The texts tell their cell: row 3, column 2 holds "t32".
    void Fill(int rows)
    {
        list->setRowCount(rows);
        for (int row = 0; row < rows; ++row)
            for (int col = 0; col < list->columnCount(); ++col)
                list->SetCellText(row, col, "t" + std::to_string(row) + std::to_string(col));
    }
    QPoint Centre(int row, int col) const { return list->visualRect(list->model()->index(row, col)).center(); }
    void Press(int row, int col) { Mouse(*list->viewport(), QEvent::MouseButtonPress, Centre(row, col)); }
    // Null until a box has been made. A box that is found may be hidden, so the tests ask
    // isVisible as well.
    CInPlaceEdit* Edit() const { return list->viewport()->findChild<CInPlaceEdit*>(); }
    CInPlaceCombo* Combo() const { return list->viewport()->findChild<CInPlaceCombo*>(); }

    // Declared before window, so they are destroyed after it and after the list it owns.
    ListOwner owner;
    ListOwner deviceList;
    std::unique_ptr<QWidget> window;
    ForwardingList* list = nullptr;
    QLineEdit* after = nullptr;
};

TEST_F(QVListCtrlTest, EditedCellSendsThePackedCellAndThePreviousText)
{
    Press(3, 2);
    ASSERT_NE(Edit(), nullptr);
    ASSERT_TRUE(Edit()->isVisible());
    Key(*Edit(), Qt::Key_7, Qt::NoModifier, "7");
    Press(5, 0);
    EXPECT_EQ(list->CellText(3, 2), "7");
    const auto changes = owner.Of(QVListRules::kCellChanged);
    ASSERT_EQ(changes.size(), 1u);
    // Row times 65536 plus 256 plus column: row 3 and column 2 give 196866. kCurrentCell carries
    // the plain row instead.
    EXPECT_EQ(changes[0].wParam, 3u * 65536 + 256 + 2);
    EXPECT_EQ(changes[0].previousText, "t32");
    EXPECT_EQ(list->Modified(), 1);
    const auto current = owner.Of(QVListRules::kCurrentCell);
    ASSERT_FALSE(current.empty());
    EXPECT_EQ(current.front().wParam, 3u);
}

TEST_F(QVListCtrlTest, DigitColumnRefusesLettersAndTakesBackspace)
{
    Press(1, 2);
    ASSERT_NE(Edit(), nullptr);
    Key(*Edit(), Qt::Key_1, Qt::NoModifier, "1");
    Key(*Edit(), Qt::Key_A, Qt::NoModifier, "a");
    EXPECT_EQ(Edit()->text(), "1");
    // Backspace arrives with the text "\b", which isn't among the allowed digits but has to get
    // through all the same.
    Key(*Edit(), Qt::Key_Backspace, Qt::NoModifier, "\b");
    EXPECT_EQ(Edit()->text(), "");
}

TEST_F(QVListCtrlTest, PickOnlyComboRefusesTypingAndEscapeThenClickSendsNothing)
{
    Press(2, 1);
    ASSERT_NE(Combo(), nullptr);
    EXPECT_EQ(Combo()->itemText(0), "t21") << "the cell's text comes first when it is no choice";
    EXPECT_EQ(owner.Of(QVListRules::kFillChoices).front().wParam, 2u * 65536 + 256 + 1);
    Key(*Combo(), Qt::Key_T, Qt::NoModifier, "t");
    EXPECT_EQ(Combo()->currentText(), "t21");
    // Index 0 is the cell's own t21, so index 2 is "two", the second of the owner's choices.
    // Escape discards that pick, and leaving the cell then sends no change.
    Combo()->setCurrentIndex(2);
    Key(*Combo(), Qt::Key_Escape);
    Press(6, 0);
    EXPECT_EQ(list->CellText(2, 1), "t21");
    EXPECT_TRUE(owner.Of(QVListRules::kCellChanged).empty());

    Press(2, 1);
    Combo()->setCurrentIndex(2);
    Press(6, 0);
    EXPECT_EQ(list->CellText(2, 1), "two") << "a choice is written back when another cell is clicked";
}

// An editable combo, as the level grid's Input column for several devices.
TEST_F(QVListCtrlTest, AComboInANarrowCellOpensAListThatShowsItsChoicesWhole)
{
    list->SetColumnEditor(3, ColumnEditor::kCombo, QVListRules::kDefaultComboStyle, 4, "1234567890", 20);
    list->setColumnWidth(3, 40);
    Press(2, 3);
    ASSERT_NE(Combo(), nullptr);
    Combo()->showPopup();
    const QAbstractItemView& choices = *Combo()->view();
    // The list has to be visible before its width is measured, since it is laid out when it opens.
    ASSERT_TRUE(PumpUntil([&] { return choices.isVisible(); }));
    EXPECT_GE(choices.viewport()->width(), choices.fontMetrics().horizontalAdvance(kLongChoice));
    Combo()->hidePopup();
}

TEST_F(QVListCtrlTest, ColoursAlternateInPairsOrFollowTheCellEntries)
{
    list->SetCellColour(1, 1, 0x00FF00);
    list->SetCellColour(1, 2, 0xFFFFFF);
    EXPECT_EQ(list->CellBackground(1, 1), 0x00FF00u);
    EXPECT_EQ(list->CellBackground(1, 2), 0xFFFFFFu);
    list->SetCellColour(1, 1, 0xFFFFFF);
    EXPECT_EQ(list->CellBackground(1, 1), 0xFFFFFFu) << "white only removes the entry";

    list->SetAlternatingColours(true);
    // Row / 2 decides: rows 0 and 1 are grey, 2 and 3 white, 4 and 5 grey again, and 6 starts a
    // white pair.
    const uint32_t expected[] = {0xE6E6E6, 0xE6E6E6, 0xFFFFFF, 0xFFFFFF, 0xE6E6E6, 0xE6E6E6, 0xFFFFFF};
    for (int row = 0; row < 7; ++row)
        EXPECT_EQ(list->CellBackground(row, 0), expected[row]) << row;
}

TEST_F(QVListCtrlTest, ReturnInTheEditMovesDownToTheNextEditableCell)
{
    Press(1, 2);
    Key(*Edit(), Qt::Key_5, Qt::NoModifier, "5");
    Key(*Edit(), Qt::Key_Return);
    EXPECT_EQ(list->CellText(1, 2), "5");
    EXPECT_EQ(list->CurrentRow(), 2);
    EXPECT_EQ(list->CurrentColumn(), 2);
    EXPECT_TRUE(Edit()->isVisible());
}

// Escape puts the cell's starting text back and leaves the box open with
// the focus, so that typing goes on in the same cell; what was typed before
// it is never stored, whether the box is then left by a click or by Enter.
TEST_F(QVListCtrlTest, EscapePutsTheStartingTextBackAndKeepsTheEditOpen)
{
    const struct
    {
        const char* leftBy;
        bool enter;
    } cases[] = {{"a click", false}, {"Enter", true}};
    // Both passes use the same cell and the owner's list isn't cleared, so a text stored by the
    // first would show up in the second.
    for (const auto& c : cases)
    {
        Press(4, 2);
        ASSERT_TRUE(Edit()->isVisible()) << c.leftBy;
        Key(*Edit(), Qt::Key_9, Qt::NoModifier, "9");
        Key(*Edit(), Qt::Key_Escape);
        EXPECT_TRUE(Edit()->isVisible()) << c.leftBy;
        EXPECT_TRUE(Edit()->hasFocus()) << c.leftBy;
        EXPECT_EQ(Edit()->text(), "t42") << c.leftBy;
        EXPECT_EQ(list->CurrentRow(), 4) << c.leftBy;
        if (c.enter)
            Key(*Edit(), Qt::Key_Return);
        else
            Press(6, 0);
        EXPECT_EQ(list->CellText(4, 2), "t42") << c.leftBy;
        EXPECT_TRUE(owner.Of(QVListRules::kCellChanged).empty()) << c.leftBy;
    }
    Press(4, 2);
    Key(*Edit(), Qt::Key_Escape);
    // Selecting the whole text makes "5" replace t42 wherever Escape left the cursor.
    Edit()->selectAll();
    Key(*Edit(), Qt::Key_5, Qt::NoModifier, "5");
    Key(*Edit(), Qt::Key_Return);
    EXPECT_EQ(list->CellText(4, 2), "5") << "the box takes typing after Escape";
}

TEST_F(QVListCtrlTest, ColumnEditorsBeyondTheTableAreIgnored)
{
    list->SetColumnEditor(100, ColumnEditor::kEdit, 0, -1, "", 20);
    // Column 3 was given no editor, so this press shows that the call for column 100 didn't land
    // there.
    Press(1, 3);
    EXPECT_EQ(Edit(), nullptr);
    EXPECT_EQ(Combo(), nullptr);
}

TEST_F(QVListCtrlTest, TabTravelsBetweenEditableCellsAndLeavesAtTheEnds)
{
    Press(1, 2);
    Key(*Edit(), Qt::Key_Tab);
    EXPECT_EQ(list->CurrentRow(), 2) << "column 3 has no editor: on to the next row";
    EXPECT_EQ(list->CurrentColumn(), 1);
    ASSERT_NE(Combo(), nullptr);
    EXPECT_TRUE(Combo()->isVisible());
    Key(*Combo(), Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(list->CurrentRow(), 1);
    EXPECT_EQ(list->CurrentColumn(), 2);

    // With 8 rows, row 7 column 2 is the last editable cell, so there is no next one and the focus
    // goes to the line edit, while row 7 stays selected.
    Press(7, 2);
    Key(*Edit(), Qt::Key_Tab);
    EXPECT_TRUE(PumpUntil([this] { return after->hasFocus(); })) << "the last editable cell lets Tab move on";
    EXPECT_EQ(list->selectionModel()->selectedRows().size(), 1);
    EXPECT_EQ(list->selectionModel()->selectedRows().front().row(), 7);
}

TEST_F(QVListCtrlTest, PageKeysInTheEditMoveByOnePageLessOneRow)
{
    Fill(60);
    // Whole rows in view; the division drops one cut off at the bottom. With a page of 12, the
    // first PageDown goes from row 1 to row 11 and the second to 22, then PageUp returns to 11 and
    // to 0.
    const int page = list->viewport()->height() / 20;
    ASSERT_GT(page, 3);
    Press(1, 2);
    const std::vector<std::pair<int, int>> steps = {
        {Qt::Key_PageDown, page - 1}, // to the last fully shown row
        {Qt::Key_PageDown, 2 * page - 2},
        {Qt::Key_PageUp, page - 1}, // to the top row
        {Qt::Key_PageUp, 0},
    };
    for (const auto& [key, row] : steps)
    {
        Key(*Edit(), key);
        EXPECT_EQ(list->CurrentRow(), row);
        EXPECT_EQ(list->CurrentColumn(), 2);
        EXPECT_TRUE(Edit()->isVisible());
    }
}

TEST_F(QVListCtrlTest, StartCellEditScrollsSidewaysToShowTheCell)
{
    list->setColumnCount(10);
    Fill(8);
    for (int col = 0; col < 10; ++col)
        list->setColumnWidth(col, 100);
    list->SetColumnEditor(8, ColumnEditor::kEdit, 0, -1, "", 20);
    const int width = list->viewport()->width();

    // Column 8 spans 800 to 899 and the window is 400 wide, so the cell starts out of view. The
    // list scrolls just until its right edge meets the viewport's. QRect::right is one less than
    // the edge, hence the + 1.
    list->StartCellEdit(2, 8);
    const QRect right = list->visualRect(list->model()->index(2, 8));
    EXPECT_EQ(right.right() + 1, width) << "scrolled right by the part that was hidden";
    ASSERT_NE(Edit(), nullptr);
    EXPECT_TRUE(Edit()->isVisible());
    // The box has to be placed after the scroll, or its centre would miss the cell's.
    EXPECT_EQ(Edit()->geometry().center().x(), right.center().x());

    list->StartCellEdit(2, 1);
    EXPECT_EQ(list->visualRect(list->model()->index(2, 1)).left(), 0) << "scrolled left to the cell's left edge";
    EXPECT_EQ(list->CurrentColumn(), 1);
}

TEST_F(QVListCtrlTest, HeaderSortImageStandsRightOfTheTextOfOneColumn)
{
    list->setHorizontalHeaderLabels({"Name", "Kind", "Level", "Note"});
    list->SetHeaderSortImage(1, CSortImageHeader::kSortAscending);
    CSortImageHeader& header = list->SortHeader();
    const QRect first = header.SortImageRect(1);
    ASSERT_FALSE(first.isEmpty());
    EXPECT_GT(first.left(), header.sectionViewportPosition(1) + header.fontMetrics().horizontalAdvance("Kind"));

    list->SetHeaderSortImage(2, CSortImageHeader::kSortDescending);
    EXPECT_TRUE(header.SortImageRect(1).isEmpty()) << "the other headers lose their bitmap";
    const QRect second = header.SortImageRect(2);
    ASSERT_FALSE(second.isEmpty());
    const QImage shown = header.grab().toImage();
    EXPECT_EQ(shown.pixelColor(second.center().x(), second.top() + 2), QColor(64, 64, 64))
        << "the descending arrow is wide at the top";

    // Passing 0 takes the image away, and -1 stands for no sorted column.
    list->SetHeaderSortImage(2, 0);
    EXPECT_EQ(header.SortImageColumn(), -1);
}

TEST_F(QVListCtrlTest, DeviceListsGetTheChoiceAndChangeRequestsToo)
{
    Press(2, 1);
    Combo()->setCurrentIndex(2);
    Press(6, 0);
    ASSERT_EQ(deviceList.Of(QVListRules::kFillChoices).size(), 1u);
    EXPECT_EQ(deviceList.Of(QVListRules::kFillChoices).front().wParam, 2u * 65536 + 256 + 1);
    const auto changes = deviceList.Of(QVListRules::kCellChanged);
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_EQ(changes.front().previousText, "t21");

    // The target function now returns null: the owner reaches two changes in total and the device
    // list keeps its one.
    list->forward = false;
    Press(3, 2);
    Key(*Edit(), Qt::Key_4, Qt::NoModifier, "4");
    Press(6, 0);
    EXPECT_EQ(owner.Of(QVListRules::kCellChanged).size(), 2u);
    EXPECT_EQ(deviceList.Of(QVListRules::kCellChanged).size(), 1u) << "nothing while the device list is away";
}

} // namespace
