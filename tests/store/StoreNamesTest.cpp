/*
 * Checks the naming rules of the store: the translation between device models and plugin names,
 * and the keys made from device names. The tables are tested in both directions, first as a round
 * trip over a list of models and then with single names that must or must not match. A name that
 * is not found gives an empty string, not an error. The key tests walk through the lengths around
 * the padding limit.
 */
#include "CVarcDoc.h"
#include "CVarcEditor.h"

#include <gtest/gtest.h>

namespace
{

// Models that survive the round trip. "JR4-TOV3" and "PRE-DEFINED" cannot be listed: they also
// give "jr4", which leads back to "JR4-REV-02".
const char* const kModels[] = {"KOR-32",     "KOR-2",    "KOR-64/8", "KOR-XY/16", "KOR-SD16", "KOR-SX/16", "KOR-MX/16",
                               "DYM-1602",   "DYM-260",  "DYM-1610", "DYM-1600",  "DYMD",     "BE-4",      "DYM-1910",
                               "DYM-40",     "DYM-1605", "DYM-30",   "DYM-16160", "ZEB-XY",   "ZEB-MX",    "ZEB-SX",
                               "JR4-REV-02", "ZEB-64",   "ZEB-48",   "ZEB-32",    "ZEB-UMD",  "ZEB-QJ32",  "ZEB-QJ80",
                               "ZEB-QJ16",   "ZEB-72",   "ZEB-72-2", "ZEB-2",     "ZEB-36",   "ZEB-36-2",  "ZEB-128",
                               "ZEB-192",    "ZEBMMA",   "ZEBMMB",   "ZEB-GPIO",  "ZEBDTA",   "ZEBDTB",    "ZEB-1"};

} // namespace

TEST(StoreNames, ModelAndPluginTablesAreInverse)
{
    for (const char* model : kModels)
    {
        std::string type = CVarcEditor::ModelToPluginName(model);
        EXPECT_FALSE(type.empty()) << model;
        EXPECT_EQ(CVarcDoc::PluginToModelName(type), model) << type;
    }
}

TEST(StoreNames, ModelToPluginNameSpotChecksAndMisses)
{
    EXPECT_EQ(CVarcEditor::ModelToPluginName("BE-4"), "dym4");
    EXPECT_EQ(CVarcEditor::ModelToPluginName("ZEB-72-2"), "zeb72_2");
    EXPECT_EQ(CVarcEditor::ModelToPluginName("JR4-TOV3"), "jr4");
    EXPECT_EQ(CVarcEditor::ModelToPluginName("PRE-DEFINED"), "jr4");
    // The match is exact: lower case or a trailing blank is enough to miss.
    EXPECT_EQ(CVarcEditor::ModelToPluginName("kor-32"), "");
    EXPECT_EQ(CVarcEditor::ModelToPluginName("KOR-32 "), "");
    EXPECT_EQ(CVarcEditor::ModelToPluginName(""), "");
}

TEST(StoreNames, PluginToModelNameMisses)
{
    EXPECT_EQ(CVarcDoc::PluginToModelName("zeb64"), "ZEB-64");
    EXPECT_EQ(CVarcDoc::PluginToModelName("ZEB64"), "");
    EXPECT_EQ(CVarcDoc::PluginToModelName("jr4"), "JR4-REV-02");
    // These resemble plugin names, some differing from one just in case or prefix, and must not be
    // taken for devices.
    for (const char* notADevice :
         {"rostedit", "logicalSourceDevices", "CROSSPOINTLISTEditor", "ZEBQJLayoutEditor", "zebQJ32", "CDym1605", ""})
        EXPECT_EQ(CVarcDoc::PluginToModelName(notADevice), "") << notADevice;
}

TEST(StoreNames, MakeStoreKey)
{
    struct Case
    {
        std::string name;
        std::string key;
    };
    // Names under 15 characters are filled with underscores to 15 and then get the "$": "ABC"
    // gains 12 underscores, 16 characters in all. At 16 characters the "$" takes the place of the
    // last one, so "P" is lost and the key equals that of the 15-character name. From 17 on
    // nothing is cut and the "$" is appended.
    const Case cases[] = {
        {"", "_______________$"},
        {"ABC", "ABC____________$"},
        {"ABCDEFGHIJKLMN", "ABCDEFGHIJKLMN_$"},
        {"ABCDEFGHIJKLMNO", "ABCDEFGHIJKLMNO$"},
        {"ABCDEFGHIJKLMNOP", "ABCDEFGHIJKLMNO$"},
        {"ABCDEFGHIJKLMNOPQ", "ABCDEFGHIJKLMNOPQ$"},
        {"ABCDEFGHIJKLMNOPQRST", "ABCDEFGHIJKLMNOPQRST$"},
    };
    for (const Case& c : cases)
    {
        // MakeStoreKey changes its argument, so it works on a copy.
        std::string key = c.name;
        CVarcEditor::MakeStoreKey(key);
        EXPECT_EQ(key, c.key) << c.name;
        EXPECT_TRUE(CVarcEditor::IsStoreKey(key));
    }
}

TEST(StoreNames, IsStoreKey)
{
    // The last character decides: a lone "$" is a key, while a "$" inside the name does not count.
    EXPECT_FALSE(CVarcEditor::IsStoreKey(""));
    EXPECT_TRUE(CVarcEditor::IsStoreKey("$"));
    EXPECT_FALSE(CVarcEditor::IsStoreKey("AB$C"));
    EXPECT_FALSE(CVarcEditor::IsStoreKey("PANEL1"));
}
