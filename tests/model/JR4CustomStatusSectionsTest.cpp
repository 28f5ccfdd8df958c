/*
 * Checks the sections that hold custom status texts for sources and destinations, in writing, in
 * reading and in the table operations behind them. An entry belongs to a device and has a pair of
 * texts, long and short, for each level slot, where level n uses slot n - 1. The second argument
 * of AddCustomStatus chooses the table, 0 for sources and 1 for destinations; ClearCustomStatus
 * uses 7 and 8 for the same choice. A cleared or pruned record stays in place with index -1, so
 * positions and counts do not shrink.
 */
#include "JR4TextHelpers.h"

#include <gtest/gtest.h>

using jr4test::ParseText;
using jr4test::SectionOf;
using jr4test::WriteText;

namespace
{
// Only slot 0 is filled and flagged; tests that need more slots set them on the result.
CustomStatus Entry(int index, int device, const std::string& text8, const std::string& text4)
{
    CustomStatus entry;
    entry.index = index;
    entry.deviceIndex = device;
    entry.texts8[0] = text8;
    entry.texts4[0] = text4;
    entry.slotFlags[0] = 1;
    return entry;
}

void AddDestination(CJR4Editor& model, int key, const std::string& name)
{
    CSrcDestDeviceDef device;
    device.key = key;
    device.longName = name;
    device.inUse = 1;
    model.Destinations().AddDevice(device);
}
} // namespace

TEST(JR4CustomStatusSections, EntriesOfDeletedDevicesArePrunedWhenWritten)
{
    CJR4Editor model;
    // Device 17 is the one destination that exists. The entry for 18 has no device behind it and
    // is left out of the text.
    AddDestination(model, 17, "MON   17");
    CustomStatus kept = Entry(2, 17, "ON AIR", "AIR");
    CustomStatus gone = Entry(3, 18, "GONE", "G");
    model.AddCustomStatus(gone, 1);
    model.AddCustomStatus(kept, 1);
    EXPECT_EQ(SectionOf(WriteText(model), "[DST_CUSTOM_STATUS]"),
              "[DST_CUSTOM_STATUS]\n#" + std::string(28, ' ') +
                  "   Level   \n# INDEX  DEV_INDEX   8 CHAR, 4 CHAR  \n# -----  ----------  ------- -------  \n"
                  "     2,   17,   \"ON AIR\" , \"AIR\"  ");
    ASSERT_EQ(model.CustomStatusTable(CJR4Editor::kCustomStatusDestinations).Count(), 2);
    // Writing changes the model: the pruned record remains at position 0 but its index becomes -1,
    // so the count is still 2.
    EXPECT_EQ(model.CustomStatusTable(CJR4Editor::kCustomStatusDestinations).Records()[0].index, -1);
}

TEST(JR4CustomStatusSections, SourceSlotsOfLevelsNotInTheTableAreWrittenEmpty)
{
    CJR4Editor model;
    model.AddLevel({1, "VIDEO", "HD Video", 0, "0", "", -1});
    model.AddLevel({2, "AUDIO", "AES Audio", 0, "0", "", -1});
    CSrcDestDeviceDef camera;
    camera.key = 4;
    camera.longName = "CAM    4";
    camera.inUse = 1;
    model.Sources().AddDevice(camera);
    CustomStatus entry = Entry(0, 4, "LIVE", "L");
    // Slot 2 belongs to level 3, which the level table lacks, so these texts must not appear in
    // the written section.
    entry.texts8[2] = "LEVEL3";
    entry.texts4[2] = "L3";
    model.AddCustomStatus(entry, 0);
    const std::string section = SectionOf(WriteText(model), "[SRC_CUSTOM_STATUS]");
    const std::string empty = "  \"\" , \"\"";
    std::string slots = "  \"LIVE\" , \"L\"";
    // The line has 16 pairs whatever the number of levels. The first holds LIVE, and this loop
    // adds the other 15 as empty pairs, among them level 2, which exists but has no text.
    for (int slot = 2; slot <= 16; ++slot)
    {
        slots += "  , " + empty;
    }
    EXPECT_EQ(section, "[SRC_CUSTOM_STATUS]\n"
                       "#                        VIDEO            AUDIO   \n"
                       "# INDEX  DEV_INDEX       8 CHAR, 4 CHAR      8 CHAR, 4 CHAR  \n"
                       "# -----  ----------      ------- -------     ------- ------- \n"
                       "     0,    4,       " +
                           slots + "  ");
}

TEST(JR4CustomStatusSections, ReadingADestinationEntry)
{
    CJR4Editor model;
    // Three rows are read and one is kept: the row with index -1 and the row without values give
    // no record. Blanks at the end of a quoted text are dropped, so "ON AIR  " becomes "ON AIR".
    ParseText(model, "[DST_CUSTOM_STATUS]\n     2,   17,   \"ON AIR  \" , \"AIR\"  \n  -1, 5, \"X\", \"Y\"\n ,\n");
    ASSERT_EQ(model.CustomStatusTable(CJR4Editor::kCustomStatusDestinations).Count(), 1);
    const CustomStatus& entry = model.CustomStatusTable(CJR4Editor::kCustomStatusDestinations).Records()[0];
    EXPECT_EQ(entry.index, 2);
    EXPECT_EQ(entry.deviceIndex, 17);
    EXPECT_EQ(entry.texts8[0], "ON AIR");
    EXPECT_EQ(entry.texts4[0], "AIR");
    EXPECT_EQ(entry.slotFlags[0], 1);
    EXPECT_EQ(entry.slotFlags[1], -1);
}

TEST(JR4CustomStatusSections, ReadingSetsSourceFlagsFromTheLevelTable)
{
    CJR4Editor model;
    // Levels 1 and 3 exist, so slots 0 and 2 are flagged 1 and slot 1 gets -1. Its text "c" is
    // still kept, so the flag and not the text tells whether a slot has a level.
    ParseText(model, "[LEVEL_TABLE]\n 1, \"V\", 1, HD, 0, 0, \n 3, \"A\", 1, AES, 0, 0, \n"
                     "[SRC_CUSTOM_STATUS]\n 0, 4, \"a\", \"b\", \"c\", \"d\", \"e\", \"f\"\n");
    const CustomStatus& entry = model.CustomStatusTable(CJR4Editor::kCustomStatusSources).Records().at(0);
    EXPECT_EQ(entry.slotFlags[0], 1);
    EXPECT_EQ(entry.slotFlags[1], -1);
    EXPECT_EQ(entry.texts8[1], "c");
    EXPECT_EQ(entry.slotFlags[2], 1);
    EXPECT_EQ(entry.texts4[2], "f");
    EXPECT_EQ(entry.slotFlags[3], -1);
}

TEST(JR4CustomStatusSections, AddFindsTheDevicesEntryOrTheLowestFreeIndex)
{
    CJR4Editor model;
    CustomStatus first = Entry(0, 10, "A", "A");
    CustomStatus third = Entry(2, 12, "C", "C");
    model.AddCustomStatus(first, 1);
    model.AddCustomStatus(third, 1);
    // Index -1 asks for a place. Device 12 already has the entry with index 2, so 2 is returned
    // and the stored text C is not replaced by Z.
    CustomStatus same = Entry(-1, 12, "Z", "Z");
    EXPECT_EQ(model.AddCustomStatus(same, 1), 2);
    EXPECT_EQ(model.CustomStatusTable(CJR4Editor::kCustomStatusDestinations).Records()[1].texts8[0], "C");
    // Device 11 has no entry, and as 0 and 2 are in use it receives 1, the lowest free index.
    CustomStatus fresh = Entry(-1, 11, "B", "B");
    EXPECT_EQ(model.AddCustomStatus(fresh, 1), 1);
    // With an index given, the record holding that index is overwritten.
    CustomStatus replacing = Entry(0, 10, "NEW", "N");
    EXPECT_EQ(model.AddCustomStatus(replacing, 1), 0);
    EXPECT_EQ(model.CustomStatusTable(CJR4Editor::kCustomStatusDestinations).Records()[0].texts8[0], "NEW");
    // A position of -1 is ignored, while position 1 is cleared. The count stays at 3 afterwards.
    model.ClearCustomStatus(-1, 8);
    model.ClearCustomStatus(1, 8);
    EXPECT_EQ(model.CustomStatusTable(CJR4Editor::kCustomStatusDestinations).Records()[1].index, -1);
    EXPECT_EQ(model.CustomStatusTable(CJR4Editor::kCustomStatusDestinations).Count(), 3);
}

TEST(JR4CustomStatusSections, AClearedEntrysIndexIsTakenByTheNextRecord)
{
    CJR4Editor model;
    CustomStatus first = Entry(4, 10, "A", "A");
    model.AddCustomStatus(first, 0);
    // The argument is the position 0, not the entry's index 4. The record then no longer holds
    // index 4, so the next entry with that index becomes a second record and does not revive the
    // first.
    model.ClearCustomStatus(0, 7);
    CustomStatus again = Entry(4, 11, "B", "B");
    EXPECT_EQ(model.AddCustomStatus(again, 0), 4);
    ASSERT_EQ(model.CustomStatusTable(CJR4Editor::kCustomStatusSources).Count(), 2);
    EXPECT_EQ(model.CustomStatusTable(CJR4Editor::kCustomStatusSources).Records()[1].deviceIndex, 11);
    // Index 4 is now held by position 1, so this entry replaces that record and passes over the
    // cleared one.
    CustomStatus replacing = Entry(4, 12, "C", "C");
    model.AddCustomStatus(replacing, 0);
    EXPECT_EQ(model.CustomStatusTable(CJR4Editor::kCustomStatusSources).Records()[1].deviceIndex, 12);
}
