/*
 * Fills a model with data for the whole controller text and compares the result with stored texts,
 * in both directions. Populate builds the model in steps, WriteText turns it into text and
 * ParseText loads that text into a second model. Link sections change order on a round trip, so
 * they are compared apart from the rest. The expander controllers and the factory colour table
 * live outside the model, so tests set them up before writing and must not leave them changed for
 * others.
 */
#include "CDefColorAccess.h"
#include "CVarcAppData.h"
#include "JR4TextHelpers.h"

#include <gtest/gtest.h>

using jr4test::Fixture;
using jr4test::ParseText;
using jr4test::SectionOf;
using jr4test::WriteText;

namespace
{

// One number serves as both the long and the short group, so the two group tables need matching
// ids, as PopulateDevices gives them. Levels past the list keep their defaults.
CSrcDestDeviceDef Device(int key, const std::string& name8, const std::string& name4, int group,
                         std::vector<int> levels)
{
    CSrcDestDeviceDef device;
    device.key = key;
    device.longName = name8;
    device.shortName = name4;
    device.group = group;
    device.shortGroup = group;
    std::copy(levels.begin(), levels.end(), device.levels.begin());
    device.inUse = 1;
    return device;
}

// Takes the master first for readability at the call, while the record itself starts with the link
// target; the braces put the values in field order.
DeviceLinkRecord Link(const std::string& master, int masterId, const std::string& linkTo, int linkToId, int tag)
{
    return DeviceLinkRecord{linkTo, master, tag, linkToId, masterId};
}

void PopulateDevices(CJR4Editor& model)
{
    model.AddLevel({1, "VIDEO", "HD Video", 0, "0", "", 4095});
    model.AddLevel({3, "AUDIO", "AES Audio", 1, "1", "", -1});
    // The loop variable is a copy because elements of a braced list are const, and adding a group
    // may fill in fields of the record passed.
    for (GroupName group : {GroupName{0, "CAM", 5}, GroupName{1, "MON", 5}})
    {
        model.AddGroup(group);
    }
    for (GroupName group : {GroupName{0, "C", 3}, GroupName{1, "M", 3}})
    {
        model.AddGroup4(group);
    }
    // Keys 0, 1 and 272 share a bucket of the link map and 17 lies in another, which the link
    // order test relies on. The 8224 of source 272 is the value that the marks TIE and TL are read
    // as.
    model.Sources().AddDevice(Device(0, "CAM    1", "C  1", 0, {10, -1, 11}));
    model.Sources().AddDevice(Device(1, "CAM    2", "C  2", 0, {12}));
    model.Sources().AddDevice(Device(17, "CAM    3", "C  3", 0, {13}));
    model.Sources().AddDevice(Device(272, "CAM    4", "C  4", 0, {8224, -1, 14}));
    model.Destinations().AddDevice(Device(0, "MON    1", "M  1", 1, {20, -1, 21}));
    model.Destinations().AddDevice(Device(2, "MON    2", "M  2", 1, {22}));
    model.Sources().SetChangeCounter(5);
    model.Destinations().SetChangeCounter(6);
}

void PopulateCategoriesBinsLinks(CJR4Editor& model)
{
    for (CategoryName category : {CategoryName{-1, "SPORT", 2, -1}, CategoryName{-1, "NEWS", 1, 1}})
    {
        model.AddCategory(category);
    }
    // Keys 100 to 107 belong to no source, yet they remain members: reading the golden text gives
    // a count of 12.
    for (int key : {0, 1, 17, 272, 100, 101, 102, 103, 104, 105, 106, 107})
    {
        model.SourceCategoryMembers().AddMember(1, key);
    }
    model.DestCategoryMembers().AddMember(1, 0);
    model.DestCategoryMembers().AddMember(1, 2);
    for (BinSrcName bin : {BinSrcName{-1, "FAVS", 4}, BinSrcName{-1, "ALL", 7}})
    {
        model.AddSourceBin(bin);
    }
    BinDestName out{-1, "OUT", 1};
    model.AddDestBin(out);
    model.SourceBinMembers().AddMember(4, 1);
    model.SourceBinMembers().AddMember(4, 0);
    model.SourceBinMembers().AddMember(7, 17);
    model.DestBinMembers().AddMember(1, 2);
    // Each link needs two records, a P on one device and an S on its partner pointing back. A P
    // line without its S line is dropped when the text is read.
    model.SetSourceLink(Link("CAM    1", 0, "CAM    2", 1, DeviceLinkRecord::kTagP));
    model.SetSourceLink(Link("CAM    2", 1, "CAM    1", 0, DeviceLinkRecord::kTagS));
    model.SetSourceLink(Link("CAM    3", 17, "CAM    4", 272, DeviceLinkRecord::kTagP));
    model.SetSourceLink(Link("CAM    4", 272, "CAM    3", 17, DeviceLinkRecord::kTagS));
    model.SetDestLink(Link("MON    1", 0, "MON    2", 2, DeviceLinkRecord::kTagP));
    model.SetDestLink(Link("MON    2", 2, "MON    1", 0, DeviceLinkRecord::kTagS));
}

void PopulateControllerSettings(CJR4Editor& model)
{
    model.SetDefaultColourVersion(2);
    // The name passed here does not last: after reading the golden text, attribute 3 is called
    // "Lock".
    model.SetDefaultColour({3, "ignored", 100, 200});
    model.SetDefaultColour({-5, "Not written", 1, 1});
    model.AlternatePorts() = {{"ALT", "127.0.0.1", 5001}};
    // This table belongs to the application data and not to the model, so entries of an earlier
    // test would show up in the text unless it is emptied first.
    auto& expanders = TheAppData().expanderControllers;
    expanders.fill({});
    expanders[0] = {5002, "127.0.0.1", "EXP1"};
    expanders[1] = {5003, "127.0.0.1", "EXP2"};
    model.SyslogServerName() = "127.0.0.1";
    // Source 0 gets both texts and source 17 only the extra one, so the text covers a device with
    // an empty description. Destination 2 below has the reverse, a description alone.
    for (int key : {0, 17})
    {
        CSrcDestDeviceDef device;
        model.Sources().GetDeviceCopy(key, device);
        device.extraText = key == 0 ? "Camera one" : "Alias only";
        device.description = key == 0 ? "Studio A" : "";
        model.Sources().SetDeviceByKey(key, device);
    }
    CSrcDestDeviceDef monitor;
    model.Destinations().GetDeviceCopy(2, monitor);
    monitor.description = "Monitor wall";
    model.Destinations().SetDeviceByKey(2, monitor);
    model.Snmp() = {"Main hall", "ops", "72", "1.3.6.1.4.1.32473.1", "pub", "priv", {"127.0.0.1", "127.0.0.2"}};
}

void PopulateSalvosAndPorts(CJR4Editor& model)
{
    // Each row is salvo, source, destination and level mask. Rows of one salvo must stand
    // together, because the step number restarts whenever the salvo changes.
    const std::vector<std::array<int, 4>> steps = {{0, 1, 2, 1},  {0, 3, 4, 5},        {1, 0, 0, 15},
                                                   {1, 17, 2, 4}, {1, 272, 0, 0xffff}, {127, 1, 2, 3}};
    int previous = -1;
    int step = 0;
    for (const auto& [salvo, source, destination, mask] : steps)
    {
        // The six rows get the steps 0, 1, then 0, 1, 2, then 0. A salvo that came back later in
        // the list would overwrite its own step 0.
        step = salvo == previous ? step + 1 : 0;
        previous = salvo;
        model.SalvoBuffers().Step(salvo, step) = SalvoStep{source, destination, mask, "XPT"};
    }
    model.SerialPorts().SetPort(2, {"TOV1i", "9600", 7, "Even", 2});
}

void PopulateTieLines(CJR4Editor& model)
{
    model.SetMaxTieLines(20);
    model.SetMaxTieSearch(3);
    poolentry& first = model.TiePools().pools[0];
    first = {1, 0x4, 0x1, 5, 10, "POOL A", 50};
    poolentry& second = model.TiePools().pools[1];
    second = {2, 0x1, 0x4, 2, 4, "B", -1};
    // Tie line 2 was deleted: its record stays free between the others.
    model.TieLines().lines.resize(3);
    tieline& one = model.TieLines().lines[0];
    one.index = 1;
    one.pool = 1;
    one.name = "TL1";
    one.levelCount = 2;
    one.srcInput[0] = 5;
    one.dstOutput[1] = 7;
    tieline& three = model.TieLines().lines[2];
    three.index = 3;
    three.pool = 2;
    three.name = "TL3";
    three.levelCount = 2;
    three.dstOutput[0] = 8;
    three.srcInput[1] = 6;
}

void PopulateDestTablesAndStatus(CJR4Editor& model)
{
    // Destination 0 names pool 1 twice. Writing leaves the repeat out and sets its slot to -1, so
    // WriteText changes the very model it writes.
    DestTiePool pools;
    pools.destination = 0;
    pools.values[0] = 1;
    pools.values[1] = 2;
    pools.values[2] = 1;
    model.SetDestTiePoolAssign(pools);
    // PopulateTieLines defines pools 1 and 2 only, so this destination refers to a pool that does
    // not exist.
    DestTiePool undefinedPools;
    undefinedPools.destination = 2;
    undefinedPools.values[0] = 9;
    model.SetDestTiePoolAssign(undefinedPools);
    // The attributes start as a copy of the pool record; the third value is reset so that they
    // hold 1 and 2 alone.
    DestTiePool attributes = pools;
    attributes.values[2] = -1;
    model.SetDestAttributes(attributes);
    DestTiePool noAttributes;
    noAttributes.destination = 2;
    model.SetDestAttributes(noAttributes);

    // Slot 1 has a text but no flag, and slot 2 has both. Reading back gives slot 1 the flag -1
    // and slot 2 the flag 1.
    CustomStatus camera;
    camera.deviceIndex = 0;
    camera.texts8[0] = "CAM ONE";
    camera.texts4[0] = "C1";
    camera.slotFlags[0] = 1;
    camera.texts8[1] = "UNUSED";
    camera.texts8[2] = "AUD";
    camera.texts4[2] = "A";
    camera.slotFlags[2] = 1;
    model.AddCustomStatus(camera, 0);
    // No source has key 999, and the table read back holds the camera record alone.
    CustomStatus gone;
    gone.deviceIndex = 999;
    model.AddCustomStatus(gone, 0);
    CustomStatus monitor;
    // The last argument selects the table, 0 for sources and 1 for destinations, so device index 2
    // means destination 2 here.
    monitor.index = 5;
    monitor.deviceIndex = 2;
    monitor.texts8[0] = "MON TWO";
    monitor.texts4[0] = "M2";
    model.AddCustomStatus(monitor, 1);
}

// Every section of the text holds data.
void Populate(CJR4Editor& model)
{
    // The devices come first because PopulateControllerSettings fetches sources 0 and 17 and
    // destination 2, changes the copies and stores them back.
    PopulateDevices(model);
    PopulateCategoriesBinsLinks(model);
    PopulateControllerSettings(model);
    PopulateSalvosAndPorts(model);
    PopulateTieLines(model);
    PopulateDestTablesAndStatus(model);
}

// Erases the first occurrence of what SectionOf returns. An empty section would match at position
// 0 and remove nothing.
std::string WithoutSection(const std::string& text, const std::string& header)
{
    std::string rest = text;
    const std::string section = SectionOf(text, header);
    rest.erase(rest.find(section), section.size());
    return rest;
}

// GoogleTest creates a new fixture object for each test, so the saved table lives exactly as long
// as the test body that overwrites the expanders.
class JR4FullModel : public ::testing::Test
{
protected:
    jr4test::SavedExpanderTable savedExpanders;
};

} // namespace

TEST_F(JR4FullModel, EverySectionMatchesTheGoldenText)
{
    // Declared before the model and so destroyed after it: the colour table is in place for the
    // whole life of the model.
    jr4test::FixedColourTable colours;
    CJR4Editor model;
    Populate(model);
    EXPECT_EQ(WriteText(model), Fixture("full_model.txt"));
}

TEST_F(JR4FullModel, WriteReadWriteIsByteIdenticalApartFromTheLinkOrder)
{
    jr4test::FixedColourTable colours;
    CJR4Editor model;
    Populate(model);
    const std::string first = WriteText(model);
    // Only the model is new. The expander entries set by Populate are still in the application
    // data when the text is parsed.
    CJR4Editor reread;
    ParseText(reread, first);
    const std::string second = WriteText(reread);
    for (const char* header : {"[SRC_DEVICE_LINK_LIST]", "[DEST_DEVICE_LINK_LIST]"})
    {
        // Requiring a difference keeps the exception honest: if the order ever stopped changing,
        // these sections would no longer need to be left out below.
        EXPECT_NE(SectionOf(second, header), SectionOf(first, header)) << header;
    }
    EXPECT_EQ(WithoutSection(WithoutSection(second, "[SRC_DEVICE_LINK_LIST]"), "[DEST_DEVICE_LINK_LIST]"),
              WithoutSection(WithoutSection(first, "[SRC_DEVICE_LINK_LIST]"), "[DEST_DEVICE_LINK_LIST]"));
    // Reading puts the lines of one bucket in the opposite order, so a
    // second round trip gives the first text back.
    CJR4Editor third;
    ParseText(third, second);
    EXPECT_EQ(WriteText(third), first);
}

TEST_F(JR4FullModel, LinkLinesReadBackInReverseOrderWithinABucket)
{
    jr4test::FixedColourTable colours;
    CJR4Editor model;
    Populate(model);
    CJR4Editor reread;
    ParseText(reread, WriteText(model));
    const std::string links = SectionOf(WriteText(reread), "[SRC_DEVICE_LINK_LIST]");
    // The first text lists masters 272, 1, 0 and then 17. Each line read becomes the newest in its
    // bucket, so the first three come back as 0, 1, 272, while 17 is alone in its bucket and stays
    // last.
    EXPECT_EQ(links.substr(links.find("\nP, ") + 1), "P, \"CAM    1\", 0, \"CAM    2\", 1\n"
                                                     "S, \"CAM    2\", 1, \"CAM    1\", 0\n"
                                                     "S, \"CAM    4\", 272, \"CAM    3\", 17\n"
                                                     "P, \"CAM    3\", 17, \"CAM    4\", 272");
    // Both sides of the link are copied into the devices: linkText and linkA name the partner, and
    // linkB is 1 on the P side and 0 on the S side.
    const CSrcDestDeviceDef* master = reread.Sources().GetDeviceByKey(17);
    ASSERT_NE(master, nullptr);
    EXPECT_EQ(master->linkText, "CAM    4");
    EXPECT_EQ(master->linkA, 272);
    EXPECT_EQ(master->linkB, 1);
}

TEST_F(JR4FullModel, ReadingFillsTheModel)
{
    jr4test::FixedColourTable colours;
    CJR4Editor model;
    // Starts from the stored text and not from WriteText, so a writer and a reader that err in the
    // same way cannot hide each other's mistake.
    ParseText(model, Fixture("full_model.txt"));
    EXPECT_EQ(model.SalvoBuffers().Step(1, 0).levelMask, 15);
    EXPECT_EQ(model.SalvoBuffers().Step(1, 2).levelMask, 0xffff);
    // Salvo 1 has steps 0 to 2; the step after the last keeps destination -1.
    EXPECT_EQ(model.SalvoBuffers().Step(1, 3).destination, -1);
    EXPECT_EQ(model.SerialPorts().GetPort(2).parity, "Even");
    EXPECT_EQ(model.Snmp().location, "Main hall");
    EXPECT_EQ(model.Snmp().trapSinks[1], "127.0.0.2");
    EXPECT_EQ(model.Snmp().trapSinks[2], "");
    EXPECT_EQ(model.SyslogServerName(), "127.0.0.1");
    ASSERT_EQ(model.TieLines().lines.size(), 3u);
    EXPECT_EQ(model.TieLines().lines[1].name, "");
    EXPECT_EQ(model.TieLines().lines[2].name, "TL3");
    // Level 1 of the record at position 2, which PopulateTieLines set through srcInput[1].
    EXPECT_EQ(model.TieLines().GetLevel(CTieLineDef::kSourceInput, 1, 2), 6);
    EXPECT_EQ(model.TiePools().pools[0].name, "POOL A");
    EXPECT_EQ(model.TiePools().pools[0].alarmPercent, 50);
    const CSrcDestDeviceDef* camera = model.Sources().GetDeviceByKey(0);
    ASSERT_NE(camera, nullptr);
    EXPECT_EQ(camera->optionD, 1);
    // No device was given a category name; it follows from source 0 being a member of category 1.
    EXPECT_EQ(camera->category, "NEWS");
    EXPECT_EQ(camera->extraText, "Camera one");
    EXPECT_EQ(camera->linkA, 1);
    EXPECT_EQ(model.SourceCategoryMembers().Find(1)->Count(), 12);
    EXPECT_EQ(model.GetDefaultColourOn(3), 100);
    EXPECT_EQ(model.FindColourAttr(3)->name, "Lock");
    EXPECT_EQ(model.GetDefaultColourVersion(), 2);
    ASSERT_EQ(model.AlternatePorts().size(), 1u);
    EXPECT_EQ(model.AlternatePorts()[0].port, 5001);
    ASSERT_EQ(model.CustomStatusTable(CJR4Editor::kCustomStatusSources).Count(), 1);
    EXPECT_EQ(model.CustomStatusTable(CJR4Editor::kCustomStatusSources).Records()[0].slotFlags[2], 1);
    EXPECT_EQ(model.CustomStatusTable(CJR4Editor::kCustomStatusSources).Records()[0].slotFlags[1], -1);
}

TEST_F(JR4FullModel, FreshModelWithTheShippedColourFile)
{
    // Populate does not run here, so the expanders are cleared by hand to give the text of an
    // empty controller.
    TheAppData().expanderControllers.fill({});
    CDefColorAccess factory;
    ASSERT_EQ(factory.Load(std::string(varc_build::kBinDir) + "/" + CDefColorAccess::kFileName), 1);
    // The call takes a pointer to a local object, so the earlier table must be put back before
    // factory goes out of scope. ASSERT_EQ can leave the test early, which is why loading is
    // checked before the swap, and the comparison waits until after the restore.
    const IFactoryColourTable* previous = SetFactoryColourTable(&factory);
    CJR4Editor model;
    const std::string text = WriteText(model);
    SetFactoryColourTable(previous);
    EXPECT_EQ(text, Fixture("fresh_model_factory_colours.txt"));
}

TEST_F(JR4FullModel, TheSampleControllerTextCarriesTheFactoryColoursAndReadsBackAsWritten)
{
    TheAppData().expanderControllers.fill({});
    CDefColorAccess factory;
    ASSERT_EQ(factory.Load(std::string(varc_build::kBinDir) + "/" + CDefColorAccess::kFileName), 1);
    const IFactoryColourTable* previous = SetFactoryColourTable(&factory);
    // The sample is read and written under the same factory colours, and the result must equal the
    // file character for character.
    const std::string shipped = ReadWholeFile(std::string(varc_build::kSourceDir) + "/data/sample/controller.txt");
    CJR4Editor model;
    ParseText(model, shipped);
    const std::string written = WriteText(model);
    SetFactoryColourTable(previous);
    EXPECT_EQ(written, shipped);
    const std::string colours = SectionOf(shipped, "[QJ32_DEF_ATTRB_COLORS]");
    // Every colour of the loaded definition file must also appear by name in the sample, which
    // ties the two data files together.
    for (const CCfgColorAttrb& colour : factory.Definitions())
        EXPECT_NE(colours.find(colour.name), std::string::npos) << colour.name;
}
