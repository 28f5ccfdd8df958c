/*
 * Tests the source and destination tables of the controller text: padding of names, group numbers,
 * level values, older rows without group columns and damaged rows. Each test puts group
 * definitions in front of a device table, parses the text and checks the devices or the text
 * written from them. Groups that do not fit a device name are looked up or created on the way, and
 * a setting decides whether the user is asked. The last test makes sure that the result does not
 * depend on where a row lies in the read buffer.
 */
#include "CBufferMgr.h"
#include "CVarcSettings.h"
#include "JR4TextHelpers.h"
#include "MessageBox.h"
#include "AssignGroupNameArgs.h"
#include "ScriptedDialogResponder.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

using jr4test::ParseText;
using jr4test::WriteText;

namespace
{
// Placed before the device tables so that the groups exist when the rows refer to them. Group 0 is
// "CAM" in one table and "C" in the other.
const char* kGroups = "[GROUP_NAMES_TABLE]\n  0,  \"CAM\",      5\n[GROUP_NAMES4_TABLE]\n  0,    \"C\",      3\n";

// Turns the question about new groups off and puts the old value back in the destructor, so it is
// restored even when an ASSERT leaves the test early. The old value is saved in the initializer,
// before the body overwrites it.
class SettingOff
{
public:
    SettingOff() : saved_(TheSettings().enableAddNewGroupMsg) { TheSettings().enableAddNewGroupMsg = 0; }
    ~SettingOff() { TheSettings().enableAddNewGroupMsg = saved_; }

private:
    int saved_;
};
} // namespace

TEST(JR4PhysTables, CurrentLayoutWithPaddingTieMarksAndDroppedLines)
{
    CJR4Editor model;
    ParseText(model, std::string(kGroups) + "[PHYS_SRC_TABLE]\n"
                                            "   3 ,  \"CAM 3\" ,    \"C3\" ,   0,    0,   OFF,  1, TIE,  TL, xx, 5\n"
                                            "   x ,  \"CAM 4\" ,    \"C4\" ,   0,    0,   OFF,  1\n"
                                            "   6 ,  \"CAM 6\"\n"
                                            "[PHYS_DST_TABLE]\n"
                                            "   2 ,  \"CAM 9\" ,    \"C9\" ,    77,     0,     0,   OFF,  4, TIE\n");
    // Of the three source rows, the one with key x and the one that ends after the name are
    // dropped.
    ASSERT_EQ(model.Sources().GetUsedCount(), 1);
    const CSrcDestDeviceDef* source = model.Sources().GetDeviceByKey(3);
    ASSERT_NE(source, nullptr);
    // Names are filled up with blanks to eight and four characters.
    EXPECT_EQ(source->longName, "CAM 3   ");
    EXPECT_EQ(source->shortName, "C3  ");
    EXPECT_EQ(source->group, 0);
    EXPECT_EQ(source->shortGroup, 0);
    // TIE and TL both read as 8224, the unreadable xx as -1, and slots without a field also stay
    // -1.
    EXPECT_EQ((std::vector<int>(source->levels.begin(), source->levels.begin() + 6)),
              (std::vector<int>{1, 8224, 8224, -1, 5, -1}));
    const CSrcDestDeviceDef* destination = model.Destinations().GetDeviceByKey(2);
    ASSERT_NE(destination, nullptr);
    // Destination rows have one more column before the groups, here 77, so the first level is 4.
    // TIE is not taken as a tie mark in a destination and gives -1.
    EXPECT_EQ(destination->levels[0], 4);
    EXPECT_EQ(destination->levels[1], -1);

    const std::string text = WriteText(model);
    // The marks are not restored on writing; they come out as the number 8224.
    EXPECT_NE(text.find("   3 ,  \"CAM 3   \" ,    \"C3  \" ,   0,    0,   OFF,     1,  8224,  8224,    -1,     5,"),
              std::string::npos);
    // The extra column is written as 1, not as the 77 that was read.
    EXPECT_NE(text.find("   2 ,  \"CAM 9   \" ,    \"C9  \" ,    1,     0,     0,   OFF,     4,    -1,"),
              std::string::npos);
}

// A name longer than the padded width keeps its trailing blanks: sources
// whose names differ only by them are read as two and written back as two.
TEST(JR4PhysTables, SourcesDifferingByTrailingBlanksAreReadAndWrittenAsTwo)
{
    // "CAMERA 1" fills the eight characters exactly, so no padding is added and one more blank
    // makes a different name. The last pair shows the same beyond that width, with two blanks.
    const std::pair<int, std::string> sources[] = {
        {1, "CAMERA 1"}, {2, "CAMERA 1 "}, {3, "CAMERA 10"}, {4, "CAMERA 10  "}};
    std::string text = std::string(kGroups) + "[PHYS_SRC_TABLE]\n";
    for (const auto& [key, name] : sources)
        text += "   " + std::to_string(key) + " ,  \"" + name + "\" ,    \"C" + std::to_string(key) +
                "\" ,   0,    0,   OFF,  " + std::to_string(key) + "\n";
    CJR4Editor model;
    ParseText(model, text);
    EXPECT_EQ(model.Sources().GetUsedCount(), 4);
    const std::string written = WriteText(model);
    for (const auto& [key, name] : sources)
    {
        // The lookup has to respect trailing blanks as well; otherwise two of these names would
        // lead to the same key.
        EXPECT_EQ(model.Sources().FindKeyByName(name), key) << "[" << name << "]";
        EXPECT_NE(written.find("   " + std::to_string(key) + " ,  \"" + name + "\" ,"), std::string::npos)
            << "[" << name << "]\n"
            << jr4test::SectionOf(written, "[PHYS_SRC_TABLE]");
    }
}

TEST(JR4PhysTables, OldLayoutDerivesGroupsWithoutAsking)
{
    SettingOff quiet;
    ScriptedDialogResponder dialogs;
    CJR4Editor model;
    // Old rows have OFF directly after the short name and no group numbers, so the groups must
    // come from the names and the levels start one field after OFF.
    ParseText(model, std::string(kGroups) + "[PHYS_SRC_TABLE]\n"
                                            "   1 ,  \"CAM    1\" ,    \"C  1\" ,   OFF,  11, 12\n"
                                            "   2 ,  \"VTR    1\" ,    \"V  1\" ,   OFF,  13\n");
    EXPECT_EQ(dialogs.CallCount(), 0u);
    const CSrcDestDeviceDef* cam = model.Sources().GetDeviceByKey(1);
    ASSERT_NE(cam, nullptr);
    EXPECT_EQ(cam->group, 0);
    EXPECT_EQ(cam->shortGroup, 0);
    EXPECT_EQ(cam->levels[0], 11);
    EXPECT_EQ(cam->levels[1], 12);
    const CSrcDestDeviceDef* vtr = model.Sources().GetDeviceByKey(2);
    // With the question turned off, a missing long group is left at -1, while the short group "V"
    // is created with 4 - 1 = 3 characters for the number.
    EXPECT_EQ(vtr->group, -1);
    GroupName group4;
    ASSERT_EQ(model.GetGroupName(vtr->shortGroup, group4, 1), 1);
    EXPECT_EQ(group4.name, "V");
    EXPECT_EQ(group4.extensionSize, 3);
}

TEST(JR4PhysTables, OldLayoutAsksForMissingGroupsWhenTheSettingIsOn)
{
    ScriptedDialogResponder dialogs;
    // Plays the user who fills in both groups and confirms. The answer has to be registered before
    // ParseText, which opens the dialog while reading the row. The setting is not touched, so the
    // test relies on it being on.
    dialogs.Answer<AssignGroupNameArgs>(
        [](AssignGroupNameArgs& args)
        {
            args.group8Name = "VTR";
            args.group8Extension = 5;
            args.group4Name = "V";
            args.group4Extension = 3;
            return IDOK;
        });
    CJR4Editor model;
    ParseText(model, std::string(kGroups) + "[PHYS_SRC_TABLE]\n   2 ,  \"VTR    1\" ,    \"V  1\" ,   OFF,  13\n");
    ASSERT_EQ(dialogs.Calls<AssignGroupNameArgs>().size(), 1u);
    // The dialog receives the whole device name, not just the part in front of the number.
    EXPECT_EQ(dialogs.Calls<AssignGroupNameArgs>()[0].name8, "VTR    1");
    const CSrcDestDeviceDef* vtr = model.Sources().GetDeviceByKey(2);
    GroupName group;
    ASSERT_EQ(model.GetGroupName(vtr->group, group, 0), 1);
    EXPECT_EQ(group.name, "VTR");
    ASSERT_EQ(model.GetGroupName(vtr->shortGroup, group, 1), 1);
    EXPECT_EQ(group.name, "V");
}

TEST(JR4PhysTables, GroupNumbersThatNameNoGroupAreResolvedFromTheNames)
{
    CJR4Editor model;
    // Group 9 does not exist, so "CAM" is found by name as 0. In the second row group 0 exists but
    // is "CAM", which does not fit "MON    1", so a new group is made with the next free id 1.
    ParseText(model, std::string(kGroups) + "[PHYS_SRC_TABLE]\n"
                                            "   1 ,  \"CAM    1\" ,    \"C  1\" ,   9,    0,   OFF,  1\n"
                                            "   2 ,  \"MON    1\" ,    \"C  2\" ,   0,    0,   OFF,  2\n");
    EXPECT_EQ(model.Sources().GetDeviceByKey(1)->group, 0);
    const int monGroup = model.Sources().GetDeviceByKey(2)->group;
    GroupName group;
    ASSERT_EQ(model.GetGroupName(monGroup, group, 0), 1);
    EXPECT_EQ(group.name, "MON");
    EXPECT_EQ(monGroup, 1);
}

// A source saved without a short name sits in a short group with an empty
// name: reading and writing the text again keeps it there and adds no
// group, so an unchanged controller is written back unchanged.
TEST(JR4PhysTables, ABlankShortNameKeepsItsBlankGroupAcrossReadAndWrite)
{
    // The short group table is the last one in kGroups, so the line appended here still belongs to
    // it and defines the empty group 3.
    const std::string text = std::string(kGroups) + "  3,     \"\",      4\n"
                                                    "[PHYS_SRC_TABLE]\n"
                                                    "   1 ,  \"CAM    9\" ,    \"    \" ,   0,    3,   OFF,  1\n";
    CJR4Editor model;
    ParseText(model, text);
    CJR4Editor again;
    ParseText(again, WriteText(model));
    // Two records are right in both models: "C" and the empty name. A third would mean that
    // reading had created a group for the blank name.
    for (CJR4Editor* read : {&model, &again})
    {
        EXPECT_EQ(read->Sources().GetDeviceByKey(1)->shortGroup, 3);
        EXPECT_EQ(read->Groups().Table(CJR4GroupTables::kGroup4Table).Records().size(), 2U);
    }
}

TEST(JR4PhysTables, OverlongFieldsAreCutNotOverrun)
{
    CJR4Editor model;
    const std::string longName(300, 'N');
    // The fields after the long name must still be found at their places, which the level value 1
    // at the end shows.
    ParseText(model, "[PHYS_SRC_TABLE]\n   1 ,  \"" + longName + "\" ,    \"S\" ,   -1,    -1,   OFF, 1\n");
    const CSrcDestDeviceDef* device = model.Sources().GetDeviceByKey(1);
    ASSERT_NE(device, nullptr);
    EXPECT_LT(device->longName.size(), 100u);
    EXPECT_EQ(device->levels[0], 1);
}

TEST(JR4PhysTables, EmptyTablesWriteHeadersOnly)
{
    CJR4Editor model;
    const std::string text = WriteText(model);
    // The expected text ends with the rule of the next section, so a row written by mistake into
    // the empty table would break the match.
    const std::string expected =
        std::string(66, '#') +
        "\n[PHYS_SRC_TABLE]\n"
        "#                                                    L1   L2   L3   L4   L5   L6   L7   L8\n"
        "# INDEX    NAME    SHORT    GRPID    GRPID4   ALM    SRC  SRC  SRC  SRC  SRC  SRC  SRC  SRC\n"
        "# ------  -------  ------   -----    -----    ----   ---  ---  ---  ---  ---  ---  ---  ---\n\n\n" +
        std::string(66, '#');
    EXPECT_NE(text.find(expected), std::string::npos);
}

TEST(JR4PhysTables, FirstFreeDeviceIndex)
{
    CJR4Editor model;
    // The argument selects the table, 1 for sources and 2 for destinations.
    EXPECT_EQ(model.GetFirstFreeDeviceIndex(1), 0);
    // The keys leave a gap at 2, and that is the answer: the search returns the lowest free key
    // and not the one after the highest.
    for (int key : {0, 1, 3, 2500})
    {
        CSrcDestDeviceDef device;
        device.key = key;
        device.longName = "D" + std::to_string(key);
        model.Sources().AddDevice(device);
    }
    EXPECT_EQ(model.GetFirstFreeDeviceIndex(1), 2);
    EXPECT_EQ(model.GetFirstFreeDeviceIndex(2), 0);
}

// A row that the buffer holds in one piece is split as a line; any other row
// (one across the end of a block of the buffer, one ended by a carriage
// return or by the end of the text) is read field by field. Both readings
// must give the same devices and groups.
TEST(JR4PhysTables, RowsReadAlikeWhereverTheyLieInTheText)
{
    // Each row strains one part of the reader: missing or empty fields, more than sixteen levels,
    // a name of 150 characters, a long run of blanks, numbers with signs or too many digits, a key
    // one above the largest 32-bit int, a repeated name, and letters mixed with digits.
    const std::vector<std::string> rows = {
        "   3 ,  \"CAM 3\" ,    \"C3\" ,   0,    0,   OFF,  1, TIE,  TL, xx, 5,  TL ",
        "   4 ,  \"CAM 4\" ,    \"C4\" ,   x,    0,   OFF,  1,  2",
        "   5 ,  \"CAM 5\"",
        "   6 ,  \"CAM 6\" ,    \"C6\"",
        "   7 ,  \"CAM 7\" ,    \"C7\" ,   0",
        "   8 ,  \"CAM 8\" ,    \"C8\" ,   0,    0,   OFF,  1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18",
        "   9 , \"" + std::string(150, 'N') + "\" , \"S\" , 0, 0, OFF, " + std::string(120, ' ') + "7, 8",
        "  10 ,  \"MON 10\" ,  \"M10\" ,  -1,   -1,   OFF,  -1, +2,  12345678901, 0x1F, 123456789, 1234567890,  ",
        "  x1 ,  \"CAM 11\" ,  \"C11\" ,   0,    0,   OFF,  1",
        "  12,\"CAM 12\",\"C12\",0,0,OFF,1,,3,",
        "  13 ,  \"CAM 3\" ,    \"C13\" ,   0,    0,   OFF,  1",
        "2147483648 , \"BIG\" , \"B\" , 9, 9, OFF,        -7,          8",
        "  14 ,  \"CAM 14\" ,  \"C14\" ,   0,    0,   OFF,  +5, - 5, --5,  1 2, \t7,   0012345,  12345678, 1234567,"
        "    -0,   TIE ,TL,  -12, 99999, 7,  5x,x5",
        "  15 ,  \"CAM 15\" ,  \"C15\" ,   0,    0,   OFF,1,2,3,4,5,6,7,8,,-,+, \xb5,9,10,11,12,13",
        "16,A,B,,,,1,2,3,4,5",
        "  18 ,  \"CAM 18\" ,  \"C18\" ,   0,    0,   OFF,        -7,  12345678,123456789,  +0000001,  -1,  -1,  -1",
    };
    std::string table;
    for (const std::string& row : rows)
    {
        table += row + "\n";
    }
    // The same rows run under both headers, though destinations expect another column. That does
    // no harm, since the results are compared with each other and not with fixed values.
    for (const char* header : {"[PHYS_SRC_TABLE]\n", "[PHYS_DST_TABLE]\n"})
    {
        const std::string head = std::string(kGroups) + header;
        CJR4Editor reference;
        ParseText(reference, head + table);
        const std::string expected = WriteText(reference);
        // Guards against a hollow success: if the reader dropped the rows, the comparisons below
        // would merely match empty tables.
        ASSERT_NE(expected.find("CAM 12"), std::string::npos);

        // The offset of the row within the table. The head, a comment line of padding + 2
        // characters and this offset add up to kBlockSize - 3, so the row under test begins three
        // characters before the block ends. The padding is unsigned, so head and table together
        // have to stay well below one block.
        size_t rowStart = 0;
        for (const std::string& row : rows)
        {
            // A comment line puts the row across the end of the first block.
            const size_t padding = CBufferMgr::kBlockSize - 3 - head.size() - rowStart - 2;
            CJR4Editor model;
            ParseText(model, head + "#" + std::string(padding, 'p') + "\n" + table);
            EXPECT_EQ(WriteText(model), expected) << header << row;
            // One more than the row for the line break that was added to it in the table.
            rowStart += row.size() + 1;
        }
        // Ends each row with a carriage return and a line break, so these rows take the field by
        // field path as well.
        std::string crlf;
        for (const std::string& row : rows)
        {
            crlf += row + "\r\n";
        }
        // The second text is the table without its final line break, so its last row is ended by
        // the end of the text.
        for (const std::string& text : {crlf, table.substr(0, table.size() - 1)})
        {
            CJR4Editor model;
            ParseText(model, head + text);
            EXPECT_EQ(WriteText(model), expected) << header;
        }
    }
}
