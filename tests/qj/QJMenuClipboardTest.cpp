/*
 * Checks copying, cutting, pasting, inserting and deleting whole menus in a panel. The model
 * supplies new ids for copies, while menus that are moved keep theirs, so references by id stay
 * valid. Rows count from 1 in the clipboard calls and slots from 0 in the panel. A menu with
 * Existing layout is kept off the first row, and replacing a used menu needs the user's consent.
 */
#include "QJMenuClipboard.h"

#include "QJPanelFixture.h"

namespace
{

class QJMenuClipboardTest : public QJPanelFixture
{
protected:
    void SetUp() override
    {
        QJPanelFixture::SetUp();
        Attach(model);
        model.AddPanel("P");
        panel = model.GetFirstPanel();
        for (int slot = 0; slot < 3; ++slot)
            Use(slot, "MENU" + std::to_string(slot + 1), 1);
    }
    // Fills a slot by hand, with ids from the model, so that a paste can be checked for new ones.
    // The name is also written to the first key, which shows whether the contents came along with
    // the menu.
    CCfgMenu& Use(int slot, const std::string& name, int layout)
    {
        CCfgMenu& menu = *panel->Menu(slot);
        menu.used = true;
        menu.name = name;
        menu.layout = layout;
        menu.uniqueId = model.AllocId();
        menu.entry0Menu = model.AllocId();
        menu.Partition(0)->uniqueId = model.AllocId();
        menu.Partition(0)->inUse = 1;
        menu.Partition(0)->Control(0)->function = 5;
        menu.Partition(0)->Control(0)->deviceName = name;
        return menu;
    }

    CCfgQJ32Editor model;
    CCfgPanelQJ32* panel = nullptr;
};

TEST_F(QJMenuClipboardTest, ThreeMenusPastedAtRow31GiveTwoWithNewIds)
{
    QJMenuClipboard clipboard;
    clipboard.Take(*panel, 1, 3, false);
    ASSERT_EQ(clipboard.Size(), 3);

    // Row 31 is slot 30, and slot 31 is the last, so the third menu has no room and is left out.
    // The result is the last menu that was written.
    const CCfgMenu* last = clipboard.Paste(model, *panel, 31);

    ASSERT_EQ(last, panel->Menu(31));
    EXPECT_EQ(panel->Menu(30)->name, "MENU1");
    EXPECT_EQ(panel->Menu(31)->name, "MENU2");
    EXPECT_EQ(panel->Menu(31)->slot, 31);
    EXPECT_NE(panel->Menu(30)->uniqueId, panel->Menu(0)->uniqueId);
    EXPECT_NE(panel->Menu(30)->Partition(0)->uniqueId, panel->Menu(0)->Partition(0)->uniqueId);
    EXPECT_EQ(panel->Menu(30)->Partition(0)->Control(0)->deviceName, "MENU1");
    // The new id has to lead to the copy, not to the menu it came from.
    EXPECT_EQ(model.MenuById(panel->Menu(31)->uniqueId), panel->Menu(31));
}

TEST_F(QJMenuClipboardTest, CutMovesTheIdsOnceThenPastesCopies)
{
    const int id = panel->Menu(1)->uniqueId;
    QJMenuClipboard clipboard;
    clipboard.Take(*panel, 2, 2, true);
    // The first paste after a cut hands the original id to slot 9. The mode then becomes copied,
    // and the next paste needs a new id, or two menus would share one.
    clipboard.Paste(model, *panel, 10);
    EXPECT_EQ(panel->Menu(9)->uniqueId, id);
    EXPECT_EQ(clipboard.Mode(), QJMenuClipboard::kCopied);
    clipboard.Paste(model, *panel, 11);
    EXPECT_NE(panel->Menu(10)->uniqueId, id);
}

TEST_F(QJMenuClipboardTest, ReplacingAMenuAsksAndNoKeepsIt)
{
    ScriptedMessageBoxResponder answers({IDNO});
    QJMenuClipboard clipboard;
    clipboard.Take(*panel, 1, 1, false);
    // Refusing the replacement gives a null result because no menu was pasted.
    EXPECT_EQ(clipboard.Paste(model, *panel, 2), nullptr);
    EXPECT_EQ(panel->Menu(1)->name, "MENU2");
    EXPECT_EQ(answers.Texts(),
              std::vector<std::string>{" Are you sure you want to replace menu: MENU2 with Menu: MENU1"});
}

TEST_F(QJMenuClipboardTest, ExistingLayoutNeverBecomesTheFirstMenu)
{
    Use(5, "EXIST", 4);
    QJMenuClipboard clipboard;
    clipboard.Take(*panel, 6, 6, false);
    // The first slot is emptied so that the paste is refused for its layout, without a question
    // about replacing a menu.
    panel->Menu(0)->used = false;
    EXPECT_EQ(clipboard.Paste(model, *panel, 1), nullptr);
    panel->Menu(0)->used = true;
    // Removing five rows from row 1 would move the menu of row 6 to the first row, so the whole
    // deletion is refused and MENU1 stays.
    EXPECT_FALSE(QJMenuClipboard::DeleteRows(model, *panel, 1, 5));
    EXPECT_EQ(messages.Texts(),
              (std::vector<std::string>{"A menu with Existing layout can not be pasted on the first menu",
                                        "A menu with Existing layout can not be on the first menu"}));
    EXPECT_EQ(panel->Menu(0)->name, "MENU1");
}

TEST_F(QJMenuClipboardTest, InsertAndDeleteMoveMenusWithTheirIds)
{
    const int id = panel->Menu(1)->uniqueId;
    // The last argument is a number of rows: two new rows at row 2 move MENU2 from slot 1 to slot
    // 3, and deleting two there brings it back. The slot number has to follow the move while the
    // id stays.
    ASSERT_TRUE(QJMenuClipboard::InsertRows(model, *panel, 2, 2));
    EXPECT_FALSE(panel->Menu(1)->used);
    EXPECT_EQ(panel->Menu(3)->name, "MENU2");
    EXPECT_EQ(panel->Menu(3)->uniqueId, id);
    EXPECT_EQ(panel->Menu(3)->slot, 3);
    ASSERT_TRUE(QJMenuClipboard::DeleteRows(model, *panel, 2, 2));
    EXPECT_EQ(panel->Menu(1)->name, "MENU2");
    EXPECT_EQ(panel->Menu(1)->uniqueId, id);
    EXPECT_FALSE(panel->Menu(31)->used);
}

// A menu copied over another keeps the places its keys had, where the other
// menu has a key there and where it has none.
TEST_F(QJMenuClipboardTest, MenuCopiedOverAnotherKeepsThePlacesOfItsKeys)
{
    CCfgMenu& destination = *panel->Menu(1);
    destination.Partition(0)->Control(0)->position = 7;
    destination.Partition(0)->Control(4)->position = 9;
    destination.Partition(0)->Control(4)->function = 6;

    // The menu's slot and the positions of its keys belong to the destination; names and functions
    // come from the source. Control 4 therefore loses its function but keeps position 9.
    QJMenuClipboard::CopyContent(destination, *panel->Menu(0));

    const CCfgPartition& partition = *destination.Partition(0);
    EXPECT_EQ(destination.slot, 1);
    EXPECT_EQ(partition.Control(0)->deviceName, "MENU1");
    EXPECT_EQ(partition.Control(0)->position, 7);
    EXPECT_FALSE(partition.Control(4)->HasFunction());
    EXPECT_EQ(partition.Control(4)->position, 9);
    EXPECT_EQ(partition.Control(5)->position, 5);
}

} // namespace
