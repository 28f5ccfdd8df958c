// Whole-grid dumps of the label layouts: every key carries its own index as
// text, so each expected row below reads as the keys sit on the panel.
#include "CButtonList.h"
#include "CLabelSheet.h"
#include "CSrcDestDeviceList.h"
#include "LabelSheetFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{

constexpr int kLabelGroup = 6;
constexpr int kSourceGroup = 1;

// Adds short ways to number the keys and turns the laid out grid into strings, so that a test can
// compare a whole panel at once.
class LabelSheetLayoutTest : public LabelSheetFixture
{
protected:
    // ZEB panels: each key a label key whose first line is its index.
    void LabelKeysWithIndex(int count)
    {
        for (int key = 0; key < count; ++key)
        {
            keys.SetFunctionGroup(key, kLabelGroup);
            keys.SetButtonLabel1(key, std::to_string(key));
        }
    }

    // KOR panels: each unnumbered key shows its index as its first text.
    void TextKeysWithIndex(int count)
    {
        for (int key = 0; key < count; ++key)
            keys.SetButtonText(key, 1, std::to_string(key));
    }

    // One line per grid row: 'T' a label row, 'S' a separator row, '.' a row
    // no key wrote; then the cells, "#" marking black ones, trailing empty
    // cells left out.
    std::vector<std::string> Dump(const std::string& model)
    {
        panel.model = model;
        sheet.LayoutLabels(panel);
        const CMSFlexGrid& grid = sheet.Grid();
        std::vector<std::string> rows;
        for (int row = 0; row < grid.GetRows(); ++row)
            rows.push_back(RowDump(grid, row));
        return rows;
    }

    // Bars and empty cells collect in pending and reach the result only when a cell with content
    // follows, which drops the empty tail. Two empty cells before "Source" give "||Source", so the
    // number of bars in front of a text is its column.
    static std::string RowDump(const CMSFlexGrid& grid, int row)
    {
        std::string cells;
        std::string pending;
        for (int col = 0; col < grid.GetCols(); ++col)
        {
            const CMSFlexGrid::Cell& cell = grid.At(row, col);
            const std::string shown = (cell.backColour == CLabelSheet::kBlack ? "#" : "") + cell.text;
            pending += (col > 0 ? "|" : "") + shown;
            if (!shown.empty())
            {
                cells += pending;
                pending.clear();
            }
        }
        return RowKind(grid.GetRowHeight(row)) + (cells.empty() ? "" : " " + cells);
    }

    // Goes by the row height alone, so a text row whose cells are all empty still reads "T", while
    // a row left at the default height reads ".".
    static std::string RowKind(int height)
    {
        if (height == CLabelSheet::kSeparatorHeight)
            return "S";
        return height == CMSFlexGrid::kDefaultRowHeight ? "." : "T";
    }
};

// Each string extends the one before it, so their order of definition matters. The number is the
// count of black cells, one for each grid column.
const std::string kSeparators8 = "S #|#|#|#|#|#|#|#";
const std::string kSeparators9 = kSeparators8 + "|#";
const std::string kSeparators10 = kSeparators9 + "|#";
const std::string kSeparators11 = kSeparators10 + "|#";
const std::string kSeparators16 = kSeparators11 + "|#|#|#|#|#";

// Sixteen keys a row make four blocks of two text rows and a separator, 12 rows in all. The grid
// has 16, so the last four keep their default height. The second text row of each block is empty
// because the keys have no second label.
TEST_F(LabelSheetLayoutTest, Zeb64FillsFourThreeRowBlocksAndLeavesTheLastRowsUnwritten)
{
    LabelKeysWithIndex(64);
    panel.zeb64Model = "ZEB-64";
    const std::vector<std::string> expected = {
        "T 0|1|2|3|4|5|6|7|8|9|10|11|12|13|14|15",
        "T",
        kSeparators16,
        "T 16|17|18|19|20|21|22|23|24|25|26|27|28|29|30|31",
        "T",
        kSeparators16,
        "T 32|33|34|35|36|37|38|39|40|41|42|43|44|45|46|47",
        "T",
        kSeparators16,
        "T 48|49|50|51|52|53|54|55|56|57|58|59|60|61|62|63",
        "T",
        kSeparators16,
        ".",
        ".",
        ".",
        ".",
    };
    EXPECT_EQ(Dump("ZEB-64"), expected);
}

// Key 11 * block + column stands in grid row 4 * block: key 25 is in block 2, column 3, and so in
// row 8. Four blocks of four rows would make 16 rows, but the grid ends at 15, without the last
// separator.
TEST_F(LabelSheetLayoutTest, Zeb72WritesFourBlocksAndDropsTheLastSeparator)
{
    LabelKeysWithIndex(44);
    const std::vector<std::string> expected = {
        "T 0|1|2|3|4|5|6|7|8|9|10",           "T", "T", kSeparators11,
        "T 11|12|13|14|15|16|17|18|19|20|21", "T", "T", kSeparators11,
        "T 22|23|24|25|26|27|28|29|30|31|32", "T", "T", kSeparators11,
        "T 33|34|35|36|37|38|39|40|41|42|43", "T", "T",
    };
    EXPECT_EQ(Dump("ZEB-72"), expected);
}

TEST_F(LabelSheetLayoutTest, Zeb48SplitsSourceNamesOverTwoRows)
{
    LabelKeysWithIndex(16);
    // The name is cut at its first blank, and the blanks left in front of "01" are trimmed. Key 3
    // therefore shows CAM in row 0 and 01 in row 1, both in column 3.
    AddDevice(sources, 7, "CAM   01");
    keys.SetFunctionGroup(3, kSourceGroup);
    keys.SetAssignment1(3, 7);
    const std::vector<std::string> expected = {
        "T 0|1|2|CAM|4|5|6|7", "T |||01", kSeparators8, "T 8|9|10|11|12|13|14|15", "T",
    };
    EXPECT_EQ(Dump("ZEB-48"), expected);
}

TEST_F(LabelSheetLayoutTest, Zeb32PutsItsKeysFromColumnOneAndTheSourceKeysBelow)
{
    for (int key = 0; key < 16; ++key)
    {
        // Name and short name differ on purpose: the grid has to show the short one, k0 and not
        // KEY0.
        AddDevice(sources, key + 1, "KEY" + std::to_string(key), "k" + std::to_string(key));
        keys.SetFunctionGroup(key, kSourceGroup);
        keys.SetAssignment1(key, key + 1);
    }
    for (int slot = 0; slot < 32; ++slot)
    {
        AddDevice(sources, 101 + slot, "SRC" + std::to_string(slot), "s" + std::to_string(slot));
        panel.sourceKeyLabels.push_back("SRC" + std::to_string(slot));
    }
    AddDevice(sources, 200, "TPL", "tp");
    panel.templateSourceKeyLabels.assign(32, "");
    panel.templateSourceKeyLabels[3] = "TPL";
    // Key 3 is highlighted, and slot 3 shows the template's label, tp in place of s3.
    // Zeb32PlacesKeysFromColumnOneThenTheSourceKeys gives a slot a template label without a
    // highlight, and there the slot keeps its own label.
    keys.GetButtonAt(3)->highlight = 1;
    // Column 0 stays uncoloured in the separators next to the panel keys, which start at column 1;
    // the one between the two source key rows is black from column 0.
    const std::string rule = "S |#|#|#|#|#|#|#|#|#|#|#|#|#|#|#";
    const std::vector<std::string> expected = {
        "T |k0|k1|k2|k3|k4|k5|k6|k7",
        rule,
        "T |k8|k9|k10|k11|k12|k13|k14|k15",
        rule,
        "T s0|s1|s2|tp|s4|s5|s6|s7|s8|s9|s10|s11|s12|s13|s14|s15",
        kSeparators16,
        "T s16|s17|s18|s19|s20|s21|s22|s23|s24|s25|s26|s27|s28|s29|s30|s31",
    };
    EXPECT_EQ(Dump("ZEB-32"), expected);
}

TEST_F(LabelSheetLayoutTest, Zeb2StartsAfterTwoBlankColumnsAndJumpsBetweenBlocks)
{
    LabelKeysWithIndex(44);
    // Key 0 is a source key without a valid source, yet it shows the fixed text "Source" in column
    // 2. Keys 1 to 8 fill the rest of the first row, then come 20 to 30, 9 to 19 and 31 to 41.
    // Keys 42 and 43 are set up but have no place in the grid.
    keys.SetFunctionGroup(0, kSourceGroup);
    keys.SetAssignment1(0, -1);
    const std::vector<std::string> expected = {
        "T |||1|2|3|4|5|6|7|8",
        "T ||Source",
        "T",
        kSeparators11,
        "T 20|21|22|23|24|25|26|27|28|29|30",
        "T",
        "T",
        kSeparators11,
        "T 9|10|11|12|13|14|15|16|17|18|19",
        "T",
        "T",
        kSeparators11,
        "T 31|32|33|34|35|36|37|38|39|40|41",
        "T",
        "T",
    };
    EXPECT_EQ(Dump("ZEB-2"), expected);
}

// Keys 27 to 31 go back to the first row and take columns 5 to 9, so keys 1 and 2 appear nowhere
// in the expected grid.
TEST_F(LabelSheetLayoutTest, ZebDTBRestartsAtTheTopAndOverwritesKeysOneAndTwo)
{
    LabelKeysWithIndex(32);
    const std::vector<std::string> expected = {
        "T 0|3|4|5|6|27|28|29|30|31",      "T", "T", kSeparators10,
        "T 7|8|9|10|11|12|13|14|15|16",    "T", "T", kSeparators10,
        "T 17|18|19|20|21|22|23|24|25|26", "T", "T",
    };
    EXPECT_EQ(Dump("ZEBDTB"), expected);
}

// From top to bottom the blocks start with keys 0, 7, 23, 31, 14 and 30. Only the block from key
// 14 fills all nine columns; key 30 has a block to itself.
TEST_F(LabelSheetLayoutTest, ZebSXPlacesItsSixBlocksInPanelOrder)
{
    LabelKeysWithIndex(38);
    const std::vector<std::string> expected = {
        "T 0|1|2|3|4|5|6",
        "T",
        "T",
        kSeparators9,
        "T 7|8|9|10|11|12|13",
        "T",
        "T",
        kSeparators9,
        "T 23|24|25|26|27|28|29",
        "T",
        "T",
        kSeparators9,
        "T 31|32|33|34|35|36|37",
        "T",
        "T",
        kSeparators9,
        "T 14|15|16|17|18|19|20|21|22",
        "T",
        "T",
        kSeparators9,
        "T 30",
        "T",
        "T",
    };
    EXPECT_EQ(Dump("ZEB-SX"), expected);
}

TEST_F(LabelSheetLayoutTest, Kor32CentresSingleLinesAndSpansTheModelName)
{
    TextKeysWithIndex(39);
    // A key showing the model name takes two columns, here 4 and 5, so the first block ends with
    // key 8 instead of key 9.
    keys.SetButtonText(4, 1, "KOR-32");
    // With a second text the key leaves the middle row: 20 goes to the top row and b20 to the
    // bottom one. Key 35, marked unused below, leaves its column blank without moving its
    // neighbours.
    keys.SetButtonText(20, 2, "b20");
    keys.SetButtonUsed(35, 0);
    AddDevice(sources, 9, "CAM   01");
    keys.SetKeyNumber(30, 5);
    // The extra text names a source, whose name replaces the key's own text 30. It is split into
    // CAM and "  01", and unlike on the ZEB-48 the blanks before 01 stay.
    keys.SetExtraText(30, 1, "CAM   01");
    const std::vector<std::string> expected = {
        "T",     "T 0|1|2|3|KOR-32|KOR-32|5|6|7|8", "T",       kSeparators10,
        "T",     "T 9|10|11|12|13|14|15|16|17|18",  "T",       kSeparators10,
        "T |20", "T 19||21|22|23|24|25|26|27|28",   "T |b20",  kSeparators10,
        "T",     "T 29|CAM|31|32|33|34||36|37|38",  "T |  01",
    };
    EXPECT_EQ(Dump("KOR-32"), expected);
}

// Keys 5, 8, 22, 25, 40, 43, 58 and 61 are passed over and leave no gap, so 62 of the 70 keys are
// shown. Key 0 follows a blank column. Key 9 has its first text above its second, while key 10 has
// b10 in the top row and 10 in the middle.
TEST_F(LabelSheetLayoutTest, KorXYSkipsItsHiddenRecordsAndInvertsItsRanges)
{
    TextKeysWithIndex(70);
    keys.SetButtonText(9, 2, "b9");
    keys.SetButtonText(10, 2, "b10");
    const std::vector<std::string> expected = {
        "T",       "T |0|1|2|3|4|6|7",          "T",    kSeparators8,
        "T",       "T 16|17|18|19|20|21|23|24", "T",    kSeparators8,
        "T",       "T 34|35|36|37|38|39|41|42", "T",    kSeparators8,
        "T",       "T 52|53|54|55|56|57|59|60", "T",    kSeparators8,
        "T 9|b10", "T |10|11|12|13|14|15",      "T b9", kSeparators8,
        "T",       "T 26|27|28|29|30|31|32|33", "T",    kSeparators8,
        "T",       "T 44|45|46|47|48|49|50|51", "T",    kSeparators8,
        "T",       "T 62|63|64|65|66|67|68|69", "T",
    };
    EXPECT_EQ(Dump("KOR-XY/16"), expected);
}

TEST_F(LabelSheetLayoutTest, Kor2ShowsItsDestinationKeyAndJumpsBetweenBlocks)
{
    TextKeysWithIndex(38);
    // Both keys have two texts but lay them out differently: key 3 has 3 at the top and b3 at the
    // bottom, key 7 has b7 at the top and 7 in the middle.
    keys.SetButtonText(3, 2, "b3");
    keys.SetButtonText(7, 2, "b7");
    AddDevice(destinations, 4, "MON 1");
    keys.SetKeyNumber(1, 1);
    // The destination's name stands in the bottom row of column 2, and the key's own text 1 is not
    // shown.
    keys.SetExtraText(1, 1, "MON 1");
    const std::vector<std::string> expected = {
        "T ||||3||||b7",
        "T |0||2||4|5|6|7|8",
        "T ||MON 1||b3",
        kSeparators10,
        "T",
        "T 18|19|20|21|22|23|24|25|26|27",
        "T",
        kSeparators10,
        "T",
        "T 9|10|11|12|13|14|15|16|17",
        "T",
        kSeparators10,
        "T",
        "T 28|29|30|31|32|33|34|35|36|37",
        "T",
    };
    EXPECT_EQ(Dump("KOR-2"), expected);
}

} // namespace
