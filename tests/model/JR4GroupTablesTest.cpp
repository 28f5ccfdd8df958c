/*
 * Covers the two group name tables, one for long and one for short device names, and the level
 * edits applied to devices. A group is a name plus the number of characters left for the device
 * number. Device names are matched to groups by prefix, and a missing group may be created, with
 * or without a dialog. The last test replays a journal of level changes on sources and
 * destinations, which react differently.
 */
#include "CGlobalSrcDstEdit.h"
#include "CVarcSettings.h"
#include "JR4TextHelpers.h"
#include "AssignGroupNameArgs.h"
#include "ScriptedDialogResponder.h"

#include <gtest/gtest.h>

using jr4test::ParseText;
using jr4test::WriteText;

namespace
{
// Lists the names in stored order, so a test also sees how a table sorts. Table 0 is filled by
// AddGroup and table 1 by AddGroup4.
std::vector<std::string> Names(const CJR4Editor& model, int table)
{
    std::vector<std::string> names;
    for (const GroupName& group : model.Groups().Table(table).Records())
    {
        names.push_back(group.name);
    }
    return names;
}
} // namespace

TEST(JR4GroupTables, AddFindsByNameOrFillsTheLowestFreeId)
{
    CJR4Editor model;
    // Quotes and trailing blanks are removed before storing. The ids 0, 1 and 3 leave 2 as the
    // lowest free one.
    for (GroupName group : {GroupName{0, "\"ZED\"", -1}, GroupName{1, "B  ", 2}, GroupName{3, "AB", -1}})
    {
        model.AddGroup(group);
    }
    // An id of -1 asks for a lookup by name: "B" is found as 1, while "NEW" is unknown and takes
    // the free id 2.
    GroupName existing{-1, "B", -1};
    EXPECT_EQ(model.AddGroup(existing), 1);
    GroupName fresh{-1, "NEW", -1};
    EXPECT_EQ(model.AddGroup(fresh), 2);
    EXPECT_EQ(Names(model, 0), (std::vector<std::string>{"AB", "B", "NEW", "ZED"}));
    GroupName record;
    ASSERT_EQ(model.GetGroupName(0, record, 0), 1);
    // A size of -1 is replaced by what the name leaves of eight characters: 8 - 3 = 5 for "ZED".
    EXPECT_EQ(record.extensionSize, 5);
    EXPECT_EQ(model.GetGroupName(9, record, 0), 0);
    EXPECT_EQ(model.GetGroupName(0, record, 7), 0);

    // A known id renames the group in place, and the size is worked out again from the new name.
    GroupName renamed{3, "ABC", -1};
    EXPECT_EQ(model.AddGroup(renamed), 3);
    ASSERT_EQ(model.FindGroupByName("ABC", record, 0), 1);
    EXPECT_EQ(record.extensionSize, 5);
}

TEST(JR4GroupTables, FourCharacterGroupsKeepOrderAndEmptyNamesGetZero)
{
    CJR4Editor model;
    // With id -1 an empty name gets size 0, written back into the record passed. Given again with
    // id 0 and size -1, it gets the full width of 4.
    GroupName empty{-1, "", -1};
    EXPECT_EQ(model.AddGroup4(empty), 0);
    EXPECT_EQ(empty.extensionSize, 0);
    GroupName update{0, "", -1};
    model.AddGroup4(update);
    GroupName record;
    model.GetGroupName(0, record, 1);
    EXPECT_EQ(record.extensionSize, 4);
    GroupName z{-1, "\"Z\"", -1};
    GroupName a{-1, "A", -1};
    model.AddGroup4(z);
    model.AddGroup4(a);
    // This table keeps the order of adding, unlike the long names, which are sorted.
    EXPECT_EQ(Names(model, 1), (std::vector<std::string>{"", "Z", "A"}));
}

TEST(JR4GroupTables, SameGroupLineReadTwiceKeepsOneRecord)
{
    CJR4Editor model;
    // The second line has the same id and name, so it updates the size from 5 to 4. The line with
    // x adds nothing.
    ParseText(model, "[GROUP_NAMES_TABLE]\n  5,  \"CAM\",      5\n  5,  \"CAM\",      4\n  x\n");
    ASSERT_EQ(model.Groups().Table(0).Count(), 1);
    EXPECT_EQ(model.Groups().Table(0).Records()[0].extensionSize, 4);
}

TEST(JR4GroupTables, PrefixSearchPrefersExactThenLongest)
{
    CJR4Editor model;
    for (GroupName group : {GroupName{0, "CAM", -1}, GroupName{1, "CAMERA", -1}, GroupName{2, "", -1}})
    {
        model.AddGroup(group);
    }
    // "CAMERA1" begins with both names and the longer one wins. The empty name would be a prefix
    // of anything, yet "X" finds no group; only an empty search text gives group 2.
    EXPECT_EQ(model.FindGroupByPrefix("CAMERA1"), 1);
    EXPECT_EQ(model.FindGroupByPrefix("CAM 1"), 0);
    EXPECT_EQ(model.FindGroupByPrefix("X"), -1);
    EXPECT_EQ(model.FindGroupByPrefix(""), 2);
}

TEST(JR4GroupTables, ResolveKeepsAMatchingGroupOrCreatesOne)
{
    CJR4Editor model;
    GroupName cam{-1, "CAM", -1};
    model.AddGroup(cam);
    // The last argument is the group the device has now. Group 0 fits and is kept; 7 does not
    // exist, so the name leads back to 0. "MON" has no group yet and is created without its number
    // and trailing blanks.
    EXPECT_EQ(model.ResolveGroupForName(0, "CAM 12", 0), 0);
    EXPECT_EQ(model.ResolveGroupForName(0, "CAM 12", 7), 0);
    const int created = model.ResolveGroupForName(0, "MON 3  ", -1);
    GroupName record;
    ASSERT_EQ(model.GetGroupName(created, record, 0), 1);
    EXPECT_EQ(record.name, "MON");
    EXPECT_EQ(record.extensionSize, 5);
}

TEST(JR4GroupTables, LabelsAndNumbersOfDeviceNames)
{
    CJR4Editor model;
    GroupName cam{-1, "CAM", 5};
    model.AddGroup(cam);
    GroupName longGroup{-1, "STUDIO", -1};
    model.AddGroup(longGroup);
    model.AddGroup(longGroup);
    GroupName record;
    model.FindGroupByName("STUDIO", record, 0);
    GroupName negative{record.id, "STUDIO", -1};
    // Set directly in the table because AddGroup would replace -1 by a computed size.
    model.Groups().Table(0).FindById(record.id)->extensionSize = -1;
    CSrcDestDeviceDef device;
    device.key = 4;
    device.longName = "CAM   12";
    device.group = cam.id;
    model.Sources().AddDevice(device);
    device.key = 5;
    device.longName = "STUDIO42";
    device.group = negative.id;
    model.Sources().AddDevice(device);

    // Both strings go in as the full name and come out as its parts. "CAM" leaves five characters,
    // "   12", whose blanks are trimmed to give "12".
    std::string label = "CAM   12";
    std::string number = "CAM   12";
    EXPECT_EQ(model.GetDeviceGroupLabel(4, label, number, 0, 1), 1);
    EXPECT_EQ(label, "CAM");
    EXPECT_EQ(number, "12");
    // With size -1 the label is cut to four letters and the number is the digits at the end.
    label = number = "STUDIO42";
    EXPECT_EQ(model.GetDeviceGroupLabel(5, label, number, 0, 1), 1);
    EXPECT_EQ(label, "STUD");
    EXPECT_EQ(number, "42");
    label = number = "VTR 7";
    // No device 99 exists, so the result is -1, but the name is still split.
    EXPECT_EQ(model.GetDeviceGroupLabel(99, label, number, 0, 1), -1);
    EXPECT_EQ(label, "VTR");
    EXPECT_EQ(number, "7");
    label = number = "CAM   12";
    EXPECT_EQ(model.GetDeviceGroupLabel(4, label, number, 1, 1), 0);
    EXPECT_EQ(label, "CAM   12");
}

TEST(JR4GroupTables, ImportSortsDescendingAndReportsTheLastId)
{
    const int saved = TheSettings().enableAddNewGroupMsg;
    TheSettings().enableAddNewGroupMsg = 0;
    ScriptedDialogResponder dialogs;
    CJR4Editor model;
    GroupName c{-1, "C", -1};
    GroupName d{-1, "D", -1};
    model.AddGroup4(c);
    model.AddGroup4(d);
    int group = -1;
    int group4 = -1;
    // EXPECT_EQ takes group4 by reference, so the result is compared with the value that the call
    // has just stored in it.
    EXPECT_EQ(model.ImportDeviceNames("CAM 1", "E  1", group, group4, 1), group4);
    EXPECT_EQ(group, -1);
    // The groups already there are put in descending order, and the new "E" is appended after
    // them.
    EXPECT_EQ(Names(model, 1), (std::vector<std::string>{"D", "C", "E"}));
    EXPECT_EQ(model.IsNameInGroup("E  1", group4, 1), 1);
    EXPECT_EQ(model.IsNameInGroup("C  1", group4, 1), 0);
    EXPECT_EQ(dialogs.CallCount(), 0u);

    group = -1;
    group4 = -1;
    // With 0 as last argument the dialog is shown although the setting is off. The group "E" made
    // by the first import is found again as id 2.
    EXPECT_EQ(model.ImportDeviceNames("CAM 1", "E  2", group, group4, 0), 2);
    EXPECT_EQ(group4, 2);
    EXPECT_EQ(dialogs.Calls<AssignGroupNameArgs>().size(), 1u);
    TheSettings().enableAddNewGroupMsg = saved;
}

TEST(JR4GroupTables, EmptyTablesWriteFiveHeaderLines)
{
    CJR4Editor model;
    const std::string rule(66, '#');
    // The two empty tables are searched for as one string, so nothing may be written between them.
    const std::string expected = rule +
                                 "\n# Group names list Table Definition\n[GROUP_NAMES_TABLE]\n"
                                 "#INDEX           NAME          NUMBER\n#-----      ---------------    ------\n\n\n" +
                                 rule +
                                 "\n# Group names list Table Definition\n[GROUP_NAMES4_TABLE]\n"
                                 "#INDEX           NAME          NUMBER4\n#-----      ---------------    ------\n\n\n";
    EXPECT_NE(WriteText(model).find(expected), std::string::npos);
}

TEST(JR4LevelEdits, RemovalsAndRenumberingsRewriteDeviceSlots)
{
    CJR4Editor model;
    CSrcDestDeviceDef device;
    device.key = 1;
    device.longName = "S1";
    device.levels[1] = 20;
    device.levels[3] = 40;
    model.Sources().AddDevice(device);
    device.longName = "D1";
    model.Destinations().AddDevice(device);
    CGlobalSrcDstEdit journal;
    // Level numbers in the journal count from 1. Kind 8 with 5 and 2 carries the value of slot 1
    // over to slot 4.
    journal.AddEntry({7, 0, "", "", 4, 0, "KEY"});
    journal.AddEntry({10, 0, "", "", 6, 0, "KEY"});
    journal.AddEntry({8, 0, "", "", 5, 2, ""});
    journal.AddEntry({8, 0, "", "", 17, 2, ""});
    model.ApplyLevelEditsToSources(journal);
    model.ApplyLevelEditsToDestinations(journal);
    const CSrcDestDeviceDef* source = model.Sources().GetDeviceByKey(1);
    // Sources have the value moved, so slot 1 ends at -1; destinations below keep 20 in both
    // slots. Slot 3 keeps its 40 here in spite of the kind 7 entry, which has kind 11 afterwards.
    EXPECT_EQ(source->levels[3], 40);
    EXPECT_EQ(source->levels[4], 20);
    EXPECT_EQ(source->levels[1], -1);
    const CSrcDestDeviceDef* destination = model.Destinations().GetDeviceByKey(1);
    EXPECT_EQ(destination->levels[4], 20);
    EXPECT_EQ(destination->levels[1], 20);
    EXPECT_EQ(journal.Entries().front().kind, 11);

    // Alone in a journal, the same kind 7 entry for level 4 does clear slot 3.
    CGlobalSrcDstEdit removal;
    removal.AddEntry({7, 0, "", "", 4, 0, "KEY"});
    model.ApplyLevelEditsToSources(removal);
    EXPECT_EQ(model.Sources().GetDeviceByKey(1)->levels[3], -1);
}
