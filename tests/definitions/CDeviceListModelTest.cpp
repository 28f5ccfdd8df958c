/*
 * Tests the list model behind the device editor, which keeps several views of the same devices in
 * step: text cells in rows, entries in slots, a use count per index, link records in the editor
 * model and a journal of edits in the store. SetUp() fills the editor model, attaches it to the
 * list with a recording host and a store, and sets the columns. Add() makes rows, Link() pairs two
 * of them and Edit() acts as a user typing into a cell. The tests then check that a change reached
 * the views it concerns and that a refused one left them alone.
 */
#include "CDeviceListModel.h"
#include "CGlobalSrcDstEdit.h"
#include "CJR4Editor.h"
#include "CQvlDataStore.h"
#include "CVarcSettings.h"
#include "RecordingDeviceListHost.h"
#include "ScriptedMessageBoxResponder.h"
#include "VirtualKeys.h"

#include <gtest/gtest.h>

namespace
{

class DeviceListModelTest : public testing::Test
{
protected:
    void SetUp() override
    {
        // Level 3 is left out on purpose of the numbering, so columns and level numbers do not run
        // in parallel: AUD4 is level 4 but stands in column 8, right after AUD1 in column 7.
        model.AddLevel({1, "VIDEO", "HD Video", 0, "0", "", -1});
        model.AddLevel({2, "AUD1", "AES Audio", 1, "0", "", -1});
        model.AddLevel({4, "AUD4", "AES Audio", 1, "0", "", -1});
        for (GroupName group : {GroupName{0, "CAM", 5}, GroupName{1, "VTR", 5}})
            model.AddGroup(group);
        for (GroupName group : {GroupName{0, "C", 3}, GroupName{1, "V", 3}})
            model.AddGroup4(group);
        list.Attach(&model, &host, &store);
        list.SetColumns(
            {"Row  ", "Index     ", "8 Char Name", "4 Char Name", "Category", "Linked", "VIDEO", "AUD1", "AUD4"});
    }

    int Add(const std::string& name8, const std::string& indexText, std::vector<int> levels = {})
    {
        DeviceRowFields fields;
        fields.name8 = name8;
        fields.name4 = name8.substr(0, 1);
        fields.indexText = indexText;
        // rfind() with position 0 is a test for the prefix: names starting with CAM go to group 0,
        // the others to group 1.
        fields.group8 = name8.rfind("CAM", 0) == 0 ? 0 : 1;
        fields.group4 = fields.group8;
        fields.levels = std::move(levels);
        const int row = list.AddRow(fields, 0, false);
        // An empty text means a device without an index, which must not count as a use of index 0.
        // std::stoi() skips leading blanks, so " 12" counts as 12.
        if (!indexText.empty())
            list.MarkIndexUsed(std::stoi(indexText), true);
        return row;
    }

    // Links the primary row to the secondary row as the editor's dialogs do.
    void Link(int primaryRow, int secondaryRow)
    {
        // Both entries are copied before UpdateRow() changes the list's own ones, so the records
        // below are built from the state before the update. Both rows must exist, as the result of
        // the search is used without a check.
        const devEntry primary = *list.FindEntryByName(list.RowText(primaryRow, 2));
        const devEntry secondary = *list.FindEntryByName(list.RowText(secondaryRow, 2));
        DeviceRowFields fields;
        fields.name8 = primary.name8;
        fields.name4 = primary.name4;
        fields.group8 = primary.group8;
        fields.group4 = primary.group4;
        fields.indexText = std::to_string(primary.index);
        fields.linkIndex = secondary.index;
        fields.linkRole = 1;
        fields.linkName = secondary.name8;
        list.UpdateRow(primaryRow, fields);
        // The first record belongs to the primary and carries tag 1, the second to the secondary
        // with tag 0. The partner's name and index stand before the device's own.
        model.SetSourceLink({secondary.name8, primary.name8, 1, secondary.index, primary.index});
        model.SetSourceLink({primary.name8, secondary.name8, 0, primary.index, secondary.index});
    }

    void Edit(int row, int column, const std::string& text)
    {
        // The old text has to be read before the cell is overwritten: OnCellEdited() finds the new
        // text in the cell and needs the old one to put back when it refuses the edit.
        const std::string old = list.RowText(row, column);
        list.SetRowText(row, column, text);
        list.OnCellEdited(row, column, old);
    }

    std::vector<std::string> Column(int column) const
    {
        std::vector<std::string> texts;
        for (int row = 0; row < list.RowCount(); ++row)
            texts.push_back(list.RowText(row, column));
        return texts;
    }

    // model, host and store are declared before list, which is attached to them; members are
    // destroyed in reverse order, so the list goes first.
    CJR4Editor model;
    RecordingDeviceListHost host;
    CQvlDataStore store;
    CDeviceListModel list;
};

void ExpectLink(const CDeviceLinkMap& links, int own, const std::string& ownName, const std::string& partner,
                int partnerIndex, int tag)
{
    const DeviceLinkRecord* record = links.Find(own);
    // ASSERT leaves only this helper, not the calling test; it guards the reads below against a
    // missing record.
    ASSERT_NE(record, nullptr) << own;
    EXPECT_EQ(record->masterName, ownName);
    EXPECT_EQ(record->linkToName, partner);
    EXPECT_EQ(record->linkToId, partnerIndex);
    EXPECT_EQ(record->tag, tag);
}

} // namespace

TEST_F(DeviceListModelTest, AddedRowsShowKeyIndexNamesAndSourceLevelTexts)
{
    // The level values are stored by level number less one, so AUD4 takes the fourth value and the
    // third has no column. Reserved values show as words: 4095 as DISC, 8224 as TIE, 4100 as
    // SALVO4 and 4230 as SALVOSV6. -1 leaves the cell empty, and an ordinary number such as 3
    // shows as it is.
    Add("CAM    1", " 12", {4095, 8224, -1, 4100});
    Add("CAM    2", "", {4230, -1, -1, 3});
    EXPECT_EQ(Column(0), (std::vector<std::string>{"0", "1"}));
    EXPECT_EQ(Column(1), (std::vector<std::string>{"12", ""}));
    EXPECT_EQ(Column(6), (std::vector<std::string>{"DISC", "SALVOSV6"}));
    EXPECT_EQ(Column(7), (std::vector<std::string>{"TIE", ""}));
    EXPECT_EQ(Column(8), (std::vector<std::string>{"SALVO4", "3"}));
    EXPECT_EQ(list.FindIndexByName("CAM    1"), 12);
    // -1 stands for a device without an index, which keeps it apart from index 0.
    EXPECT_EQ(list.FindIndexByName("CAM    2"), -1);
    EXPECT_EQ(list.IndexUse().Count(12), 1);
}

TEST_F(DeviceListModelTest, AutomaticNumberingAllocatesFromTheStart)
{
    host.autoNumbering = true;
    Add("CAM    1", "3");
    DeviceRowFields fields;
    fields.name8 = "CAM    2";
    // Numbering is asked to start at 3, which the first device already uses, so the new row gets
    // 4. It also becomes the only selected row.
    const int row = list.AddRow(fields, 3, true);
    EXPECT_EQ(list.RowText(row, 1), "4");
    EXPECT_EQ(list.SelectedRows(), std::vector<int>{row});
}

TEST_F(DeviceListModelTest, DeletingARowWithoutIndexKeepsIndexZerosDevice)
{
    // Index 0 is a real index. If the missing index of the second row were treated as 0, deleting
    // that row would release the first device's index and drop its entry from the search.
    Add("CAM    1", "0");
    Add("CAM    2", "");
    list.DeleteRow(1);
    list.ResyncEntries();
    ASSERT_NE(list.FindEntryByIndex(0), nullptr);
    EXPECT_EQ(list.FindEntryByIndex(0)->name8, "CAM    1");
    EXPECT_EQ(list.IndexUse().Count(0), 1);
    edit_message removed;
    ASSERT_TRUE(store.GetEdit(1, 0, removed));
    // Kind 1 is the journal's mark for a deletion; the renames below appear as 2 for sources and 5
    // for destinations.
    EXPECT_EQ(removed.kind, 1);
    EXPECT_EQ(removed.oldName, "CAM    2");
}

TEST_F(DeviceListModelTest, UpdatingALinkedDeviceAfterAMiddleDeleteWritesThePartnersOwnSlot)
{
    Add("CAM    1", "1");
    Add("CAM    2", "2");
    Add("VTR    1", "5");
    // The deletion moves VTR 1 up to row 1, but its entry stays in slot 2. From here row and slot
    // numbers differ, and an update that used the row as a slot would write the partner's link
    // into the free slot 1.
    list.DeleteRowByName("CAM    2");
    Link(0, 1);
    const devEntry& partner = list.Entries()[2];
    EXPECT_EQ(partner.name8, "VTR    1");
    EXPECT_EQ(partner.linkIndex, 1);
    EXPECT_EQ(partner.linkRole, 0);
    EXPECT_EQ(partner.linkName, "CAM    1");
    EXPECT_EQ(list.Entries()[0].linkRole, 1);
    // A row of -1 marks a slot that holds no device.
    EXPECT_EQ(list.Entries()[1].row, -1) << "the freed slot stays free";
    EXPECT_EQ(list.RowText(1, 5), "CAM    1");
    EXPECT_EQ(list.RowText(0, 5), "VTR    1");
}

TEST_F(DeviceListModelTest, RenamingALinkedDeviceJournalsAndRewritesBothLinkRecords)
{
    Add("CAM    1", "1");
    Add("VTR    1", "5");
    // VTR 1 in row 1 becomes the primary, so the rename below hits the secondary. Both records
    // must follow it: the primary's in the partner name, the secondary's in its own name.
    Link(1, 0);
    Edit(0, 2, "cam    2");
    EXPECT_EQ(list.RowText(0, 2), "CAM    2");
    edit_message renamed;
    ASSERT_TRUE(store.GetEdit(1, 0, renamed));
    EXPECT_EQ(renamed.kind, 2);
    EXPECT_EQ(renamed.oldName, "CAM    1");
    EXPECT_EQ(renamed.newName, "CAM    2");
    ExpectLink(model.SourceLinks(), 5, "VTR    1", "CAM    2", 1, 1);
    ExpectLink(model.SourceLinks(), 1, "CAM    2", "VTR    1", 5, 0);
    EXPECT_EQ(list.RowText(1, 5), "CAM    2");
    // Only this flag is looked at; others may be set as well.
    EXPECT_EQ(list.NamesChangedFlags() & CDeviceListModel::kName8Changed, CDeviceListModel::kName8Changed);
    EXPECT_EQ(list.FindEntryByName("CAM    1"), nullptr);
}

TEST_F(DeviceListModelTest, RenameRefusals)
{
    Add("CAM    1", "1");
    // Add() does not refuse duplicates, so the name can be planted three times. The refused rename
    // then brings three message boxes, one for each row that has the name.
    for (int copy = 0; copy < 3; ++copy)
        Add("VTR    9", std::to_string(10 + copy));
    ScriptedMessageBoxResponder boxes;
    Edit(0, 2, "vtr    9");
    EXPECT_EQ(boxes.Texts(), std::vector<std::string>(3, " The 8 Char Name: VTR    9 is duplicated"));
    EXPECT_EQ(list.RowText(0, 2), "CAM    1");
    // Nine and five characters, one more than the name columns allow. The third edit becomes the
    // name the row already has, so it is accepted without a message and the count stays at five.
    Edit(0, 2, "CAMERA 12");
    Edit(0, 3, "ABCDE");
    Edit(0, 2, "cam    1");
    EXPECT_EQ(boxes.Texts().size(), 5u);
    EXPECT_EQ(boxes.Texts()[3], "Name cannot be more than 8 characters");
    EXPECT_EQ(boxes.Texts()[4], "Name cannot be more than 4 characters");
    EXPECT_EQ(list.RowText(0, 2), "CAM    1");
    EXPECT_EQ(list.RowText(0, 3), "C");
    edit_message none;
    // Neither the refused renames nor the one without effect may leave anything in the journal.
    EXPECT_FALSE(store.GetEdit(1, 0, none));
}

// A typed name takes the form the device dialogs give it and the panel
// texts write it, its number at the last places; the journal carries that
// form, so that the panels find the device under the name they store.
TEST_F(DeviceListModelTest, TypedNamesTakeTheFormOfTheDeviceDialogs)
{
    struct Case
    {
        int column;
        const char* typed;
        const char* shown;
    };
    // A number is moved to the end of the field, 8 places in column 2 and 4 in column 3: "cam 7"
    // becomes CAM, four blanks and 7. Leading blanks are dropped, letters become capitals, and a
    // name without a number is not padded.
    for (const Case& edit : {Case{2, "cam 7", "CAM    7"}, Case{2, "  cam12", "CAM   12"}, Case{2, "CAM", "CAM"},
                             Case{3, "c 7", "C  7"}, Case{3, "c", "C"}})
    {
        list.DeleteAllRows();
        Add("CAM    1", "1");
        Edit(0, edit.column, edit.typed);
        EXPECT_EQ(list.RowText(0, edit.column), edit.shown) << edit.typed;
    }
    edit_message renamed;
    // The store is not emptied between the cases, and the edit read here is the rename of the
    // first one.
    ASSERT_TRUE(store.GetEdit(1, 0, renamed));
    EXPECT_EQ(renamed.newName, "CAM    7");
}

TEST_F(DeviceListModelTest, IndexEdits)
{
    Add("CAM    1", "1");
    ScriptedMessageBoxResponder boxes;
    // 3072 itself is already refused. Both refusals put the old text back and leave the entry and
    // the change flag untouched.
    Edit(0, 1, "3072");
    Edit(0, 1, "");
    EXPECT_EQ(boxes.Texts(),
              (std::vector<std::string>{"Device index cannot be greater then 3072", "Device index cannot be empty"}));
    EXPECT_EQ(list.RowText(0, 1), "1");
    EXPECT_EQ(list.FindEntryByIndex(1)->name8, "CAM    1");
    EXPECT_EQ(list.IndexChangedFlag(), 0);
    // 0 is accepted, unlike the empty text. The use count must move with the edit, up for 0 and
    // down for 1, or the old index would stay blocked.
    Edit(0, 1, "0");
    EXPECT_EQ(list.RowText(0, 1), "0");
    EXPECT_EQ(list.IndexUse().Count(0), 1);
    EXPECT_EQ(list.IndexUse().Count(1), 0);
    EXPECT_EQ(list.FindEntryByIndex(0)->name8, "CAM    1");
    EXPECT_EQ(list.FindEntryByIndex(1), nullptr);
    EXPECT_EQ(list.IndexChangedFlag(), 1);
    // The host hears only of the accepted index, not of the two refused ones.
    EXPECT_EQ(host.notedIndexes, std::vector<int>{0});
}

TEST_F(DeviceListModelTest, DestinationEditsReachTheHost)
{
    list.SetListType(CDeviceListModel::kDestinations);
    Add("VTR    1", "4");
    Edit(0, 2, "VTR    2");
    Edit(0, 1, "6");
    // The index call already carries the new name, because the rename was finished before.
    EXPECT_EQ(host.calls, (std::vector<std::string>{"renamed VTR    1 VTR    2", "index VTR    2 6"}));
    edit_message renamed;
    ASSERT_TRUE(store.GetEdit(1, 0, renamed));
    EXPECT_EQ(renamed.kind, 5);
}

TEST_F(DeviceListModelTest, CategoryEditTakesTheCategoryOrRefuses)
{
    CategoryName news{-1, "NEWS", 3, 4};
    model.AddCategory(news);
    // Only the device with index 1 is a member of category 3, so the second row has no category to
    // choose from.
    model.SourceCategoryMembers().AddMember(3, 1);
    Add("CAM    1", "1");
    Add("CAM    2", "2");
    EXPECT_EQ(list.CategoryChoices(0), std::vector<std::string>{"NEWS"});
    EXPECT_TRUE(list.CategoryChoices(1).empty());
    Edit(0, 4, "NEWS");
    EXPECT_EQ(list.FindEntryByName("CAM    1")->categoryId, 3);
    // Emptying the cell resets the entry's category to -1, while the cell itself shows its former
    // text again.
    Edit(0, 4, "");
    EXPECT_EQ(list.FindEntryByName("CAM    1")->categoryId, -1);
    EXPECT_EQ(list.RowText(0, 4), "NEWS");
}

TEST_F(DeviceListModelTest, SourceLevelColumnSortsReservedValuesAfterNumbersAndEmptyLast)
{
    Add("CAM    1", "1", {-1});
    Add("CAM    2", "2", {4095});
    Add("CAM    3", "3", {12});
    Add("CAM    4", "4", {4095});
    // Row 1 now holds the digits 4095 where row 3 shows DISC for the same value. The sort goes by
    // the cell text: DISC comes before 12, the digits after it and the empty cell last.
    list.SetRowText(1, 6, "4095");
    list.OnColumnClick(6);
    EXPECT_EQ(Column(6), (std::vector<std::string>{"DISC", "12", "4095", ""}));
    EXPECT_EQ(list.HeaderSortBitmap(), CDeviceListModel::kSortUpBitmap);
    // A second click on the same column reverses the order completely, which also moves the empty
    // cell to the top.
    list.OnColumnClick(6);
    EXPECT_EQ(Column(6), (std::vector<std::string>{"", "4095", "12", "DISC"}));
    EXPECT_EQ(list.HeaderSortBitmap(), CDeviceListModel::kSortDownBitmap);
    list.SortByName();
    EXPECT_EQ(Column(2), (std::vector<std::string>{"CAM    1", "CAM    2", "CAM    3", "CAM    4"}));
}

TEST_F(DeviceListModelTest, DestinationCellsAreGreyByAttributesOrMarks)
{
    list.SetListType(CDeviceListModel::kDestinations);
    Add("VTR    1", "1");
    std::array<int, 16> codes;
    codes.fill(-1);
    // Position 3 stands for level 4, as the levels count from 1; its cell is in column 8.
    codes[3] = 2;
    host.pendingAttributes["VTR    1"] = codes;
    EXPECT_EQ(list.CellColour(0, 8), CDeviceListModel::kCellGrey) << "level 4";
    EXPECT_EQ(list.CellColour(0, 6), CDeviceListModel::kCellWhite);
    // The upper 16 bits of the item data mark cells by column, so column 6 is bit 22. The OR keeps
    // the other bits of the item data.
    list.SetItemData(0, list.ItemData(0) | (1u << (16 + 6)));
    EXPECT_EQ(list.CellColour(0, 6), CDeviceListModel::kCellGrey);
    // The attributes and marks are still there, but a source list does not grey its cells for
    // them.
    list.SetListType(CDeviceListModel::kSources);
    EXPECT_EQ(list.CellColour(0, 8), CDeviceListModel::kCellWhite);
}

TEST_F(DeviceListModelTest, KeysReachTheHostEditor)
{
    EXPECT_TRUE(list.HandleKey(VK_RETURN, false));
    EXPECT_TRUE(list.HandleKey(VK_DELETE, false));
    EXPECT_TRUE(list.HandleKey(VK_INSERT, false));
    // 0x43 is the key C. It replicates only when the second argument is true; otherwise the key is
    // reported as not handled and the host gets no call.
    EXPECT_TRUE(list.HandleKey(0x43, true));
    EXPECT_FALSE(list.HandleKey(0x43, false));
    EXPECT_EQ(host.calls, (std::vector<std::string>{"edit", "delete 7", "add 7", "replicate 7"}));
}

TEST_F(DeviceListModelTest, TooltipShowsTheDescriptionCutOnlyWithTheOption)
{
    DeviceRowFields fields;
    fields.name8 = "CAM    1";
    fields.description = std::string(100, 'd');
    list.AddRow(fields, 0, false);
    // The settings are shared by the whole test program, so the option is set before each check
    // and put back to 0 at the end. EXPECT does not leave the test, so a failed check does not
    // skip that reset.
    TheSettings().deviceDescTooltip = 0;
    EXPECT_EQ(list.TooltipText(0), "");
    TheSettings().deviceDescTooltip = 1;
    EXPECT_EQ(list.TooltipText(0), std::string(80, 'd'));
    TheSettings().deviceDescTooltip = 0;
}
