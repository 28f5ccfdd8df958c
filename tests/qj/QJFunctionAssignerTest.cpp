/*
 * Checks how an assigner turns a function code into the contents of a key and the texts of its
 * row. The fixture loads one panel and gives two devices a group; its helper builds a new assigner
 * for each assignment, so state passes between calls only through the key, the model, the
 * installation and the definitions. Tables drive the cases for new keys, for refused functions and
 * for keys that already hold something. The definitions start empty, and tests that depend on
 * function names or default statuses parse their own before assigning.
 */
#include "QJFunctionAssigner.h"

#include "CFxnAccess.h"
#include "QJKeyAssigner.h"
#include "QJPanelFixture.h"

namespace
{

constexpr int kStoredOnly = 0xBEEF;
// The assigner gets this index with its other inputs. The row for 36/2 expects it back as the
// key's value, while 36/4 expects -1.
constexpr int kPartitionIndex = 2;

// The type goes into the upper 16 bits and the sub-value into the lower 16, so Code(2, 2100) gives
// 0x20834. A low outside 0 to 0xFFFF would overwrite the type bits.
uint32_t Code(int type, int low)
{
    return static_cast<uint32_t>(type) << 16 | static_cast<uint32_t>(low);
}

class QJFunctionAssignerTest : public QJPanelFixture
{
protected:
    // The order matters: the panel has to exist before it is loaded, and a failed load is a fatal
    // assertion, so no test body runs without the panel.
    void SetUp() override
    {
        QJPanelFixture::SetUp();
        CreateFixturePanel();
        AddDevice(installation.Sources(), 9, "CAM9", "C9", {0});
        // The lookup result is used at once, so CAM9 has to be added before this line. The group
        // number 5 lets the group tests tell a found group from the -1 of an unknown device.
        installation.Sources().GetDeviceByName("CAM9")->group = 5;
        installation.Destinations().GetDeviceByName("MON3")->group = 5;
        Attach(model);
        ASSERT_EQ(model.LoadPanel("QJFIX", kStoredOnly), 1);
    }
    // Gives the row texts, or no value when the function is refused, so callers have to check
    // before they read the result. Leaving the name out passes an empty one.
    std::optional<QJKeyRowTexts> Assign(CCfgControls& key, int type, int low, const std::string& name = "")
    {
        const QJFunctionAssigner assigner({model, &installation, nullptr, kPartitionIndex, &definitions});
        return assigner.Assign(key, name, Code(type, low));
    }

    CCfgQJ32Editor model;
    CFxnAccess definitions;
};

// Type and low form the code, control and entry are the expected row texts, value is what
// deviceKey gets and label what word4 gets. A text may count from one where the value counts from
// zero: 12/15 shows Slot 16 but stores 15.
struct FunctionCase
{
    int type;
    int low;
    const char* name;
    const char* control;
    const char* entry;
    // This can be low itself, as for 2/2100, or the type number, as for 21/2, which stores 21; -1
    // means that the key gets no value.
    int value;
    int label;
};

// What a function dropped on an unassigned key writes into it and its row.
constexpr FunctionCase kFunctions[] = {
    {0, 0, "x", "", "", -1, -1},
    {2, 2100, "MAIN", "Display A Menu", "MAIN", 2100, -1},
    {43, 6000, "MAIN", "Display A Menu(Home 1st)", "", -1, -1},
    {42, 3, "", "Levels Router Direct", "[Level 4]", 3, -1},
    {3, 16, "", "Levels Router Preset", "", 16, -1},
    {4, 5, "", "Nav Functions", "Take", 5, -1},
    {4, 6, "", "Nav Functions", "", 6, -1},
    {5, 0, "", "Fixed Router Source", "", -1, QJKeyAssigner::kSourceLabel},
    {6, 0, "", "Fixed Router Destination", "", -1, QJKeyAssigner::kDestinationLabel},
    {7, 0, "", "Fixed Preset Destination", "", -1, -1},
    {8, 0xFFFF, "Source List", "Source List", "", -1, -1},
    {10, 0xFFFF, "Destination List", "Destination List", "", -1, -1},
    {12, 15, "", "Audio Shuffle Slot", "Slot 16", 15, -1},
    {13, 999, "", "Audio Shuffle Source", "Ins to Outs", -1, -1},
    {13, 16, "", "Audio Shuffle Source", "Source Silence", 16, -1},
    {14, 8, "", "Maint", "Network Configuration", 8, -1},
    {14, 4, "", "System Status", "Panel Name (Part 1)", 4, -1},
    {21, 2, "", "Source  By Categories Menu", "Source Category", 21, -1},
    {21, 6, "", "Source As Direct Group ", "", -1, -1},
    {22, 3, "", "Dest By Tree Menu", "Dest By Tree Menu", 22, -1},
    {22, 5, "", "Dest As Preset Category", "", -1, -1},
    {23, 1, "", "Audio Shuffle Select Level", "[Level 2]", 1, -1},
    {24, 1, "", "Dest. Active Status", "Status Only", 1, -1},
    {24, 3, "CUSTOM", "Dest. Active Status", "CUSTOM", 3, -1},
    {26, 0, "", "Simple Label", "", -1, -1},
    {27, 6, "", "Ganged Take Control", "Ganged TOGGLE", 6, -1},
    {29, 4, "", "Dest. Lock Control ", "Lock/Clear Toggle", 4, -1},
    {30, 1, "", "Maint.", "Button Colors", 1, -1},
    {33, 0, "", "Src/Dest Combo", "", -1, QJKeyAssigner::kDestinationLabel},
    {34, 0, "", "Lock Panel", "Lock Panel", -1, -1},
    {35, 0, "", "System Salvo", "", -1, -1},
    {36, 2, "", "Embedded Nav Controls", "Menu Page Back", kPartitionIndex, -1},
    {36, 4, "", "Embedded Nav Controls", "Issue Take", -1, -1},
    {39, 0, "", "Destination Misc.", "Previous Source", 0, -1},
};

TEST_F(QJFunctionAssignerTest, FunctionsWriteTheirTextsValuesAndLabelSources)
{
    for (const FunctionCase& row : kFunctions)
    {
        // A new key for each row keeps an earlier assignment from leaving a device or label that
        // the next function would take over.
        CCfgControls key;
        const std::optional<QJKeyRowTexts> texts = Assign(key, row.type, row.low, row.name);
        ASSERT_TRUE(texts.has_value()) << row.type << "/" << row.low;
        EXPECT_EQ(texts->control, row.control) << row.type << "/" << row.low;
        EXPECT_EQ(texts->entry, row.entry) << row.type << "/" << row.low;
        EXPECT_EQ(key.function, row.type);
        EXPECT_EQ(key.attributes.word3, row.type);
        // A low above the limit counts as no sub-value and is stored as -1. Otherwise it is stored
        // unchanged, whatever deviceKey gets.
        EXPECT_EQ(key.lookupKey, row.low > QJFunctionAssigner::kNoValueAbove ? -1 : row.low);
        EXPECT_EQ(key.deviceKey, row.value) << row.type << "/" << row.low;
        // The entry text is also the stored device name, so a text such as [Level 4] ends up in
        // the key itself.
        EXPECT_EQ(key.deviceName, row.entry);
        EXPECT_EQ(key.word4, row.label) << row.type << "/" << row.low;
    }
}

// The key stays as it was, and the refusal says why by the name the user
// chose the function by, or else by its definition's name.
TEST_F(QJFunctionAssignerTest, FunctionsWithoutAFormLeaveTheKeyAloneAndSayWhy)
{
    const std::string madeByPanel = "\" cannot be put on a key: the panel makes keys of this function itself while "
                                    "it runs.";
    const std::string noSettings = "\" cannot be put on a key: this editor has no settings for this function.";
    // A name given by the caller wins over the definition's name. With neither, the quotes stay
    // empty: the message for type 44 begins with two quotation marks.
    const struct
    {
        int type;
        int low;
        const char* name;
        std::string refusal;
    } refused[] = {
        {21, 5, "Source Category Preset", "\"Source Category Preset" + noSettings},
        {21, 0, "", "\"Source Select Menu" + noSettings},
        {22, 8, "x", "\"x" + noSettings},
        {9, 0xFFFF, "", "\"Source List Select" + madeByPanel},
        {17, 0xFFFF, "", "\"Source Group" + madeByPanel},
        {31, 0xFFFF, "Load Region", "\"Load Region" + noSettings},
        {44, 1, "", "\"" + noSettings},
    };
    definitions.SetMode(1);
    // The definitions have sub-value -1, yet the 21/0 row expects the name Source Select Menu, so
    // a definition for the whole type has to serve a specific sub-value too.
    definitions.Parse("[FUNCTION_DEF]\nFUNCTIONID=9\nFUNCTIONNAME=Source List Select\nSUBFUNCTIONID=-1\n"
                      "[FUNCTION_DEF]\nFUNCTIONID=17\nFUNCTIONNAME=Source Group\nSUBFUNCTIONID=-1\n"
                      "[FUNCTION_DEF]\nFUNCTIONID=21\nFUNCTIONNAME=Source Select Menu\nSUBFUNCTIONID=-1\n");
    const QJFunctionAssigner assigner({model, &installation, nullptr, kPartitionIndex, &definitions});
    for (const auto& row : refused)
    {
        // The key is filled beforehand so that a write by a refused assignment shows up.
        CCfgControls key;
        key.function = 5;
        key.deviceName = "CAM1";
        EXPECT_FALSE(Assign(key, row.type, row.low).has_value()) << row.type << "/" << row.low;
        EXPECT_EQ(key.function, 5);
        EXPECT_EQ(key.deviceName, "CAM1");
        EXPECT_EQ(assigner.Refusal(Code(row.type, row.low), row.name), row.refusal);
    }
}

// The function trees offer what CanPlace allows: exactly what a key takes.
TEST_F(QJFunctionAssignerTest, CanPlaceAllowsExactlyWhatAKeyTakes)
{
    // Comparing the two answers would also succeed if both refused everything, so the accepted
    // codes are counted as well. The loops try 100 types with 10 sub-values, 1000 codes in all.
    int placeable = 0;
    for (int type = 0; type < 100; ++type)
        for (const int low : {0xFFFF, 0, 1, 4, 5, 6, 7, 8, 17, 25})
        {
            CCfgControls key;
            const bool taken = Assign(key, type, low).has_value();
            EXPECT_EQ(QJFunctionAssigner::CanPlace(Code(type, low)), taken) << type << "/" << low;
            placeable += taken ? 1 : 0;
        }
    EXPECT_GT(placeable, 200) << "most functions have a form";
}

// The held fields describe the key before the assignment, type and low the function put on it, and
// the rest the result. From 5 to 33 the held device moves to the second place: value becomes -1,
// comboSource 7 and optional HELD. From 6 to 33 it stays in the first place, and from 5 to 6 it is
// dropped.
struct KeptCase
{
    int heldType;
    int heldSub;
    int type;
    int low;
    const char* entry;
    const char* optional;
    int value;
    int comboSource;
    int label;
};

// What the key holds (value 7 "HELD", second device 9 "SECOND", label 4)
// and the new function can use stays.
constexpr KeptCase kKept[] = {
    {5, -1, 33, 0, "", "HELD", -1, 7, QJKeyAssigner::kDestinationLabel},
    {6, -1, 33, 0, "HELD", "", 7, -1, QJKeyAssigner::kDestinationLabel},
    {33, -1, 33, 0, "HELD", "SECOND", 7, 9, QJKeyAssigner::kDestinationLabel},
    {2, -1, 41, 0, "HELD", "", 7, -1, 4},
    {35, -1, 35, 0, "HELD", "", 7, -1, -1},
    {33, -1, 5, 0, "HELD", "", 7, -1, 4},
    {7, -1, 6, 0, "HELD", "", 7, -1, 4},
    {5, -1, 6, 0, "", "", -1, -1, QJKeyAssigner::kDestinationLabel},
    {21, 6, 21, 6, "HELD", "", 7, -1, QJKeyAssigner::kGroupLabel},
    {22, 7, 22, 6, "HELD", "", 7, -1, QJKeyAssigner::kGroupLabel},
    {26, -1, 2, 0, "", "", 0, -1, -1},
};

TEST_F(QJFunctionAssignerTest, WhatTheKeyHoldsStaysWhereTheNewFunctionCanUseIt)
{
    for (const KeptCase& row : kKept)
    {
        CCfgControls key;
        key.function = row.heldType;
        key.lookupKey = row.heldSub;
        key.deviceKey = 7;
        key.deviceName = "HELD";
        // Every row starts with a second device, so a function without a place for one has to
        // reset the number to -1 and empty the name.
        key.attributes.secondDeviceKey = 9;
        key.secondDeviceName = "SECOND";
        // Rows that expect 4 keep the label source, as 7 to 6 does. Going from 5 to 6 replaces it,
        // and 35 to 35 resets it to -1.
        key.word4 = 4;
        const std::optional<QJKeyRowTexts> texts = Assign(key, row.type, row.low);
        ASSERT_TRUE(texts.has_value());
        const std::string what = std::to_string(row.heldType) + " -> " + std::to_string(row.type);
        EXPECT_EQ(texts->entry, row.entry) << what;
        EXPECT_EQ(texts->optional, row.optional) << what;
        EXPECT_EQ(key.deviceKey, row.value) << what;
        EXPECT_EQ(key.attributes.secondDeviceKey, row.comboSource) << what;
        EXPECT_EQ(key.secondDeviceName, row.optional) << what;
        EXPECT_EQ(key.word4, row.label) << what;
    }
}

TEST_F(QJFunctionAssignerTest, GroupKeysTakeTheGroupOfTheDeviceTheKeyHolds)
{
    CCfgControls source;
    source.function = 33;
    // The key holds only a name here, so the group has to be found through the device's name. On a
    // combo key the source is the second device.
    source.secondDeviceName = "CAM9";
    ASSERT_TRUE(Assign(source, 21, 6).has_value());
    EXPECT_EQ(source.deviceKey, 5);
    EXPECT_EQ(source.deviceName, "CAM");
    EXPECT_EQ(source.word4, QJKeyAssigner::kGroupLabel);

    CCfgControls destination;
    destination.function = 6;
    destination.deviceName = "MON3";
    ASSERT_TRUE(Assign(destination, 22, 7).has_value());
    EXPECT_EQ(destination.deviceKey, 5);
    EXPECT_EQ(destination.lookupKey, 7);

    // A device that cannot be found does not refuse the assignment; the key becomes a group key
    // without a group.
    CCfgControls unknown;
    unknown.function = 5;
    unknown.deviceName = "NOWHERE";
    ASSERT_TRUE(Assign(unknown, 21, 6).has_value());
    EXPECT_EQ(unknown.deviceKey, -1);
}

TEST_F(QJFunctionAssignerTest, PanelNamePartBecomesTheFirstAndTheDefinitionNamesTheKey)
{
    definitions.SetMode(1);
    // The status id comes from DEFAULTSTATUSID and its name from the definition with that id, so
    // both records have to be parsed before the assignment.
    definitions.Parse("[FUNCTION_DEF]\nFUNCTIONID=14\nFUNCTIONNAME=System Status\nSUBFUNCTIONID=-1\n"
                      "DEFAULTSTATUSID=91\nSTATUSIDARRAYSIZE=1\nSTATUSIDARRAY=91\n"
                      "[FUNCTION_DEF]\nFUNCTIONID=91\nFUNCTIONNAME=Tally On\nSUBFUNCTIONID=-1\n");
    CCfgControls key;
    ASSERT_TRUE(Assign(key, 14, 4).has_value());
    EXPECT_EQ(key.attributes.category, 0);
    EXPECT_EQ(key.attributes.workText, "System Status");
    EXPECT_EQ(key.attributes.statusId, 91);
    EXPECT_EQ(key.attributes.statusName, "Tally On");
    // The category counts the parts from zero, so 1 stands for part 2. Assigning the function
    // again has to keep it, while a new key starts at 0.
    key.attributes.category = 1;
    EXPECT_EQ(Assign(key, 14, 4)->entry, "Panel Name (Part 2)");
}

} // namespace
