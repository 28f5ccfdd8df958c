/*
 * ConvertControl turns a panel key's element, plus a few looked-up numbers, into the control entry
 * of the configuration interface. A table drives the ordinary functions, one row per case, with
 * the same element values throughout except function and device key. A second test takes the
 * inputs that the table holds constant and the functions that give a blank entry or none. Between
 * them the two tests cover the function numbers from -1 to 44.
 */
#include "CVarcConfigAPI.h"

#include <gtest/gtest.h>

namespace
{
// Element: device key 7, source base 40, status 9, extra A 3, extra B 4,
// attribute words 0x21 and 5; lookups: fourth 11, fifth 12, extra 13,
// lookup key as given.
struct Row
{
    // The first three fields are the input of a case, the rest the expected entry. p0 to p2 are
    // the first three parameters; the last two are 11 and 12 in all rows and are therefore checked
    // without a column.
    int function;
    int lookupKey;
    int deviceKey;
    int controlType;
    int base;
    int lookup;
    int status;
    int p0;
    int p1;
    int p2;
    int command;
    int attributes1;
    int attributes2;
};

// Functions listed twice show a choice made on a key. Function 21 with lookup key 2 puts device
// key 7 in the base and leaves p0 at -1; with lookup key 6 the base is -1 and the 7 moves to p0.
// Function 13 without a device gives lookup -1 and p0 1 instead of 7 and 0. Function 24 with
// device key 1 gives command 0, where the other rows repeat the function number. Functions 21 and
// 22 also add bit 0x10 to the first attribute word, and 41 and 43 replace status 9 with 2.
const Row kRows[] = {
    {2, 2, 7, 1, 0, 7, 9, 11, -1, -1, 2, 0x21, 5},      {3, 2, 7, 5, 0, 7, 9, -1, -1, -1, 3, 0x21, 5},
    {42, 2, 7, 5, 0, 7, 9, -1, -1, -1, 42, 0x21, 5},    {4, 2, 7, 6, 0, 7, 9, -1, -1, -1, 4, 0x21, 5},
    {5, 2, 7, 2, 10, 7, 9, -1, 5, 4, 5, 0x21, 5},       {6, 2, 7, 3, 11, 7, 9, -1, 5, 4, 6, 0x21, 5},
    {7, 2, 7, 4, 40, 7, 9, -1, -1, -1, 7, 0x21, 5},     {8, 2, 7, 2, 40, 0, 9, -1, -1, -1, 8, 0x21, 5},
    {10, 2, 7, 3, 40, 0, 9, -1, -1, -1, 10, 0x21, 5},   {12, 2, 7, 7, 0, 2, 9, -1, -1, -1, 12, 0x21, 5},
    {13, 2, 7, 8, 0, 7, 9, 0, -1, -1, 13, 0x21, 5},     {13, 2, -1, 8, 0, -1, 9, 1, -1, -1, 13, 0x21, 5},
    {14, 4, 7, 1, 0, 4, 9, 3, -1, -1, 14, 0x21, 5},     {14, 2, 7, 1, 0, 2, 9, -1, -1, -1, 14, 0x21, 5},
    {15, 2, 7, 10, 40, -1, 9, -1, -1, -1, 15, 0x21, 5}, {16, 2, 7, 9, 40, -1, 9, -1, -1, -1, 16, 0x21, 5},
    {17, 2, 7, 9, -1, 7, 9, -1, -1, -1, 17, 0x21, 5},   {18, 2, 7, 10, 0, 7, 9, -1, -1, -1, 18, 0x21, 5},
    {20, 2, 7, 10, 0, 7, 9, -1, -1, -1, 20, 0x21, 5},   {19, 2, 7, 9, 0, 7, 9, -1, -1, -1, 19, 0x21, 5},
    {21, 2, 7, 2, 7, 2, 9, -1, -1, -1, 21, 0x31, 5},    {21, 6, 7, 2, -1, 6, 9, 7, -1, -1, 21, 0x31, 5},
    {22, 5, 7, 3, 7, 5, 9, -1, -1, -1, 22, 0x31, 5},    {22, 7, 7, 3, -1, 7, 9, 7, -1, -1, 22, 0x31, 5},
    {23, 2, 7, 5, 0, 2, 9, -1, -1, -1, 23, 0x21, 5},    {24, 2, 7, 5, 0, 7, 9, -1, -1, -1, 24, 0x21, 5},
    {24, 2, 1, 5, 0, 1, 9, -1, -1, -1, 0, 0x21, 5},     {26, 2, 7, 1, 0, 0, 9, 11, -1, 4, 26, 0x21, 5},
    {27, 2, 7, 1, 0, 2, 9, -1, -1, -1, 27, 0x21, 5},    {29, 2, 7, 1, 0, 2, 9, -1, -1, -1, 29, 0x21, 5},
    {30, 2, 7, 1, 0, 2, 9, -1, -1, -1, 30, 0x21, 5},    {32, 2, 7, 1, 40, 7, 9, -1, -1, -1, 32, 0x21, 5},
    {33, 2, 7, 3, 40, 7, 9, 13, -1, 4, 33, 0x21, 5},    {34, 2, 7, 6, 0, 0, 9, -1, -1, -1, 34, 0x21, 5},
    {35, 2, 7, 1, -1, 7, 9, -1, -1, -1, 35, 0x21, 5},   {36, 2, 7, 1, -1, 2, 9, 7, -1, -1, 36, 0x21, 5},
    {39, 2, 7, 6, -1, 7, 9, -1, -1, -1, 39, 0x21, 5},   {40, 2, 7, 3, -1, 7, 9, -1, -1, 4, 40, 0x21, 5},
    {41, 2, 7, 1, 0, 7, 2, 11, -1, -1, 41, 0x21, 5},    {43, 2, 7, 1, 0, 7, 2, 11, -1, -1, 43, 0x21, 5},
};

// The values differ from one another so that a field copied from the wrong place shows up in the
// row comparison.
ControlElement Element(int function, int deviceKey)
{
    ControlElement element;
    element.controlIndex = 6;
    element.sourceBase = 40;
    element.deviceKey = deviceKey;
    element.functionType = function;
    element.status = 9;
    element.extraA = 3;
    element.extraB = 4;
    element.attributes1 = 0x21;
    element.attributes2 = 5;
    element.texts = {"A", "B", "C"};
    return element;
}
} // namespace

TEST(CVarcConfigAPI, ConvertControlRowByRow)
{
    for (const Row& row : kRows)
    {
        const CVarcConfigAPI::ControlEntry entry = CVarcConfigAPI::ConvertControl(
            Element(row.function, row.deviceKey), CVarcConfigAPI::ControlLookups{11, 12, 13, row.lookupKey});
        // The trace names the row in a failure message; the function alone would not do, as
        // several functions have two rows.
        SCOPED_TRACE("function " + std::to_string(row.function) + " lookup " + std::to_string(row.lookupKey));
        ASSERT_TRUE(entry.set);
        EXPECT_EQ(entry.LbuttonIndex, 6);
        EXPECT_EQ(entry.controlType, row.controlType);
        EXPECT_EQ(entry.dataSourceBase, row.base);
        EXPECT_EQ(entry.dataSourceLookupKey, row.lookup);
        EXPECT_EQ(entry.functionCommand, row.command);
        EXPECT_EQ(entry.functionStatus, row.status);
        EXPECT_EQ(entry.params, (std::array<int, 5>{row.p0, row.p1, row.p2, 11, 12}));
        EXPECT_EQ(entry.attributes1, row.attributes1);
        EXPECT_EQ(entry.attributes2, row.attributes2);
        EXPECT_EQ(entry.texts[2], "C");
    }
}

TEST(CVarcConfigAPI, SpecialConversions)
{
    ControlElement salvoDestination = Element(6, 7);
    // A zero second attribute word comes out as -1, both as the parameter and as the attribute;
    // with 5 the table expects 5 in both.
    salvoDestination.attributes2 = 0;
    const auto destination = CVarcConfigAPI::ConvertControl(salvoDestination, {});
    EXPECT_EQ(destination.params[1], -1);
    EXPECT_EQ(destination.attributes2, -1);

    ControlElement pair = Element(33, 7);
    // Status 37 sets the second parameter to 1 for function 33; the table's row with status 9
    // leaves it at -1.
    pair.status = 37;
    EXPECT_EQ(CVarcConfigAPI::ConvertControl(pair, {}).params[1], 1);

    // Functions 0 and 1 still give an entry that is set, but an empty one: the lookups 11 and 12
    // and the element's texts are dropped.
    for (int blank : {0, 1})
    {
        const auto entry = CVarcConfigAPI::ConvertControl(Element(blank, 7), {11, 12, 13, 2});
        EXPECT_TRUE(entry.set);
        EXPECT_EQ(entry.controlType, 1);
        EXPECT_EQ(entry.functionCommand, 0);
        EXPECT_EQ(entry.params, (std::array<int, 5>{-1, -1, -1, -1, -1}));
        EXPECT_EQ(entry.texts[0], "");
    }
    // These functions give no entry at all, so a caller has to look at the set flag before using
    // the other fields.
    for (int none : {9, 11, 25, 28, 31, 37, 38, 44, -1})
        EXPECT_FALSE(CVarcConfigAPI::ConvertControl(Element(none, 7), {}).set) << none;
}
