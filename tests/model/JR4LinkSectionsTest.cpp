/*
 * Tests the links between devices, both in the link map of the model and as P and S lines of the
 * text. A link counts as read only if both of its lines are present and valid; then names and link
 * fields are taken over from the devices. The map keeps its records in buckets, which fixes the
 * order of the written lines.
 */
#include "JR4TextHelpers.h"

#include <gtest/gtest.h>

using jr4test::ParseText;
using jr4test::SectionOf;
using jr4test::WriteText;

namespace
{
// Sources 1, 2 and 3 in group A.
const std::string kSources = "[GROUP_NAMES_TABLE]\n 0, \"A\", 7\n[GROUP_NAMES4_TABLE]\n 0, \"S\", 3\n[PHYS_SRC_TABLE]\n"
                             " 1, \"A      1\", \"S  1\", 0, 0, OFF\n 2, \"A      2\", \"S  2\", 0, 0, OFF\n"
                             " 3, \"A      3\", \"S  3\", 0, 0, OFF\n";

// The names are fixed because the tests using this helper look only at ids, tags and order.
DeviceLinkRecord Link(int masterId, int linkToId, int tag)
{
    return DeviceLinkRecord{"TO", "MASTER", tag, linkToId, masterId};
}

std::vector<int> Masters(const CDeviceLinkMap& map)
{
    std::vector<int> masters;
    map.ForEach([&masters](const DeviceLinkRecord& link) { masters.push_back(link.masterId); });
    return masters;
}
} // namespace

TEST(JR4LinkSections, LinesFollowTheBucketsNewestFirst)
{
    CJR4Editor model;
    for (int master : {0, 16, 17, 272})
    {
        model.SetSourceLink(Link(master, 1, DeviceLinkRecord::kTagP));
    }
    // The expected order is two buckets, 272 and 0, then 17 and 16, each with the record added
    // last in front.
    EXPECT_EQ(Masters(model.SourceLinks()), (std::vector<int>{272, 0, 17, 16}));
    // A second link for master 0 replaces the first one where it stands, so the order does not
    // change.
    model.SetSourceLink(Link(0, 5, DeviceLinkRecord::kTagS));
    EXPECT_EQ(Masters(model.SourceLinks()), (std::vector<int>{272, 0, 17, 16}));
    EXPECT_EQ(model.SourceLinks().Find(0)->linkToId, 5);
}

TEST(JR4LinkSections, OnlyPAndSTagsAreWritten)
{
    CJR4Editor model;
    // Tag 1 is written as P. Tag 4 is neither P nor S, so that link stays in the model but gets no
    // line.
    model.SetDestLink({"MON    2", "MON    1", 1, 2, 1});
    model.SetDestLink({"MON    3", "MON    9", 4, 3, 9});
    EXPECT_EQ(SectionOf(WriteText(model), "[DEST_DEVICE_LINK_LIST]"),
              "[DEST_DEVICE_LINK_LIST]\n#" + std::string(52, ' ') +
                  "\n# Tag     Name   ID  LinkTo Name LinkTo ID\n# ------  ----   --  ----------- ---------\n"
                  "P, \"MON    1\", 1, \"MON    2\", 2");
}

TEST(JR4LinkSections, APLineWithoutItsSLineLeavesNoLink)
{
    CJR4Editor model;
    ParseText(model, kSources + "[SRC_DEVICE_LINK_LIST]\nP, \"A      1\", 1, \"A      2\", 2\n");
    EXPECT_EQ(model.SourceLinks().Count(), 0);
    // The device must be clean too, not just the map: a link field left behind would point to a
    // partner that has no link back.
    const CSrcDestDeviceDef* master = model.Sources().GetDeviceByKey(1);
    EXPECT_EQ(master->linkA, -1);
    EXPECT_EQ(master->linkB, -1);
    EXPECT_EQ(master->linkText, "");
}

TEST(JR4LinkSections, BothLinesMakeALinkWithTheDevicesCurrentNames)
{
    CJR4Editor model;
    // The ids decide which devices are linked. The outdated names in the lines are replaced by the
    // names the devices have now, and these are what is written.
    ParseText(model, kSources + "[SRC_DEVICE_LINK_LIST]\nP, \"OLD\", 1, \"OLD NAME\", 2\nS, \"X\", 2, \"Y\", 1\n");
    ASSERT_EQ(model.SourceLinks().Count(), 2);
    EXPECT_EQ(model.SourceLinks().Find(1)->masterName, "A      1");
    EXPECT_EQ(model.SourceLinks().Find(1)->linkToName, "A      2");
    const CSrcDestDeviceDef* master = model.Sources().GetDeviceByKey(2);
    EXPECT_EQ(master->linkText, "A      1");
    EXPECT_EQ(master->linkA, 1);
    EXPECT_EQ(master->linkB, 0);
    EXPECT_NE(WriteText(model).find("P, \"A      1\", 1, \"A      2\", 2\n"), std::string::npos);
}

TEST(JR4LinkSections, MalformedAndSelfLinksStoreNothing)
{
    CJR4Editor model;
    ParseText(model, kSources + "[SRC_DEVICE_LINK_LIST]\n"
                                "P, \"A      1\", 1, \"A      2\"\n"      // four fields
                                " P, \"A      1\", 1, \"A      2\", 2\n"  // blank before the tag
                                "P, \"A      9\", 9, \"A      2\", 2\n"   // no master 9
                                "S, \"A      3\", 3, \"A      3\", 3\n"   // linked to itself
                                "P, \"A      2\", 2, \"A      8\", 8\n"); // no device 8
    // Besides the empty map, the devices named in rejected lines must keep -1: source 3 after the
    // link to itself and source 2 after the missing partner 8.
    EXPECT_EQ(model.SourceLinks().Count(), 0);
    EXPECT_EQ(model.Sources().GetDeviceByKey(3)->linkA, -1);
    EXPECT_EQ(model.Sources().GetDeviceByKey(2)->linkA, -1);
}

TEST(JR4LinkSections, RemovingTheLinksOfADeviceLinkedBothWays)
{
    CJR4Editor model;
    model.SetSourceLink(Link(1, 2, DeviceLinkRecord::kTagP));
    model.SetSourceLink(Link(2, 1, DeviceLinkRecord::kTagS));
    model.SetSourceLink(Link(3, 1, 7));
    // Removes the link of 1 and the one its partner 2 holds back to it. Source 3 also points to 1,
    // but nothing in the link of 1 leads to it, so it stays.
    EXPECT_EQ(model.RemoveSourceLinksOf(1), 2);
    EXPECT_EQ(Masters(model.SourceLinks()), std::vector<int>{3});
    // A device without a link gives -1 here, whereas RemoveSourceLink reports 0 when it finds
    // nothing.
    EXPECT_EQ(model.RemoveSourceLinksOf(5), -1);
    EXPECT_EQ(model.RemoveSourceLink(3), 1);
    EXPECT_EQ(model.RemoveSourceLink(3), 0);
}
