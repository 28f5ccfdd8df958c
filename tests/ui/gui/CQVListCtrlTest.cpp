#include "CInPlaceCombo.h"
#include "CInPlaceEdit.h"
#include "CQVListCtrl.h"
#include "EventPump.h"
#include "GridInput.h"
#include "IMessageTarget.h"

#include <QApplication>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace
{
using namespace GridInput;

// The list's owner: records the messages with the previous text of a
// change, and offers three choices for combo cells.
class ListOwner : public IMessageTarget
{
public:
    struct Message
    {
        unsigned message;
        std::uintptr_t wParam;
        std::string previousText;
    };

    void PostMessage(unsigned message, std::uintptr_t wParam, std::intptr_t) override
    {
        messages.push_back({message, wParam, ""});
    }
    std::intptr_t SendMessage(unsigned message, std::uintptr_t wParam, std::intptr_t lParam) override
    {
        if (message == QVListRules::kFillChoices)
            *reinterpret_cast<std::vector<std::string>*>(lParam) = {"one", "two", "three"};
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

class QVListCtrlTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        list = std::make_unique<CQVListCtrl>();
        list->setColumnCount(4);
        list->setRowCount(8);
        for (int row = 0; row < 8; ++row)
            for (int col = 0; col < 4; ++col)
                list->SetCellText(row, col, "t" + std::to_string(row) + std::to_string(col));
        list->SetOwnerTarget(&owner);
        list->SetListTag(1);
        list->SetColumnEditor(1, ColumnEditor::kCombo, 0x3, -1, "", 20);
        list->SetColumnEditor(2, ColumnEditor::kEdit, 0, -1, "1234567890", 20);
        list->resize(400, 300);
        list->show();
        QApplication::setActiveWindow(list.get());
        ASSERT_TRUE(PumpUntil([this] { return list->isActiveWindow(); }));
    }
    QPoint Centre(int row, int col) const { return list->visualRect(list->model()->index(row, col)).center(); }
    void Press(int row, int col) { Mouse(*list->viewport(), QEvent::MouseButtonPress, Centre(row, col)); }
    CInPlaceEdit* Edit() const { return list->viewport()->findChild<CInPlaceEdit*>(); }
    CInPlaceCombo* Combo() const { return list->viewport()->findChild<CInPlaceCombo*>(); }

    ListOwner owner;
    std::unique_ptr<CQVListCtrl> list;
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

TEST_F(QVListCtrlTest, ColoursAlternateInPairsOrFollowTheCellEntries)
{
    list->SetCellColour(1, 1, 0x00FF00);
    list->SetCellColour(1, 2, 0xFFFFFF);
    EXPECT_EQ(list->CellBackground(1, 1), 0x00FF00u);
    EXPECT_EQ(list->CellBackground(1, 2), 0xFFFFFFu);
    list->SetCellColour(1, 1, 0xFFFFFF);
    EXPECT_EQ(list->CellBackground(1, 1), 0xFFFFFFu) << "white only removes the entry";

    list->SetAlternatingColours(true);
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

TEST_F(QVListCtrlTest, ColumnEditorsBeyondTheTableAreIgnored)
{
    list->SetColumnEditor(100, ColumnEditor::kEdit, 0, -1, "", 20);
    Press(1, 3);
    EXPECT_EQ(Edit(), nullptr);
    EXPECT_EQ(Combo(), nullptr);
}

} // namespace
