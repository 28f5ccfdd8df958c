/*
 * Checks the text sections for categories and bins: their names, their member lists, and what the
 * model holds after reading them. In a member section a NEW line starts the list of one id and
 * CONT lines carry it on. The names come first in these texts, because members are accepted only
 * for a category or bin already known by name. Other tests fill the model directly and look at the
 * text written from it.
 */
#include "JR4TextHelpers.h"

#include <gtest/gtest.h>

using jr4test::ParseText;
using jr4test::SectionOf;
using jr4test::WriteText;

namespace
{
// Sources 3 and 4, each in a group of its own name.
const std::string kSources =
    "[GROUP_NAMES_TABLE]\n 0, \"A\", 7\n 1, \"B\", 7\n[GROUP_NAMES4_TABLE]\n 0, \"S\", 3\n"
    "[PHYS_SRC_TABLE]\n 3, \"A       \", \"S   \", 0, 0, OFF\n 4, \"B       \", \"S   \", 1, 0, OFF\n";

// Cuts off the heading lines before the first NEW line; the + 1 steps over the line break that was
// searched for. Without a NEW line, npos + 1 wraps to 0 and the whole section is returned.
std::string MemberLines(const std::string& section)
{
    return section.substr(section.find("\nNEW") + 1);
}
} // namespace

TEST(JR4CategorySections, MembersSplitIntoNewAndContLinesOfTen)
{
    struct Case
    {
        int members;
        std::string lines;
    };
    // The number after NEW is the category, followed by up to ten members. Twenty members fill two
    // lines exactly, and no empty CONT line follows.
    const std::vector<Case> cases = {
        {25, "NEW, 1, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9\nCONT, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19\n"
             "CONT, 20, 21, 22, 23, 24"},
        {20, "NEW, 1, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9\nCONT, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19"},
        {11, "NEW, 1, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9\nCONT, 10"},
        {1, "NEW, 1, 0"},
    };
    for (const Case& c : cases)
    {
        CJR4Editor model;
        for (int key = 0; key < c.members; ++key)
        {
            model.SourceCategoryMembers().AddMember(1, key);
        }
        EXPECT_EQ(MemberLines(SectionOf(WriteText(model), "[SRC_CATEGORY_EXTENSION]")), c.lines) << c.members;
    }
}

TEST(JR4CategorySections, MembersOfUnknownCategoriesAreDroppedAndClearTheDevice)
{
    CJR4Editor model;
    // The first CONT has no NEW before it and adds nothing, and category 9 is unknown. Category 1
    // then takes 3 and 77, although no source has key 77, and "CONT,,4" adds 4 past the empty
    // field. The last NEW line has no members and leaves the list as it is. Category 2 has no name
    // and is not kept.
    ParseText(model, kSources + "[CATEGORY_NAMES_TABLE]\n  1,  -1, \"NEWS\"\n  2,   5,\n"
                                "[SRC_CATEGORY_EXTENSION]\nCONT, 4\nNEW, 9, 4\nNEW, 1, 3, 77\nCONT,,4\nNEW, 1\n");
    const MembershipRecord* news = model.SourceCategoryMembers().Find(1);
    ASSERT_NE(news, nullptr);
    EXPECT_EQ(news->members, (std::vector<int>{3, 77, 4}));
    EXPECT_EQ(model.SourceCategoryMembers().Find(9), nullptr);
    EXPECT_EQ(model.Sources().GetDeviceByKey(3)->optionD, 1);
    EXPECT_EQ(model.Sources().GetDeviceByKey(3)->category, "NEWS");
    EXPECT_EQ(model.Sources().GetDeviceByKey(4)->category, "NEWS");
    EXPECT_EQ(model.Categories().Count(), 1);
}

TEST(JR4CategorySections, AMemberOfAnUnknownCategoryClearsTheDevicesCategory)
{
    CJR4Editor model;
    ParseText(model, kSources + "[CATEGORY_NAMES_TABLE]\n  1,  -1, \"NEWS\"\n"
                                "[SRC_CATEGORY_EXTENSION]\nNEW, 1, 3\nNEW, 8, 3\n");
    // The line for unknown category 8 clears the category on the device itself, but source 3 stays
    // in the member list of category 1.
    EXPECT_EQ(model.Sources().GetDeviceByKey(3)->optionD, -1);
    EXPECT_EQ(model.Sources().GetDeviceByKey(3)->category, "");
    EXPECT_EQ(model.SourceCategoryMembers().Find(1)->members, std::vector<int>{3});
}

TEST(JR4CategorySections, AFullCategoryTakesNoFurtherMember)
{
    std::string text = "[CATEGORY_NAMES_TABLE]\n 1, 1, \"ALL\"\n[DST_CATEGORY_EXTENSION]\nNEW, 1, 0\n";
    // Offers 3100 members in all, a number that must stay above kMaxMembers for the limit to be
    // reached. The last member kept shows that late ones are refused and early ones not pushed
    // out.
    for (int key = 1; key < 3100; ++key)
    {
        text += "CONT, " + std::to_string(key) + "\n";
    }
    CJR4Editor model;
    ParseText(model, text);
    const MembershipRecord* all = model.DestCategoryMembers().Find(1);
    ASSERT_NE(all, nullptr);
    EXPECT_EQ(all->Count(), MembershipRecord::kMaxMembers);
    EXPECT_EQ(all->members.back(), MembershipRecord::kMaxMembers - 1);
}

TEST(JR4CategorySections, AddCategoryFindsNamesAndKeepsTheTableSorted)
{
    CJR4Editor model;
    // With -1 the model assigns the number: SPORT gets 0, without its quotes and blanks, and NEWS
    // gets 1. A second SPORT is answered with 0 and its nines are ignored. Giving 1 overwrites
    // NEWS with ARCHIVE, so two records remain.
    CategoryName sport{-1, "\"SPORT\"  ", 2, 2};
    EXPECT_EQ(model.AddCategory(sport), 0);
    CategoryName news{-1, "NEWS", 1, -1};
    EXPECT_EQ(model.AddCategory(news), 1);
    CategoryName again{-1, "SPORT", 9, 9};
    EXPECT_EQ(model.AddCategory(again), 0);
    CategoryName replaced{1, "ARCHIVE", 4, 4};
    EXPECT_EQ(model.AddCategory(replaced), 1);
    ASSERT_EQ(model.Categories().Count(), 2);
    EXPECT_EQ(model.Categories().Records()[0].name, "ARCHIVE");
    CategoryName found;
    EXPECT_EQ(model.GetCategoryName(2, found), 1);
    EXPECT_EQ(found.name, "SPORT");
    EXPECT_EQ(model.FindCategoryByName("ARCHIVE", found), 1);
    EXPECT_EQ(found.sourceId, 4);
    EXPECT_EQ(model.GetCategoryName(7, found), 0);
}

TEST(JR4BinSections, NamesAndMembersOfKnownBinsOnly)
{
    CJR4Editor model;
    // Bin 6 has no name, so its member 3 is dropped. The CONT line after it belongs to that
    // dropped list and must not fall back to bin 4, which keeps just 1 and 2.
    ParseText(model, "[SRCBIN_NAMES_TABLE]\n  4, \"ZED\"\n  4, \"ALPHA\"\n  5,\n"
                     "[SRC_BIN_EXTENSION]\nNEW, 4, 1, 2\nNEW, 6, 3\nCONT, 4\n"
                     "[DSTBIN_NAMES_TABLE]\n  1, \"OUT\"\n[DST_BIN_EXTENSION]\nNEW, 2, 9\n");
    ASSERT_EQ(model.SourceBins().Count(), 2);
    BinSrcName bin;
    ASSERT_EQ(model.GetSrcBinName(4, bin), 1);
    EXPECT_EQ(bin.name, "ALPHA");
    EXPECT_EQ(bin.number, 2);
    EXPECT_EQ(model.SourceBinMembers().Records().size(), 1u);
    EXPECT_EQ(model.SourceBinMembers().Find(4)->members, (std::vector<int>{1, 2}));
    EXPECT_TRUE(model.DestBinMembers().Records().empty());
    EXPECT_EQ(model.GetDstBinName(1, bin), 1);
    EXPECT_EQ(model.GetDstBinName(2, bin), 0);
}

TEST(JR4BinSections, ElevenMembersGiveOneContLine)
{
    CJR4Editor model;
    for (int key = 0; key < 11; ++key)
    {
        // Members go in before the bin has a name, which the model allows; only reading from text
        // asks for a known bin.
        model.DestBinMembers().AddMember(3, key * 2);
    }
    // The 3 is what appears as the bin's id in the written table, not the -1.
    BinDestName bin{-1, "OUT", 3};
    model.AddDestBin(bin);
    EXPECT_EQ(SectionOf(WriteText(model), "[DSTBIN_NAMES_TABLE]"),
              "[DSTBIN_NAMES_TABLE]\n#Dst Bin ID  NAME  \n#----------  --------\n  3,    \"OUT\"");
    EXPECT_EQ(MemberLines(SectionOf(WriteText(model), "[DST_BIN_EXTENSION]")),
              "NEW, 3, 0, 2, 4, 6, 8, 10, 12, 14, 16, 18\nCONT, 20");
}
