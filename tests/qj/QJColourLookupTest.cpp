/*
 * Checks how QJColourLookup finds colours by name or index and which item each colour picker
 * should select. The lookup works on a list of definitions, while Selections takes the pickers
 * with one wanted index for each and returns item positions.
 */
#include "QJColourLookup.h"

#include <gtest/gtest.h>

namespace
{

using Picker = QJColourLookup::Picker;

// PB_RED2 occurs twice with different indexes, which shows that a search by name stops at the
// first, and <Default> carries -1 as its own index.
const std::vector<CFxnAccess::ColorDefinition> kColours = {
    {"<Default>", "", -1, 0xC0C0C0}, {"PB_RED2", "", 2, 0x0000FF}, {"PB_GRN2", "", 4, 0x00FF00},
    {"PB_BLU2", "", 6, 0xFF0000},    {"PB_RED2", "", 9, 0x000055},
};

// The items as the sheet fills its pickers: every definition by name with
// its colour value.
Picker AllColours()
{
    Picker items;
    for (const CFxnAccess::ColorDefinition& colour : kColours)
        items.push_back({colour.name, colour.value});
    return items;
}

TEST(QJColourLookup, NamesAndIndexesFindTheFirstDefinitionAndMissOnesWithMinusOne)
{
    const QJColourLookup lookup(kColours);
    struct Case
    {
        std::string name;
        int index;
        int value;
    };
    // Names must match exactly, in case and blanks. An index of -1 is ambiguous, being both a miss
    // and <Default>; the value tells them apart, 0xC0C0C0 against -1.
    const Case cases[] = {
        {"PB_GRN2", 4, 0x00FF00}, {"PB_RED2", 2, 0x0000FF}, {"<Default>", -1, 0xC0C0C0},
        {"PB_GRN2 ", -1, -1},     {"pb_grn2", -1, -1},      {"", -1, -1},
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(lookup.FindColorIndex(c.name), c.index) << c.name;
        EXPECT_EQ(lookup.FindColorValue(c.name), c.value) << c.name;
    }
    EXPECT_EQ(lookup.LookupColorValue(6), 0xFF0000);
    // The second PB_RED2 is out of reach by name but is found by its index.
    EXPECT_EQ(lookup.LookupColorValue(9), 0x000055);
    EXPECT_EQ(lookup.LookupColorValue(27), -1);
    EXPECT_EQ(QJColourLookup({}).FindColorValue("PB_GRN2"), -1);
}

TEST(QJColourLookup, EachPickerSelectsItsIndexsColourAndMinusOneTheDefaultItem)
{
    const QJColourLookup lookup(kColours);
    // Index 4 is PB_GRN2 at position 2, -1 is <Default> at 0, and 6 is PB_BLU2 at 3.
    EXPECT_EQ(lookup.Selections({AllColours(), AllColours(), AllColours()}, {4, -1, 6}), (std::vector<int>{2, 0, 3}));
    EXPECT_EQ(lookup.Selections({AllColours(), AllColours()}, {27, 2}), (std::vector<int>{0, 1}))
        << "an index without a definition shows as the default";
}

TEST(QJColourLookup, WithoutADefaultDefinitionMinusOneStillSelectsAnItemNamedDefault)
{
    const std::vector<CFxnAccess::ColorDefinition> colours(kColours.begin() + 1, kColours.end());
    const Picker picker = {{"PB_RED2", 0x0000FF}, {"<Default>", 0x123456}};
    // The item's value 0x123456 matches no definition, so only its name can have led to position
    // 1.
    EXPECT_EQ(QJColourLookup(colours).Selections({picker}, {-1}), (std::vector<int>{1}));
}

TEST(QJColourLookup, OnlyTheFirstPickersPositionsAreWalked)
{
    const QJColourLookup lookup(kColours);
    const Picker shortList = {{"PB_RED2", 0x0000FF}};
    // The first picker has one item, so only position 0 is tried; blue is at 3 in the second
    // picker and comes back as -1.
    EXPECT_EQ(lookup.Selections({shortList, AllColours()}, {2, 6}), (std::vector<int>{0, -1}))
        << "the second picker's blue lies beyond the first picker's items";
    EXPECT_EQ(lookup.Selections({AllColours(), shortList}, {6, 2}), (std::vector<int>{3, 0}));
}

} // namespace
