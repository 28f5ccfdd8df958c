/*
 * Checks which second lines the printed device list gets. CSrcDestPrintRows reads the editor's
 * list and model: without long names, a destination with a tie pool takes a second line naming the
 * pool under its level, and with long names the second line is for the description instead.
 * Sources take one line. The rows object is built after the editor has been filled, and cells are
 * asked for by row and column.
 */
#include "CListPrintout.h"
#include "CSrcDestPrintRows.h"
#include "SrcDestEditorFixture.h"

namespace
{

class SrcDestPrintRowsTest : public SrcDestEditorFixture
{
protected:
    // VTR 01 has a tie pool on level 2, VTR 02 none; VTR 03 is new, with a
    // pool waiting to be saved.
    void OpenDestinations()
    {
        AddLevels({1, 2});
        AddDevice(model.Destinations(), {1, "VTR   01", "V 01", {1, 2}, 1, 1});
        AddDevice(model.Destinations(), {2, "VTR   02", "V 02", {3, 4}, 1, 1});
        Open(CSrcDestEditor::kDestinations);
        // The 0x2 has bit 1 set, which stands for level 2. The pools are set on editor.Model(), as
        // that is the model handed to the print rows.
        editor.Model().TiePools().pools[0] = poolentry{3, 0x2, 0x2, 0, 10, "POOL3", -1};
        DestTiePool record;
        // The assignment is tied to VTR 01 by its index, 1, and names the pool by its number, 3.
        record.destination = 1;
        record.values[0] = 3;
        editor.Model().SetDestTiePoolAssign(record);
        DeviceDefinition added;
        added.fields.name8 = "VTR   03";
        added.fields.name4 = "V 03";
        added.fields.group8 = added.fields.group4 = 1;
        added.tiePools[0] = 3;
        // This row is not saved, so its pool is still pending in the editor and not yet in the
        // model's assignments. That is why the print rows get the editor as well.
        editor.AddDestinationRow(added, 0);
    }

    // Finds a level's column by the start of its heading and gives -1 if there is none. The first
    // match wins, which is unambiguous for the levels 1 and 2 used here.
    int LevelColumn(const std::string& name)
    {
        for (int column = 0; column < editor.List().ColumnCount(); ++column)
            if (editor.List().HeaderText(column).find(name) == 0)
                return column;
        return -1;
    }
};

} // namespace

TEST_F(SrcDestPrintRowsTest, DestinationsWithATiePoolTakeASecondLineNamingThePoolUnderItsLevel)
{
    OpenDestinations();
    const CSrcDestPrintRows rows(editor.List(), editor, editor.Model(), false);
    for (const auto& [name, lines] : {std::pair<std::string, int>{"VTR   01", 2}, {"VTR   02", 1}, {"VTR   03", 2}})
    {
        EXPECT_EQ(rows.DrawnLines(RowOf(name)), lines) << name;
        EXPECT_EQ(rows.BlockLines(RowOf(name)), lines) << name;
    }
    const int level1 = LevelColumn("LVL1");
    const int level2 = LevelColumn("LVL2");
    ASSERT_GE(level1, 0);
    ASSERT_GE(level2, 0);
    // The pool number sits in slot 0 of the record but prints under level 2, so the column follows
    // the pool's level bits and not the slot.
    EXPECT_EQ(rows.Cell(RowOf("VTR   01"), level2).second, "POOL3");
    EXPECT_EQ(rows.Cell(RowOf("VTR   01"), level1).second, "");
    EXPECT_EQ(rows.Cell(RowOf("VTR   03"), level2).second, "POOL3") << "a pending pool prints as well";
    EXPECT_EQ(rows.Cell(RowOf("VTR   01"), CSrcDestPrintRows::kNameColumn).second, "");
}

TEST_F(SrcDestPrintRowsTest, LongNamesShowTheDescriptionOnlyWhereThereIsOne)
{
    OpenDestinations();
    const int key = editor.List().RowKey(RowOf("VTR   02"));
    // A copy of the entry is changed and then put back under the same key; the list's own entry is
    // not edited in place.
    devEntry entry = *editor.List().EntryOfKey(key);
    entry.alias = "Video recorder two";
    entry.description = "Bay 4";
    editor.List().ReplaceEntry(key, entry);
    // The last argument, true, turns the long names on.
    const CSrcDestPrintRows rows(editor.List(), editor, editor.Model(), true);
    EXPECT_EQ(rows.Heading(CSrcDestPrintRows::kLongNameColumn), CListPrintout::kLongNameHeading);
    const IListPrintRows::CellLines cell = rows.Cell(RowOf("VTR   02"), CSrcDestPrintRows::kLongNameColumn);
    EXPECT_EQ(cell.first, "Video recorder two");
    EXPECT_EQ(cell.second, "Bay 4");
    EXPECT_EQ(rows.DrawnLines(RowOf("VTR   02")), 2);
    EXPECT_EQ(rows.DrawnLines(RowOf("VTR   01")), 1) << "no description, one line even with a pool";
}

TEST_F(SrcDestPrintRowsTest, SourcesTakeOneLine)
{
    AddLinkedSources();
    Open(CSrcDestEditor::kSources);
    const CSrcDestPrintRows rows(editor.List(), editor, editor.Model(), false);
    // One drawn line and one block line per row add up to 2.
    for (int row = 0; row < editor.List().RowCount(); ++row)
        EXPECT_EQ(rows.DrawnLines(row) + rows.BlockLines(row), 2);
}
