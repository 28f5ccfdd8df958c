/*
 * Checks how a panel function definition is read from text lines and how it is stored in an
 * archive. ParseDefinitionLine handles a whole KEY=value line and ParseKeyValue a key and value
 * already split; both fill the same fields. A definition gathers its fields over several lines, so
 * what one line sets is still there for the next.
 */
#include "CArchive.h"
#include "CPanelQJ32Fxn.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

TEST(CPanelQJ32Fxn, DefinitionLines)
{
    CPanelQJ32Fxn definition;
    // The quotes and the spaces after them are not part of the name. The result is 1 for a known
    // key and 0 for anything else.
    EXPECT_EQ(definition.ParseDefinitionLine("FUNCTIONNAME=\"Source Key\"  "), 1);
    EXPECT_EQ(definition.name, "Source Key");
    EXPECT_EQ(definition.ParseDefinitionLine("STATUSIDARRAY=3,4,7"), 1);
    EXPECT_EQ(definition.ParseDefinitionLine("STATUSIDARRAYSIZE=2"), 1);
    EXPECT_EQ(definition.GetStatusIds(), (std::vector<int>{3, 4, 7}));
    // The size is kept as written, although three ids were read; neither value corrects the other.
    EXPECT_EQ(definition.statusIdArraySize, 2);
    EXPECT_EQ(definition.ParseDefinitionLine("STATUSIDARRAY=9"), 1);
    EXPECT_EQ(definition.GetStatusIds(), (std::vector<int>{3, 4, 7, 9})) << "a second list adds to the first";
    // Keys are matched with their case, so the lower-case form counts as unknown.
    EXPECT_EQ(definition.ParseDefinitionLine("functionid=4"), 0);
    EXPECT_EQ(definition.ParseDefinitionLine("UNKNOWNKEY=4"), 0);
    EXPECT_EQ(definition.ParseDefinitionLine("no key here"), 0);
    // The key is known, so the line is accepted, and a value with no leading number becomes 0.
    EXPECT_EQ(definition.ParseDefinitionLine("FUNCTIONID=x4"), 1);
    EXPECT_EQ(definition.FunctionId(), 0);
    EXPECT_EQ(CPanelQJ32Fxn::HeaderText(), "QJ32Panel Function Definitions\n\n[FUNCTION_DEF]\n");
}

TEST(CPanelQJ32Fxn, AStatusListTakesTheLeadingNumberOfEveryItem)
{
    // An empty item counts as 0, but nothing is added after a final comma, so "12," gives one id.
    // The last case has a zero byte inside the item "8", and its length of 6 is given because the
    // text would otherwise end there. The list must go on to 10.
    const struct
    {
        std::string value;
        std::vector<int> ids;
    } cases[] = {
        {"", {}},
        {",", {0}},
        {"12,", {12}},
        {"12,,x,-3", {12, 0, 0, -3}},
        {" 5 , 6x,\t7", {5, 6, 7}},
        {std::string("8\0"
                     "9,10",
                     6),
         {8, 10}},
    };
    for (const auto& entry : cases)
    {
        CPanelQJ32Fxn definition;
        ASSERT_TRUE(definition.ParseKeyValue("STATUSIDARRAY", entry.value, 0));
        EXPECT_EQ(definition.GetStatusIds(), entry.ids) << "\"" << entry.value << "\"";
    }
}

TEST(CPanelQJ32Fxn, StoredFieldsRoundTrip)
{
    CPanelQJ32Fxn definition;
    for (const char* line : {"FUNCTIONID=21", "FUNCTIONNAME=Select", "SUBFUNCTIONID=3", "DEFAULTSTATUSID=37",
                             "STATUSIDARRAY=37,38", "VISIBLE=1", "VISIBLE_NAV=1", "TOOLTIP=Pick", "GROUPID=6"})
        ASSERT_EQ(definition.ParseDefinitionLine(line), 1) << line;
    CArchive store;
    definition.Serialize(store);
    CArchive load(store.Bytes());
    CPanelQJ32Fxn read;
    read.Serialize(load);
    // The reader must use up everything the writer stored, or definitions that follow in the same
    // archive would be misread.
    EXPECT_TRUE(load.IsAtEnd());
    EXPECT_EQ(read.name, "Select");
    EXPECT_EQ(read.FunctionId(), 21);
    EXPECT_EQ(read.subfunctionId, 3);
    EXPECT_EQ(read.defaultStatusId, 37);
    EXPECT_EQ(read.GetStatusIds(), (std::vector<int>{37, 38}));
    EXPECT_EQ(read.visible, 1);
    EXPECT_EQ(read.tooltip, "Pick");
    // The line VISIBLE_NAV=1 was accepted above, but the archive does not carry it, so the reader
    // keeps its starting value. The group id is treated the same way.
    EXPECT_EQ(read.visibleNav, 0) << "not stored";
    EXPECT_EQ(read.groupId, CPanelQJ32Fxn().groupId) << "not stored";
}
