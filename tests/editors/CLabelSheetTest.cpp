/*
 * Checks single cells, sizes and colours of the label grid, where the layout tests compare whole
 * panels. A test fills the key list and the device lists of the fixture, calls Layout, which
 * writes the grid for one model, and then reads cells by row and column. Later tests select cells
 * in a finished grid, change colours and fonts, and collect the result into a print table. The
 * static helpers for splitting names and counting rows are tested without a panel.
 */
#include "CButtonList.h"
#include "CFxnAccess.h"
#include "CLabelSheet.h"
#include "CSrcDestDeviceList.h"
#include "LabelSheetFixture.h"
#include "LabelPrintTable.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

namespace
{

constexpr int kSourceGroup = 1;

// A panel whose keys the test sets up one by one; sources and
// destinations are named by the test.
class LabelSheetTest : public LabelSheetFixture
{
protected:
    // Key shows the source with that key.
    void SourceKey(int index, int sourceKey)
    {
        keys.SetFunctionGroup(index, kSourceGroup);
        keys.SetAssignment1(index, sourceKey);
    }
    void Layout(const std::string& model)
    {
        panel.model = model;
        sheet.LayoutLabels(panel);
    }
    std::string Text(int row, int col) const { return sheet.Grid().GetTextMatrix(row, col); }
    // Tells whether a text appears anywhere, not how often, since equal texts fall together. A
    // single empty cell is enough to put the empty string in the set.
    std::set<std::string> AllTexts() const
    {
        std::set<std::string> texts;
        for (int row = 0; row < sheet.Grid().GetRows(); ++row)
            for (int col = 0; col < sheet.Grid().GetCols(); ++col)
                texts.insert(Text(row, col));
        return texts;
    }
};

TEST_F(LabelSheetTest, Zeb64ShowsANameOverItsNumberAndKeepsTheLastRowsEmpty)
{
    AddDevice(sources, 7, "CAM   01");
    SourceKey(0, 7);
    // The ZEB-64 editor's own model is kept apart from panel.model, and it decides the size of the
    // grid: with ZEB-192 here the same Layout call gives 47 rows instead of 16.
    panel.zeb64Model = "ZEB-64";
    Layout("ZEB-64");
    EXPECT_EQ(sheet.Grid().GetRows(), 16);
    EXPECT_EQ(sheet.Grid().GetCols(), 16);
    EXPECT_EQ(Text(0, 0), "CAM");
    EXPECT_EQ(Text(1, 0), "01");
    EXPECT_EQ(sheet.Grid().GetRowHeight(2), CLabelSheet::kSeparatorHeight);
    EXPECT_EQ(sheet.Grid().At(2, 0).backColour, CLabelSheet::kBlack);
    EXPECT_EQ(sheet.Grid().GetColWidth(15), 750);
    // Written text rows are 360 high, so another height shows that the layout left the row alone.
    for (int row = 12; row < 16; ++row)
        EXPECT_NE(sheet.Grid().GetRowHeight(row), 360) << row << " is never written";
    EXPECT_TRUE(CLabelSheet::UsesSmallFont(panel));

    panel.zeb64Model = "ZEB-192";
    Layout("ZEB-64");
    EXPECT_EQ(sheet.Grid().GetRows(), 47) << "the editor's own model sizes the grid";
}

TEST_F(LabelSheetTest, Zeb72PutsOneLineInTheMiddleAndLabelKeysAroundTheFunction)
{
    // The outer blanks are trimmed but the inner ones stay, because a ZEB-72 has a middle row for
    // the whole name and does not split it.
    AddDevice(sources, 7, "  CAM   01");
    SourceKey(0, 7);
    keys.SetFunctionGroup(1, 6);
    keys.SetButtonLabel1(1, "UP");
    keys.SetButtonLabel2(1, "DOWN");
    Layout("ZEB-72");
    EXPECT_EQ(Text(0, 0), "");
    EXPECT_EQ(Text(1, 0), "CAM   01");
    EXPECT_EQ(Text(2, 0), "");
    EXPECT_EQ(Text(0, 1), "UP");
    EXPECT_EQ(Text(2, 1), "DOWN");
    EXPECT_EQ(sheet.Grid().GetRowHeight(3), CLabelSheet::kSeparatorHeight);
    EXPECT_EQ(sheet.Grid().GetRows(), 15) << "the fourth block's separator falls outside";
}

// Builds definitions for CFxnAccess to parse, in which a function is found by its group and
// opcode. The names cover the cases of the layout: one with a bar, one ending in digits, one named
// Off and one in the label group 6.
std::string FunctionDefinitions()
{
    const auto group = [](const char* name, int number)
    {
        return std::string("[FUNCTION_GROUP_DEF]\nGROUPNAME=") + name + "\nGROUPNUM=" + std::to_string(number) + "\n";
    };
    const auto function = [](const char* name, int group, int opcode)
    {
        return std::string("[FUNCTION_DEF]\nFUNCTIONNAME=") + name + "\nGROUPNUM=" + std::to_string(group) +
               "\nFUNCTIONOPCODE=" + std::to_string(opcode) + "\n";
    };
    return group("Control", 3) + group("Labels", 6) + function("Cam|Ctrl", 3, 1) + function("Take12", 3, 2) +
           function("Off", 3, 3) + function("Shift", 6, 4);
}

TEST_F(LabelSheetTest, FunctionKeysSplitAtTheBarOrBeforeTheirDigits)
{
    CFxnAccess functions;
    functions.Parse(FunctionDefinitions());
    panel.functions = &functions;
    // Keys 0 and 1 are found as "Cam|Ctrl" and "Take12" of group 3, key 2 as "Shift" of group 6.
    const int opcodes[] = {1, 2, 4};
    const int groups[] = {3, 3, 6};
    for (int key = 0; key < 3; ++key)
    {
        keys.SetFunctionGroup(key, groups[key]);
        keys.SetFunctionNumber(key, opcodes[key]);
    }
    keys.SetButtonLabel1(2, "UP");
    keys.SetButtonLabel2(2, "DOWN");
    Layout("ZEB-72");
    // Each inner list is one grid column from row 0 down. The bar itself is dropped, and "Take12"
    // is cut before its first digit. Key 2 has its two labels above and below the function name,
    // which also lands in row 3, the separator row.
    const std::vector<std::vector<std::string>> columns = {
        {"Cam", "", "Ctrl", ""}, {"Take", "", "12", ""}, {"UP", "Shift", "DOWN", "Shift"}};
    for (int col = 0; col < 3; ++col)
        for (int row = 0; row < 4; ++row)
            EXPECT_EQ(Text(row, col), columns[static_cast<std::size_t>(col)][static_cast<std::size_t>(row)])
                << row << "," << col;
}

TEST_F(LabelSheetTest, ZebDTAHidesOffKeysAtItsLastRecords)
{
    CFxnAccess functions;
    functions.Parse(FunctionDefinitions());
    panel.functions = &functions;
    // Both keys carry the function Off, so the difference in what they show comes from their
    // position alone.
    for (const int key : {2, 5})
    {
        keys.SetFunctionGroup(key, 3);
        keys.SetFunctionNumber(key, 3);
    }
    Layout("ZEBDTA");
    const std::set<std::string> shown = AllTexts();
    EXPECT_EQ(std::count(shown.begin(), shown.end(), "Off"), 1) << "record 2 shows nothing, record 5 shows Off";
    // Key 3 stands in column 1 and key 4 in column 2, which puts key 5 in column 3.
    EXPECT_EQ(Text(1, 3), "Off") << "keys 3 to 6 start again at column 1";
}

TEST_F(LabelSheetTest, Zeb48SplitsTheNameBeforeTrimming)
{
    // The first blank is at position 0, so the upper part is empty and the whole rest, "CAM 01",
    // goes to the lower row. "VTR   2" is cut after VTR, and the blanks left before the 2 are
    // trimmed.
    AddDevice(sources, 7, " CAM 01");
    AddDevice(sources, 8, "VTR   2");
    SourceKey(0, 7);
    SourceKey(1, 8);
    Layout("ZEB-48");
    EXPECT_EQ(Text(0, 0), "") << "the leading blank is where the name is cut";
    EXPECT_EQ(Text(1, 0), "CAM 01");
    EXPECT_EQ(Text(0, 1), "VTR");
    EXPECT_EQ(Text(1, 1), "2");
    EXPECT_EQ(sheet.Grid().GetRows(), 5);
    EXPECT_EQ(Text(3, 0), "") << "second key row";
}

TEST_F(LabelSheetTest, Kor2ShowsDestinationsOnKeyOneAndSourcesByAlias)
{
    AddDevice(destinations, 1, "MON 1");
    AddDevice(destinations, 2, "MON 2");
    AddDevice(sources, 3, "CAM 3");
    // This text must not show: the destinations found through the extra texts take its place. With
    // two of them the top and bottom rows are used and the middle stays empty; the layout test has
    // a single one, which goes to the bottom row.
    keys.SetButtonText(1, 1, "PVW");
    keys.SetExtraText(1, 1, "MON 1");
    keys.SetExtraText(1, 2, "MON 2");
    keys.SetKeyNumber(2, 5);
    keys.SetExtraText(2, 1, "CAM 3");
    keys.SetKeyNumber(3, 6);
    // No device has this name, so the key stays blank instead of showing the raw text.
    keys.SetExtraText(3, 1, "NOT A SOURCE");
    Layout("KOR-2");
    EXPECT_EQ(Text(1, 1), "") << "key 0 follows a blank column";
    EXPECT_EQ(Text(0, 2), "MON 1") << "a third text turns the lines over";
    EXPECT_EQ(Text(1, 2), "");
    EXPECT_EQ(Text(2, 2), "MON 2");
    EXPECT_EQ(Text(1, 3), "CAM 3");
    EXPECT_EQ(Text(1, 4), "");
}

TEST_F(LabelSheetTest, Zeb2StartsWithTwoBlankColumnsAndSource)
{
    AddDevice(sources, 3, "VTR 2");
    // Key 0 gets the same valid source as key 1, so that the fixed text "Source" in its cell
    // proves that its assignment is ignored.
    SourceKey(0, 3);
    SourceKey(1, 3);
    Layout("ZEB-2");
    for (int row = 0; row < 4; ++row)
        for (int col = 0; col < 2; ++col)
            EXPECT_EQ(Text(row, col), "") << row << "," << col;
    EXPECT_EQ(Text(1, 2), "Source") << "key 0 is not looked up";
    EXPECT_EQ(Text(1, 3), "VTR 2");
}

TEST_F(LabelSheetTest, ZebDTBRestartsAtTheTopAndOverwritesKeysOneAndTwo)
{
    AddDevice(sources, 1, "ONE");
    AddDevice(sources, 2, "LATE");
    // Only keys 1 and 28 have a source, and both belong in column 6 of the first block. Keys are
    // laid out in rising order, so the later one remains.
    SourceKey(1, 1);
    SourceKey(28, 2);
    Layout("ZEBDTB");
    EXPECT_EQ(Text(1, 6), "LATE") << "key 28 lands where key 1 stood";
    EXPECT_EQ(AllTexts().count("ONE"), 0u);
}

TEST_F(LabelSheetTest, ZebSXFillsItsBlocksInTheirOwnOrder)
{
    for (int key = 0; key < 38; ++key)
    {
        AddDevice(sources, key + 1, "S" + std::to_string(key));
        SourceKey(key, key + 1);
    }
    Layout("ZEB-SX");
    // The names stand in the middle row of their blocks, which are four rows high: block b has its
    // text in row 4 * b + 1. Key 14 is in the fifth block, b = 4, hence row 17, and key 23 in the
    // third, hence row 9. The first block has seven keys, so column 7 is empty.
    const std::vector<std::tuple<int, int, std::string>> placed = {
        {1, 0, "S0"},  {1, 6, "S6"},   {5, 0, "S7"},   {17, 0, "S14"}, {17, 8, "S22"},
        {9, 0, "S23"}, {21, 0, "S30"}, {13, 0, "S31"}, {13, 6, "S37"}, {1, 7, ""}};
    for (const auto& [row, col, text] : placed)
        EXPECT_EQ(Text(row, col), text) << row << "," << col;
}

TEST_F(LabelSheetTest, Zeb32PlacesKeysFromColumnOneThenTheSourceKeys)
{
    AddDevice(sources, 4, "CAM   01", "CAM1");
    AddDevice(sources, 5, "VTR   02", "VTR2");
    SourceKey(0, 4);
    SourceKey(8, 5);
    panel.sourceKeyLabels = {"CAM   01", "VTR   02"};
    // The template names another source for slot 1, but key 1 has no highlight, so the slot keeps
    // its own label and shows VTR2.
    panel.templateSourceKeyLabels = {"", "CAM   01"};
    Layout("ZEB-32");
    // Panel keys run eight to a row from column 1, so key 8 is in row 2, below the separator of
    // row 1. The source keys follow in row 4 and start at column 0.
    EXPECT_EQ(Text(0, 1), "CAM1");
    EXPECT_EQ(Text(2, 1), "VTR2");
    EXPECT_EQ(Text(4, 0), "CAM1");
    EXPECT_EQ(Text(4, 1), "VTR2");
    EXPECT_EQ(sheet.Grid().GetRowHeight(5), CLabelSheet::kSeparatorHeight);
}

TEST_F(LabelSheetTest, KorXYNeverShowsTheSkippedRecords)
{
    for (int key = 0; key < 72; ++key)
        keys.SetButtonText(key, 1, "K" + std::to_string(key));
    Layout("KOR-XY/16");
    const std::set<std::string> shown = AllTexts();
    // These are the records the layout passes over. The visible ones checked below include
    // neighbours of theirs, such as 4, 6, 9, 60 and 62, so a range that is off by one fails here.
    for (const int hidden : {5, 8, 22, 25, 40, 43, 58, 61})
        EXPECT_EQ(shown.count("K" + std::to_string(hidden)), 0u) << hidden;
    for (const int visible : {0, 4, 6, 9, 60, 62, 69})
        EXPECT_EQ(shown.count("K" + std::to_string(visible)), 1u) << visible;
    EXPECT_EQ(Text(1, 1), "K0") << "key 0 follows a blank column";
}

TEST_F(LabelSheetTest, KorModelNameKeyTakesTwoColumns)
{
    keys.SetButtonText(0, 1, "KOR-32");
    keys.SetButtonText(1, 1, "NEXT");
    for (int key = 0; key < 2; ++key)
        keys.SetKeyNumber(key, -1);
    Layout("KOR-32");
    // Both columns hold the full text, and the next key moves on to column 2.
    EXPECT_EQ(Text(1, 0), "KOR-32");
    EXPECT_EQ(Text(1, 1), "KOR-32");
    EXPECT_EQ(Text(1, 2), "NEXT");
}

TEST_F(LabelSheetTest, ModelsWithoutALayoutGiveAnEmptyGrid)
{
    for (const char* model : {"KOR-SD16", "ZEB-QJ32", ""})
    {
        Layout(model);
        EXPECT_EQ(sheet.Grid().GetRows(), 0) << model;
    }
    Layout("ZEB-GPIO");
    EXPECT_EQ(sheet.Grid().GetRows(), 11);
    // This model does get a grid with cells, but nothing is written into them; the models above
    // get no rows at all.
    EXPECT_EQ(AllTexts(), std::set<std::string>{""});
}

// SplitDeviceName shortens its argument to the first part and returns the second. The blank at the
// cut is lost, but further ones stay, as in "  01". Without a blank the parts are the first five
// and the last three letters, which may overlap: "ABCDEF" gives "ABCDE" and "DEF". A name of five
// letters has no second part.
TEST(CLabelSheetSplit, DeviceNamesSplitAtTheFirstBlankOrHeadAndTail)
{
    const std::vector<std::tuple<std::string, std::string, std::string>> cases = {{"CAM   01", "CAM", "  01"},
                                                                                  {"ABCDEFG", "ABCDE", "EFG"},
                                                                                  {"ABCDEF", "ABCDE", "DEF"},
                                                                                  {"ABCDE", "ABCDE", ""},
                                                                                  {" X", "", "X"}};
    for (const auto& [name, first, second] : cases)
    {
        std::string split = name;
        EXPECT_EQ(CLabelSheet::SplitDeviceName(split), second) << name;
        EXPECT_EQ(split, first) << name;
    }
}

// A ZEB-72 grid with a selection over the first block, separator included.
class LabelSheetPrintTest : public LabelSheetTest
{
protected:
    void SetUp() override
    {
        LabelSheetTest::SetUp();
        AddDevice(sources, 7, "CAM 1");
        SourceKey(0, 7);
        Layout("ZEB-72");
        Select(0, 0, 3, 1);
    }
    // Row and column set the corner where the selection starts, the other two the opposite corner,
    // which belongs to the selection as well.
    void Select(int row, int col, int rowSel, int colSel)
    {
        sheet.Grid().SetRow(row);
        sheet.Grid().SetCol(col);
        sheet.Grid().SetRowSel(rowSel);
        sheet.Grid().SetColSel(colSel);
    }
    LabelPrintTable table;
};

TEST_F(LabelSheetPrintTest, BlackMarksLabelCellsAndLeavesSeparators)
{
    sheet.ApplyBackground("Black");
    EXPECT_EQ(sheet.Grid().At(1, 1).backColour, 0x010101u);
    EXPECT_EQ(sheet.Grid().At(1, 1).foreColour, 0xFFFFFFu);
    // Row 3 lies inside the selection, but it is a separator and must keep its colours.
    EXPECT_EQ(sheet.Grid().At(3, 1).foreColour, 0u) << "separator untouched";
    EXPECT_EQ(sheet.Grid().At(1, 2).backColour, 0xFFFFFFu) << "outside the selection";

    LabelFontChoice font{"Courier", -12, 700, true, false, false, 0x0000FF};
    Select(0, 0, 0, 2);
    // Selects the same cells backwards, from column 2 to column 0; the font has to reach all three
    // cells in this direction too.
    sheet.Grid().SetRow(0);
    sheet.Grid().SetCol(2);
    sheet.Grid().SetRowSel(0);
    sheet.Grid().SetColSel(0);
    sheet.ApplyFont(font);
    EXPECT_EQ(sheet.Grid().At(0, 0).foreColour, 0xFFFFFFu) << "a black cell keeps its white text";
    // Column 2 was outside the blackened selection, so it takes the font's own colour.
    EXPECT_EQ(sheet.Grid().At(0, 2).foreColour, 0x0000FFu);
    EXPECT_EQ(sheet.Grid().At(0, 0).fontSize, -12.0F);
    EXPECT_TRUE(sheet.Grid().At(0, 1).bold);
}

TEST_F(LabelSheetPrintTest, ConfirmedTableFollowsTheSubtractionOrTheRecordedSelection)
{
    // Without a recorded selection the whole grid is taken: 15 rows less the three separators give
    // 12, and all 11 columns.
    sheet.CollectPrintTable(table, "ZEB-72", false, false);
    EXPECT_EQ(table.rowsToPrint, 12);
    EXPECT_EQ(table.columnsToPrint, 11);
    EXPECT_EQ(table.columnWidth, 910);
    EXPECT_EQ(table.Cell(1, 0).text, "CAM 1") << "separator rows take no printed row";
    EXPECT_EQ(table.Cell(0, 0).fontSize, 8.25F);

    // Stores the selection made in SetUp, rows 0 to 3 and columns 0 to 1. Less the separator in
    // row 3, that gives the three rows and two columns expected below, whatever is selected
    // afterwards.
    sheet.RecordPrintSelection(true);
    Select(5, 5, 6, 6);
    sheet.ApplyFont(LabelFontChoice{"Arial", -20, 400, false, false, false, 0});
    sheet.CollectPrintTable(table, "ZEB-72", true, false);
    EXPECT_EQ(table.rowsToPrint, 3) << "the block recorded when the box was checked";
    EXPECT_EQ(table.columnsToPrint, 2);
    EXPECT_EQ(table.Cell(1, 0).text, "CAM 1");
    EXPECT_EQ(table.Cell(3, 0).text, "") << "nothing beyond the selection";
    EXPECT_EQ(table.Cell(3, 0).fontName, "Avant Garde Medium BT");

    // The whole grid is collected again because the recorded block does not contain the cells set
    // to Arial, whose format is restored next.
    sheet.CollectPrintTable(table, "ZEB-72", false, false);
    CLabelSheet reopened;
    // The layout has to come first, as it creates the cells and their texts; the table brings back
    // only the formats.
    reopened.LayoutLabels(panel);
    reopened.RestoreCellFormats(table);
    EXPECT_EQ(reopened.Grid().At(6, 6).fontName, "Arial");
    // The font was applied with size -20, and the restored cell has its absolute value.
    EXPECT_EQ(reopened.Grid().At(6, 6).fontSize, 20.0F) << "sizes come back as stored, absolute";
    EXPECT_EQ(reopened.Grid().GetTextMatrix(1, 0), "CAM 1") << "texts are not restored but laid out";
}

// The number depends on the model name alone, and a model without a layout, such as KOR-SD16,
// gives 0. It equals the separators drawn for ZEB-48 (1), ZEBDTB (2), ZEB-32 (3) and KOR-XY/16
// (7), but ZEB-64 gives 7 while its 16-row layout draws four, so it cannot be derived by counting
// separators.
TEST(CLabelSheetRows, SubtractedRowsFollowTheModel)
{
    const std::vector<std::pair<std::string, int>> cases = {{"ZEB-32", 3},    {"ZEB-64", 7}, {"ZEB-192", 23},
                                                            {"ZEB-48", 1},    {"ZEB-XY", 4}, {"KOR-MX/16", 5},
                                                            {"KOR-XY/16", 7}, {"ZEBDTB", 2}, {"KOR-SD16", 0}};
    for (const auto& [model, rows] : cases)
        EXPECT_EQ(CLabelSheet::RowsSubtracted(model), rows) << model;
}

} // namespace
