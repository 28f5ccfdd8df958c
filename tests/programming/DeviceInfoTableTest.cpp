/*
 * Checks the table of device descriptions behind a grid: filling it, editing cells, working with
 * areas, reporting programming and sorting. Most tests fill it from the same five descriptions and
 * then address rows by their place in the table, which differs from the place in the input because
 * an entry without a model is left out. Edits return an error text, empty on success, and a
 * refused edit leaves the cell as it was.
 */
#include "DeviceInfoTable.h"

#include <gtest/gtest.h>

namespace
{

using Table = DeviceInfoTable;

// NOMODEL gets no row, so P1, p2, P3 and P4 become rows 0 to 3. The leading space in p2's area and
// its small letter matter to the area and sorting tests.
std::vector<DevInfo> Descriptions()
{
    return {
        {9, "P1", "KOR-32", "Studio A", "North", 1, 2}, {9, "NOMODEL", "", "kept out", "North", 0, 0},
        {9, "p2", "ZEB-32", "", " North", 0, 0},        {9, "P3", "KOR-2", "", "South", 0, 5},
        {9, "P4", "DYM-30", "", "North", 1, 1},
    };
}

std::vector<std::string> NameColumn(const Table& table)
{
    std::vector<std::string> names;
    for (int row = 0; row < table.RowCount(); ++row)
        names.push_back(table.Cell(row, Table::kName));
    return names;
}

} // namespace

TEST(ReasonText, CodesAndTextsBothWays)
{
    const char* texts[] = {"",
                           "User requested update",
                           "Device Configuration edited",
                           "Src/Dest List edited",
                           "Device Config. file imported",
                           "New Device added to Datastore",
                           "Src/Dest List updating"};
    for (int code = 0; code < 7; ++code)
    {
        EXPECT_EQ(ReasonText(code), texts[code]);
        EXPECT_EQ(ReasonCode(texts[code]), code);
    }
    // Codes outside 0 to 6 read as an empty text, the same as code 0. The way back compares case
    // and gives -1 for a text it does not know.
    EXPECT_EQ(ReasonText(7), "");
    EXPECT_EQ(ReasonText(-1), "");
    EXPECT_EQ(ReasonCode("user requested update"), -1);
}

TEST(DeviceInfoTable, FillShowsDescribedDevicesWithAModel)
{
    Table table;
    table.Fill(Descriptions());
    ASSERT_EQ(table.RowCount(), 4);
    const std::vector<std::string> first = {
        "0", "P1", "KOR-32", "Studio A", "North", "Yes", "Device Configuration edited"};
    for (int column = 0; column < Table::kColumnCount; ++column)
        EXPECT_EQ(table.Cell(0, column), first[static_cast<std::size_t>(column)]);
    EXPECT_EQ(table.Cell(2, Table::kRow), "2");
    EXPECT_EQ(table.Cell(2, Table::kUpdate), "No");
    // p2's " North" does not count as an area of its own.
    EXPECT_EQ(table.Areas(), (std::vector<std::string>{"North", "South"}));
    EXPECT_EQ(table.Info(1)->name, "p2");
    // The key 9 of the input is replaced by the row number.
    EXPECT_EQ(table.Info(1)->key, 1);

    const std::vector<DevInfo> saved = table.Rebuild();
    ASSERT_EQ(saved.size(), 4u) << "an entry without a model is dropped by a save";
    EXPECT_EQ(saved[0].updateReason, 2);
    EXPECT_EQ(saved[3].name, "P4");
}

TEST(DeviceInfoTable, CellEditRules)
{
    Table table;
    table.Fill(Descriptions());
    // A change to Yes by hand sets reason 1, and a change to No clears the reason, so the two
    // columns stay in step.
    EXPECT_EQ(table.EditCell(1, Table::kUpdate, "Yes"), "");
    EXPECT_EQ(table.Cell(1, Table::kReason), "User requested update");
    EXPECT_EQ(table.Info(1)->updateReason, 1);
    EXPECT_EQ(table.EditCell(0, Table::kUpdate, "No"), "");
    EXPECT_EQ(table.Cell(0, Table::kReason), "");
    EXPECT_EQ(table.Info(0)->updateRequested, 0);

    EXPECT_EQ(table.EditCell(2, Table::kDescription, std::string(121, 'd')),
              "Description cannot be more than 120 characters");
    EXPECT_EQ(table.Cell(2, Table::kDescription), "");
    // Trailing spaces go before the length is checked: 122 characters with two spaces at the end
    // are stored as 120.
    EXPECT_EQ(table.EditCell(2, Table::kDescription, std::string(120, 'd') + "  "), "");
    EXPECT_EQ(table.Cell(2, Table::kDescription), std::string(120, 'd'));

    EXPECT_EQ(table.EditCell(2, Table::kDescription, "12\" monitor"),
              "The description cannot contain a double quote (\").");
    const std::string area = table.Cell(3, Table::kArea);
    EXPECT_EQ(table.EditCell(3, Table::kArea, "Studio A, left"), "The area cannot contain a comma (,).");
    EXPECT_EQ(table.Cell(3, Table::kArea), area);
    // The new area is stored without its trailing space and joins the choices offered for the
    // column.
    EXPECT_EQ(table.EditCell(3, Table::kArea, "West "), "");
    EXPECT_EQ(table.ComboItems(Table::kArea), (std::vector<std::string>{"North", "South", "West"}));
    EXPECT_EQ(table.ComboItems(Table::kUpdate), (std::vector<std::string>{"Yes", "No"}));
    EXPECT_TRUE(table.ComboItems(Table::kDescription).empty());
}

TEST(DeviceInfoTable, NamesToProgram)
{
    Table table;
    table.Fill(Descriptions());
    EXPECT_EQ(table.RequestedNames(), (std::vector<std::string>{"P1", "P4"}));
    // The leading space of p2's area is ignored in this search, but not in DeleteAreasOf.
    EXPECT_EQ(table.NamesInArea("North"), (std::vector<std::string>{"P1", "p2", "P4"}));
    // Names follow the order of the rows asked for, not the order of the table.
    EXPECT_EQ(table.NamesOf({3, 1}), (std::vector<std::string>{"P4", "p2"}));
}

TEST(DeviceInfoTable, AreaChangesOfSelectedRows)
{
    Table table;
    table.Fill(Descriptions());
    // Row 0 names the area, and other rows with the same area lose it too: P1 and P4 are cleared
    // though only P1 was given.
    EXPECT_TRUE(table.DeleteAreasOf({0}));
    EXPECT_EQ(table.Cell(0, Table::kArea), "");
    EXPECT_EQ(table.Cell(3, Table::kArea), "");
    EXPECT_EQ(table.Cell(1, Table::kArea), " North") << "only trailing white space is ignored here";
    EXPECT_EQ(table.Cell(2, Table::kArea), "South");
    EXPECT_EQ(table.Areas(), std::vector<std::string>{"South"});

    EXPECT_TRUE(table.SetArea({0, 1}, "South"));
    // True when at least one row changed. Row 1 still held South; row 3 was already empty, so
    // asking for it alone gives false.
    EXPECT_TRUE(table.ClearArea({1, 3}));
    EXPECT_FALSE(table.ClearArea({3}));
    EXPECT_EQ(table.Cell(0, Table::kArea), "South");
    EXPECT_EQ(table.Cell(1, Table::kArea), "");
}

TEST(DeviceInfoTable, ProgrammingReports)
{
    Table table;
    table.Fill(Descriptions());
    table.ShowProgramPending("P3");
    EXPECT_EQ(table.Cell(2, Table::kUpdate), "Pending");
    EXPECT_EQ(table.Cell(2, Table::kReason), "Sent to program");
    // The row is found by name, and the columns then follow the record passed in, which requests
    // no update.
    table.ShowProgramResult("P3", DevInfo{0, "P3", "KOR-2", "", "", 0, 0});
    EXPECT_EQ(table.Cell(2, Table::kUpdate), "No");
    EXPECT_EQ(table.Cell(2, Table::kReason), "");
}

TEST(DeviceInfoTable, SortingAscendingThenDescendingWithoutRegardToCase)
{
    Table table;
    table.Fill(Descriptions());
    EXPECT_EQ(table.HeaderBitmap(Table::kName), 0);
    table.Sort(Table::kName);
    // A comparison by case would put p2 last, after P4.
    EXPECT_EQ(NameColumn(table), (std::vector<std::string>{"P1", "p2", "P3", "P4"}));
    EXPECT_EQ(table.HeaderBitmap(Table::kName), Table::kSortedUpBitmap);
    table.Sort(Table::kName);
    EXPECT_EQ(NameColumn(table), (std::vector<std::string>{"P4", "P3", "p2", "P1"}));
    EXPECT_EQ(table.HeaderBitmap(Table::kName), Table::kSortedDownBitmap);

    // A new column starts ascending and clears the old column's arrow. Equal rows keep their
    // order: from P4, P3, p2, P1 the two No rows stay P3, p2 and the two Yes rows P4, P1.
    table.Sort(Table::kUpdate);
    EXPECT_EQ(NameColumn(table), (std::vector<std::string>{"P3", "p2", "P4", "P1"}));
    EXPECT_EQ(table.HeaderBitmap(Table::kName), 0);
    // Reasons sort by their text, not their code: P4 with code 1 comes last because its text
    // begins with U.
    table.Sort(Table::kReason);
    EXPECT_EQ(table.Cell(0, Table::kReason), "");
    EXPECT_EQ(table.Cell(3, Table::kReason), "User requested update");
}
