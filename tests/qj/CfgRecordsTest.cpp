/*
 * The panel configuration records are checked down to the byte: header, key, partition, menu,
 * panel and panel header, each nested in the next larger one. Expected archives are built by hand
 * with ArchiveBytes, then compared with what a record stores and fed back to a fresh record. A
 * CfgTestModel is created before records that need a context: it supplies sizes, defined colours
 * and default statuses, and collects the ids and pointers that records report. Other tests cover
 * older and refused versions, copying, colours and device assignments.
 */
#include "ArchiveBytes.h"
#include "CArchive.h"
#include "CCfgHeader.h"
#include "CCfgMenu.h"
#include "CCfgPanelQJ32.h"
#include "CCfgQJ32PanelHdr.h"
#include "CfgTestModel.h"

#include <gtest/gtest.h>

namespace
{

// The record is not const because storing can change it: a colour partition, for one, drops
// undefined colours while it is stored.
template <typename Record>
std::string Stored(Record& record)
{
    CArchive archive;
    record.Serialize(archive);
    return archive.Bytes();
}

// Reaching the end matters as much as the values: a field skipped by the read would leave bytes
// over and shift whatever follows in a larger archive.
template <typename Record>
void Load(Record& record, const std::string& bytes)
{
    CArchive archive(bytes);
    record.Serialize(archive);
    EXPECT_TRUE(archive.IsAtEnd());
}

// The position is kept twice, in the key and in its attributes, and both must agree with the slot.
// Status 37 is also the default of function 5 in CfgTestModel, so a read leaves it alone.
void FillSourceKey(CCfgControls& control, int position)
{
    control.word0 = 6;
    control.position = position;
    control.function = 5;
    control.deviceKey = 7;
    control.deviceName = "CAM1";
    control.attributes.index = position;
    control.attributes.statusId = 37;
    control.attributes.primaryText = "SRC1";
    control.attributes.alternateValue = 3;
}

// The bytes that FillSourceKey's key must give. A class is written with its name the first time in
// an archive and by number afterwards, which is what firstClasses selects.
ArchiveBytes& SourceKeyBytes(ArchiveBytes& bytes, bool firstClasses, int position)
{
    firstClasses ? bytes.NewClass("CCfgControls") : bytes.KnownClass(2);
    bytes.Ints({6, position, 5, -1, 7}).Text("CAM1").Ints({-1, -1}).Header(4, 1);
    firstClasses ? bytes.NewClass("CCfgCtrlAttrib") : bytes.KnownClass(3);
    bytes.Ints({0, position, -1, 37}).Text("SRC1").Text("").Text("");
    // The 3 is the alternate value, which only version 4 of the attributes stores. The two texts
    // at the end belong to the attributes and to the key itself.
    return bytes.Ints({-1, -1, 3, -1, -1, -1, 0, 0}).Text("").Text("");
}

CCfgMenu& FillMenu(CCfgMenu& menu)
{
    // The reset comes first, so that the menu holds nothing but the values below: one partition in
    // use, with one key in slot 2.
    menu.Reset();
    menu.slot = 0;
    menu.uniqueId = 2000;
    menu.name = "MAIN";
    menu.topLabel = "TOP";
    menu.bottomLabel = "BOT";
    menu.used = true;
    menu.layout = 1;
    menu.entry0Menu = 2002;
    CCfgPartition& partition = *menu.Partition(1);
    partition.uniqueId = 2001;
    partition.inUse = 1;
    FillSourceKey(*partition.Control(2), 2);
    return menu;
}

} // namespace

TEST(CfgRecords, AFreshHeaderIsThirtyNineBytes)
{
    CCfgHeader header;
    // The literal is split after \x05 because a hex escape would swallow the digits that follow.
    // The sum is 4 for the number -1, 6 for the version text, 1 for an empty text, 6 + 6 for
    // "Blank" twice and 16 for four zero numbers: 39.
    std::string expected = "\xFF\xFF\xFF\xFF\x05"
                           "00.01";
    expected += std::string(1, '\0') + "\x05" + "Blank" + "\x05" + "Blank" + std::string(16, '\0');
    ASSERT_EQ(expected.size(), 39u);
    CArchive archive;
    // SerializeFields writes the bare fields, so no class name stands in front of them.
    header.SerializeFields(archive);
    EXPECT_EQ(archive.Bytes(), expected);
}

TEST(CfgRecords, AKeyIsStoredFieldByFieldAndReadsBackTheSame)
{
    CCfgControls control;
    FillSourceKey(control, 2);
    ArchiveBytes expected;
    SourceKeyBytes(expected, true, 2);
    EXPECT_EQ(Stored(control), expected.Bytes());

    CCfgControls read;
    // The second device name is not part of the stored form. Setting it before the read shows that
    // reading leaves it as it was.
    read.SetSecondDeviceName("kept");
    Load(read, expected.Bytes());
    EXPECT_EQ(Stored(read), expected.Bytes());
    EXPECT_EQ(read.GetSecondDeviceName(), "kept");
}

TEST(CfgRecords, ReadingAKeyFillsDefaultsTheStoreLeavesOpen)
{
    CfgTestModel model;
    struct Case
    {
        int function;
        int deviceKey;
        int statusId;
        int expectedKey;
        int expectedLookup;
        int expectedStatus;
        const char* expectedName;
    } cases[] = {
        {24, -1, 5, 0, 0, 5, ""},     // a first-item key gets key and lookup 0
        {5, 3, -1, 3, -1, 37, "SRC"}, // status from the function definition
        {5, 3, 9, 3, -1, 9, ""},      // a stored status stays, its name is rebuilt later
        {6, 3, -1, 3, -1, -1, ""},    // no definition: unchanged
    };
    for (const Case& c : cases)
    {
        CCfgControls control;
        control.function = c.function;
        control.deviceKey = c.deviceKey;
        control.attributes.statusId = c.statusId;
        // The status name is not stored either, so "old" must not come back: the result is the
        // definition's name or empty.
        control.attributes.SetStatusName("old");
        CCfgControls read;
        Load(read, Stored(control));
        EXPECT_EQ(read.deviceKey, c.expectedKey) << c.function;
        EXPECT_EQ(read.lookupKey, c.expectedLookup) << c.function;
        EXPECT_EQ(read.attributes.statusId, c.expectedStatus) << c.function;
        EXPECT_EQ(read.attributes.GetStatusName(), c.expectedName) << c.function;
    }
}

TEST(CfgRecords, OlderAttributeVersionsConvertUpward)
{
    for (int version : {1, 2, 3})
    {
        ArchiveBytes bytes;
        bytes.NewClass("CCfgControls").Ints({0, 1, -1, -1, -1}).Text("").Ints({-1, -1}).Header(version, 1);
        bytes.NewClass("CCfgCtrlAttrib").Ints({0, 1, -1, 4}).Text("A").Text("B").Text("C").Ints({8, 9, -1, -1});
        // Each version appends to the one before: version 2 adds the list choice, version 3 the
        // partition choice and the salvo. What a version lacks must read as its default, -1 or,
        // for the partition choice, 0.
        if (version >= 2)
            bytes.Int(255);
        if (version >= 3)
            bytes.Ints({2, 1});
        bytes.Text("X").Text("T");
        CCfgControls read;
        Load(read, bytes.Bytes());
        const CCfgCtrlAttrib& a = read.attributes;
        // Joining the four texts checks their order in one comparison; two swapped texts would not
        // give ABCX.
        EXPECT_EQ(a.primaryText + a.secondaryText + a.auxText + a.extraText, "ABCX");
        EXPECT_EQ(a.param4, 8);
        EXPECT_EQ(a.param5, 9);
        EXPECT_EQ(a.listChoice, version == 2 ? 255 : -1) << version << ": only versions 3 and 4 turn 255 into -1";
        EXPECT_EQ(a.partitionChoice, version >= 3 ? 2 : 0) << version;
        EXPECT_EQ(a.salvo, version >= 3 ? 1 : -1) << version;
        EXPECT_EQ(a.alternateValue, -1) << version;
        EXPECT_EQ(read.trailerText, "T");
    }
}

TEST(CfgRecords, ARefusedOrCutArchiveFailsWithItsMessage)
{
    ArchiveBytes newer;
    // Version 5 is one above the 4 that is written today. The message is compared letter by
    // letter, including its spelling of the class.
    newer.NewClass("CCfgControls").Ints({0, 1, -1, -1, -1}).Text("").Ints({-1, -1}).Header(5, 1);
    CCfgControls control;
    CArchive refused(newer.Bytes());
    try
    {
        control.Serialize(refused);
        FAIL() << "a newer attribute version must be refused";
    }
    catch (const CArchiveException& error)
    {
        EXPECT_EQ(error.GetCause(), CArchiveException::badFormat);
        EXPECT_STREQ(error.what(), "CCfCtrlAttrib version unsupported");
    }

    CCfgControls full;
    FillSourceKey(full, 2);
    const std::string bytes = Stored(full);
    // The cuts fall inside the first class tag, further along in the record, and one byte before
    // the end, where just the length byte of the last empty text is missing. Even that must throw
    // rather than pass as an empty text.
    for (size_t cut : {size_t{3}, size_t{40}, bytes.size() - 1})
    {
        CArchive cutArchive(bytes.substr(0, cut));
        CCfgControls read;
        EXPECT_THROW(read.Serialize(cutArchive), CArchiveException) << cut;
    }
}

TEST(CfgRecords, AKeyPartitionStoresOnlyKeysWithAFunction)
{
    CfgTestModel model;
    CCfgPartition partition(256);
    partition.Reset();
    partition.position = 1;
    partition.uniqueId = 2001;
    partition.inUse = 1;
    // A partition of kind 0 does not store these two values: the expected numbers below contain
    // neither 0x0000FF nor 4.
    partition.colour1 = 0x0000FF;
    partition.word11 = 4;
    FillSourceKey(*partition.Control(2), 2);

    ArchiveBytes expected;
    // The final 1 counts the stored keys. One of 256 slots is written, and its stored position
    // takes it back to slot 2 on reading.
    expected.NewClass("CCfgPartition").Ints({0, 1, 2001, 0, 1, -1, -1, -1, 0, -1}).Header(1, 1);
    SourceKeyBytes(expected, true, 2).Text("");
    EXPECT_EQ(Stored(partition), expected.Bytes());

    CCfgPartition read(256);
    read.Reset();
    Load(read, expected.Bytes());
    EXPECT_EQ(Stored(read), expected.Bytes());
    EXPECT_EQ(read.Control(2)->deviceName, "CAM1");
    EXPECT_EQ(read.CountUsedControls(), 1);
    EXPECT_TRUE(model.claimed.count(2001));

    // Without an id the partition stores nothing at all, not even its class name.
    partition.uniqueId = -1;
    EXPECT_EQ(Stored(partition), "");
}

TEST(CfgRecords, AKeySlotNeverUsedCopiesAsAResetKey)
{
    CCfgPartition unused(256);
    unused.Reset();
    CCfgPartition partition(256);
    partition.Reset();
    FillSourceKey(*partition.Control(2), 2);
    partition.Control(2)->secondDeviceName = "VTR1";
    // A second used key, in a slot that the source of the copy has never touched either, so the
    // assignment has to clear both.
    partition.Control(7)->function = 6;

    partition = unused;
    EXPECT_EQ(partition.CountUsedControls(), 0);
    const CCfgControls& key = *partition.Control(2);
    EXPECT_FALSE(key.HasFunction());
    EXPECT_EQ(key.deviceKey, -1);
    EXPECT_EQ(key.deviceName, "");
    EXPECT_EQ(key.attributes.primaryText, "");
    // The reset keys still know their own slot number, which the stored form relies on.
    EXPECT_EQ(key.position, 2);
    EXPECT_EQ(key.attributes.index, 2);
    EXPECT_EQ(key.secondDeviceName, "VTR1") << "a copy keeps the key's own second device name";
    EXPECT_EQ(partition.Control(7)->position, 7);
    // Slots run from 0 to 255, so 256 gives null.
    EXPECT_EQ(partition.Control(256), nullptr);
}

TEST(CfgRecords, AColourPartitionKeepsOnlyDefinedColours)
{
    CfgTestModel model;
    CCfgPartition partition(256);
    partition.Reset();
    partition.uniqueId = 2005;
    // Kind 1 makes this a colour partition, whose two colours are checked against the model on
    // storing. 0x123456 is not defined there and becomes -1 in the record itself, which is why the
    // returned bytes are not needed.
    partition.kind = 1;
    partition.colour1 = 0x0000FF;
    partition.colour2 = 0x123456;
    Stored(partition);
    EXPECT_EQ(partition.colour1, 0x0000FF);
    EXPECT_EQ(partition.colour2, -1);
}

TEST(CfgRecords, AMenuWithOnePartitionIsStoredAndReadBack)
{
    CfgTestModel model;
    CCfgMenu menu;
    FillMenu(menu);
    ArchiveBytes expected;
    // The bytes are written out in full here, without the helper, so the nesting of menu,
    // partition, key and attributes can be read in one place.
    expected.NewClass("CCfgMenu").Ints({0, 0, 2000}).Text("MAIN").Text("").Text("TOP").Text("BOT");
    expected.Ints({1, 1, 15, 2002, 0}).Header(1, 1);
    expected.NewClass("CCfgPartition").Ints({0, 1, 2001, 0, 1, -1, -1, -1, 0, -1}).Header(1, 1);
    expected.NewClass("CCfgControls").Ints({6, 2, 5, -1, 7}).Text("CAM1").Ints({-1, -1}).Header(4, 1);
    expected.NewClass("CCfgCtrlAttrib").Ints({0, 2, -1, 37}).Text("SRC1").Text("").Text("");
    // The four empty texts close the levels from the inside out: attributes, key, partition, menu.
    expected.Ints({-1, -1, 3, -1, -1, -1, 0, 0}).Text("").Text("").Text("").Text("");
    EXPECT_EQ(Stored(menu), expected.Bytes());

    CCfgMenu read;
    read.Reset();
    Load(read, expected.Bytes());
    EXPECT_EQ(Stored(read), expected.Bytes());
    // Besides the ids of the menu and its partition, the id of the menu that entry 0 leads to is
    // claimed too, so it cannot be given to something else.
    EXPECT_EQ(model.claimed, (std::set<int>{2000, 2001, 2002}));

    menu.uniqueId = -1;
    EXPECT_EQ(Stored(menu), "") << "a menu without id leaves no bytes, not even its class";
}

TEST(CfgRecords, APanelRoundTripsItsMenusTablesAndColours)
{
    CfgTestModel model;
    CCfgPanelQJ32 panel;
    panel.Initialise(QJModelNumbers());
    panel.name = "QJ1";
    FillMenu(*panel.Menu(0));
    panel.sources[12].key = 12;
    panel.sources[12].longName = "CAM12";
    panel.destinations[3].key = 3;
    panel.SetColorAttrib(CCfgColorAttrb(4, "ON AIR", 2, 5));
    // This colour has no id and the next has no colours. Both are accepted by the panel and left
    // out when it is stored, so one of three comes back.
    panel.SetColorAttrib(CCfgColorAttrb(-1, "NO ID", 2, 5));
    panel.SetColorAttrib(CCfgColorAttrb(6, "NO COLOUR", -1, -1));
    const std::string bytes = Stored(panel);

    CCfgPanelQJ32 read;
    read.Initialise(QJModelNumbers());
    Load(read, bytes);
    EXPECT_EQ(Stored(read), bytes);
    EXPECT_EQ(read.name, "QJ1");
    EXPECT_EQ(read.Menu(0)->Partition(1)->Control(2)->deviceKey, 7);
    EXPECT_EQ(read.sources[12].longName, "CAM12");
    // The counts follow from the entries that hold a key, not from the size of the tables.
    EXPECT_EQ(read.sourceCount, 1);
    EXPECT_EQ(read.destinationCount, 1);
    read.sourceTableId = 2100;
    // The argument is stored in full before the read starts, so the panel can be read from its own
    // bytes.
    Load(read, Stored(read));
    EXPECT_EQ(read.sourceTableId, -1) << "table ids are given again after every read";
    EXPECT_EQ(read.ColorAttribs().size(), 1u) << "no id or no colour: not stored";
    EXPECT_EQ(read.GetColor(4), 2);
    // The model must point at the menus of the panel read last, not at those of the panel that was
    // stored.
    EXPECT_EQ(model.menus.at(2000), read.Menu(0));
    EXPECT_EQ(model.partitions.at(2001), read.Menu(0)->Partition(1));
}

// The device tables' ids are stored as the panel holds them, new ids after
// the tables were made from the installation; a read gives them up, so the
// panel read and stored again stores -1 for both.
TEST(CfgRecords, TableIdsAreStoredAsHeldAndGivenUpByARead)
{
    CfgTestModel model;
    CCfgPanelQJ32 panel;
    panel.Initialise(QJModelNumbers());
    panel.sourceTableId = 2100;
    panel.destinationTableId = 2101;
    // Gives the bytes of a panel without menus, devices or colours, so that only the two table ids
    // vary. The panel kind is taken from the panel instead of being fixed here.
    const auto expected = [&panel](int sourceTableId, int destinationTableId)
    {
        ArchiveBytes bytes;
        bytes.NewClass("CCfgPanelQJ32").Ints({0, -1}).Text("").Text("").Int(panel.panelKind).Header(2, 0);
        bytes.Int(sourceTableId).Header(1, 0).Int(destinationTableId).Header(1, 0);
        return bytes.Ints({0, 0}).Header(1, 0).Int(0).Text("").Bytes();
    };
    const std::string bytes = Stored(panel);
    EXPECT_EQ(bytes, expected(2100, 2101));

    CCfgPanelQJ32 read;
    read.Initialise(QJModelNumbers());
    Load(read, bytes);
    EXPECT_EQ(read.sourceTableId, -1);
    EXPECT_EQ(read.destinationTableId, -1);
    EXPECT_EQ(Stored(read), expected(-1, -1));
}

TEST(CfgRecords, SetColorAttribReplacesChangedColoursAndAddsNoDuplicate)
{
    CCfgPanelQJ32 panel;
    panel.Initialise(QJModelNumbers());
    panel.SetColorAttrib(CCfgColorAttrb(4, "A", 1, 2));
    // The same colour a second time changes nothing. A different colour under the same id replaces
    // the entry, so an id never appears twice in this list.
    panel.SetColorAttrib(CCfgColorAttrb(4, "A", 1, 2));
    EXPECT_EQ(panel.ColorAttribs().size(), 1u);
    panel.SetColorAttrib(CCfgColorAttrb(4, "A", 3, 2));
    EXPECT_EQ(panel.ColorAttribs().size(), 1u);
    EXPECT_EQ(panel.GetColor(4), 3);
    // The map and the list hold the same colours and must change together, both here and when they
    // are cleared.
    EXPECT_EQ(panel.colourMap.at(4).colourOn, 3);
    panel.ClearColorAttribs();
    EXPECT_TRUE(panel.ColorAttribs().empty());
    EXPECT_TRUE(panel.colourMap.empty());
    // An id without a colour gives -1.
    EXPECT_EQ(panel.GetColor(4), -1);
}

TEST(CfgRecords, APanelHeaderOfAnOlderVersionGivesCurrentPanels)
{
    CfgTestModel model;
    // A version-2 header with one panel of 32 menu slots whose one menu is
    // stored in version 1 (no last word).
    ArchiveBytes bytes;
    // The third number, 1, is the panel count. The menu below names slot 5 and lacks the last
    // word, which then reads as 0.
    bytes.Int(2).Text("00.01").Text("01/02/2020").Text("QJ1").Text("Nothing").Ints({2050, 0, 1, 0});
    bytes.NewClass("CCfgPanelQJ32").Ints({0, -1}).Text("QJ1").Text("").Int(1).Header(1, 1);
    bytes.NewClass("CCfgMenu").Ints({0, 5, 2000}).Text("OLD").Text("").Text("").Text("");
    bytes.Ints({1, 3, 15, -1}).Header(1, 0).Text("");
    bytes.Int(2060).Header(1, 0).Int(2061).Header(1, 0).Ints({0, 0}).Text("");
    CCfgQJ32PanelHdr header;
    Load(header, bytes.Bytes());
    ASSERT_EQ(header.PanelCount(), 1);
    const CCfgPanelQJ32& panel = *header.Panel(0);
    // The panel gets the current 50 slots although it was stored with 32; the added ones, such as
    // 40, are empty.
    EXPECT_EQ(panel.MenuSlotCount(), 50);
    EXPECT_EQ(panel.Menu(5)->name, "OLD");
    EXPECT_EQ(panel.Menu(5)->layout, 3);
    EXPECT_EQ(panel.Menu(5)->word16, 0);
    EXPECT_FALSE(panel.Menu(40)->used);
    EXPECT_EQ(panel.sourceTableId, 2060) << "older panels keep their table ids";

    ArchiveBytes newer;
    // Version 4 is newer than the reader knows and must throw before a panel is read.
    newer.Int(4).Text("00.01").Text("").Text("QJ1").Text("Nothing").Ints({2050, 0, 1, 0});
    CCfgQJ32PanelHdr refused;
    CArchive archive(newer.Bytes());
    EXPECT_THROW(refused.Serialize(archive), CArchiveException);
}

TEST(CfgRecords, DeviceQuestionsAndClearingAssignments)
{
    CfgTestModel model;
    CCfgPanelQJ32 panel;
    panel.Initialise(QJModelNumbers());
    CCfgMenu& menu = FillMenu(*panel.Menu(0));
    CCfgControls& pair = *menu.Partition(1)->Control(3);
    // Function 33 uses two devices: its device key 9 is a destination and the second key 11 a
    // source. The key from FillMenu adds source 7, so the questions below can tell the two sides
    // apart.
    pair.function = 33;
    pair.deviceKey = 9;
    pair.attributes.secondDeviceKey = 11;
    EXPECT_TRUE(panel.UsesSource(7));
    EXPECT_TRUE(panel.UsesSource(11)) << "the second device of a pair";
    EXPECT_TRUE(panel.UsesDestination(9));
    EXPECT_FALSE(panel.UsesDestination(7));
    EXPECT_TRUE(panel.HasSourceControls());
    EXPECT_TRUE(panel.HasDestinationControls());
    // Clearing sets the device keys to -1, the second one of a pair included, and leaves the
    // functions in place.
    panel.ClearDeviceAssignments();
    EXPECT_FALSE(panel.UsesSource(7));
    EXPECT_EQ(pair.attributes.secondDeviceKey, -1);
    EXPECT_EQ(menu.Partition(1)->Control(2)->function, 5) << "the function stays";
}
