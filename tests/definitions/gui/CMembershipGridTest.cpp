/*
 * Checks how stored bin and category memberships turn into marks in a grid and back into records.
 * The fixture puts devices and bins into the model, Fill lays devices out as rows and bins as
 * columns, and SaveMembership rebuilds the records from the marks. Fill comes first because rows,
 * columns and marks all depend on it.
 */
#include "CGridCtrl.h"
#include "CMembershipGrid.h"
#include "DefinitionModel.h"

#include <gtest/gtest.h>

namespace
{

class MembershipGridTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Leading blanks are part of the name and decide the sort: VTR has five and the CAM names
        // three, so the rows become VTR, CAM 1, CAM 2 although CAM 2 is added first.
        DefinitionModel::AddDevice(model.Sources(), 20, "   CAM 2");
        DefinitionModel::AddDevice(model.Sources(), 10, "   CAM 1");
        DefinitionModel::AddDevice(model.Sources(), 30, "     VTR");
        AddBin("NEWS", 301);
        AddBin("SPORT", 302);
        AddBin("EMPTY", 303);
        model.SourceBinMembers().AppendRecord(301, {20, 10});
        model.SourceBinMembers().AppendRecord(302, {30, 99});
    }

    void AddBin(const std::string& name, int id)
    {
        BinSrcName bin{-1, name, id};
        model.AddSourceBin(bin);
    }

    void Fill() { marks.Fill(MembershipSide::For(model, MembershipSide::kSourceBins), "Source  \nDevice  ", true); }

    int RowOf(const std::string& name) const
    {
        // Row 0 is the heading, so the search starts at 1; -1 means no row has the name.
        for (int row = 1; row < grid.GetRowCount(); ++row)
            if (grid.GetItemText(row, 0) == name)
                return row;
        return -1;
    }

    CJR4Editor model;
    // Must stay above marks: members are constructed in declaration order, and marks takes the
    // grid.
    CGridCtrl grid;
    CMembershipGrid marks{grid};
};

} // namespace

// Columns in table order: EMPTY, NEWS, SPORT.
TEST_F(MembershipGridTest, FillShowsStoredMembersAndSkipsUnknownKeys)
{
    Fill();
    EXPECT_EQ(grid.GetRowCount(), 4);
    // Three bins and the name column need only 4 columns, but the grid has 256; with 303 bins it
    // grows to 304.
    EXPECT_EQ(grid.GetColumnCount(), 256);
    EXPECT_EQ(grid.GetItemText(0, 2), "NEWS");
    EXPECT_EQ(grid.GetItemText(1, 0), "     VTR") << "rows sorted by their right-aligned names";
    EXPECT_TRUE(marks.IsOn(RowOf("   CAM 1"), 2));
    EXPECT_TRUE(marks.IsOn(RowOf("   CAM 2"), 2));
    EXPECT_TRUE(marks.IsOn(RowOf("     VTR"), 3));
    EXPECT_FALSE(marks.IsOn(RowOf("     VTR"), 1));
    EXPECT_EQ(grid.GetItemText(RowOf("     VTR"), 3), std::to_string(RowOf("     VTR")));
}

TEST_F(MembershipGridTest, SaveWritesOneRecordPerBinWithMembersInRowOrder)
{
    Fill();
    marks.ClearMarks();
    // Row 3 is marked before rows 1 and 2, so the expected 30, 10, 20 shows that row order counts,
    // not the order of marking.
    grid.SetSelectedRange(3, 1, 3, 1);
    grid.SetFocusCell(3, 1);
    marks.OnEnter();
    grid.SetSelectedRange(1, 1, 2, 1);
    marks.OnEnter();
    marks.SaveMembership();
    const auto& records = model.SourceBinMembers().Records();
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records.front().id, 303);
    EXPECT_EQ(records.front().members, (std::vector<int>{30, 10, 20})) << "VTR sorts before CAM 1";
}

TEST_F(MembershipGridTest, WithoutAControllerTheGridIsEmpty)
{
    marks.Fill(MembershipSide::For(model, MembershipSide::kSourceBins), "", false);
    EXPECT_EQ(grid.GetRowCount(), 0);
    EXPECT_EQ(grid.GetColumnCount(), 0);
}

TEST_F(MembershipGridTest, ThreeHundredBinsKeepEveryMembership)
{
    for (int bin = 0; bin < 300; ++bin)
    {
        AddBin("B" + std::to_string(1000 + bin), 1000 + bin);
        model.SourceBinMembers().AppendRecord(1000 + bin, {10});
    }
    Fill();
    EXPECT_EQ(grid.GetColumnCount(), 304);
    marks.SaveMembership();
    // EMPTY has no members and gets no record: NEWS, SPORT and the 300 new bins make 302.
    EXPECT_EQ(model.SourceBinMembers().Records().size(), 302u);
    EXPECT_NE(model.SourceBinMembers().Find(1299), nullptr);
}

TEST_F(MembershipGridTest, CategoriesUseTheIdOfTheirSide)
{
    CategoryName category{-1, "MAIN", 100, 101};
    model.AddCategory(category);
    // The category has id 100 as source and 101 as destination, so this side must look up 101.
    model.DestCategoryMembers().AppendRecord(101, {7});
    DefinitionModel::AddDevice(model.Destinations(), 7, "     MON");
    marks.Fill(MembershipSide::For(model, MembershipSide::kDestCategories), "", true);
    EXPECT_TRUE(marks.IsOn(1, 1));
    marks.ClearMarks();
    marks.SaveMembership();
    EXPECT_TRUE(model.DestCategoryMembers().Records().empty());
}
