/*
 * Follows whole panels through creating, loading, changing, saving and reading out, using the
 * store, installation and message responder of the fixture. A CCfgQJ32Editor is attached first and
 * then loads a panel by name, either the stored one or a parked edit if there is one. Changes are
 * made directly on the loaded objects and reach the store through the save and park calls, so most
 * tests check the result with a second editor. The removal tests instead let EmptyKeysOfRemoved
 * change the stored objects itself.
 */
#include "CArchive.h"
#include "QJPanelFixture.h"
#include "TestFiles.h"

#include <cstring>

namespace
{
// Copying the bytes avoids a read through a pointer that may not be aligned. The offset is not
// checked, so offset + 4 must lie within the block.
int IntAt(const std::vector<uint8_t>& block, size_t offset)
{
    int32_t value = 0;
    std::memcpy(&value, block.data() + offset, 4);
    return value;
}
} // namespace

TEST_F(QJPanelFixture, ANewPanelGetsTheNavigationMenusOfItsModel)
{
    CreatePanel("QJ32A", "ZEB-QJ32");
    CreatePanel("QJ80A", "ZEB-QJ80");
    CCfgQJ32Editor qj32;
    Attach(qj32);
    ASSERT_EQ(qj32.LoadPanel("QJ32A", CCfgBaseEditor::kStoredOnly), 1);
    const CCfgPanelQJ32& panel = *qj32.GetFirstPanel();
    // A ZEB-QJ32 has 50 menu slots and keeps its two navigation menus in the last two, 48 and 49.
    // The ZEB-QJ80 below has 49 slots and a single navigation menu in slot 48.
    EXPECT_EQ(panel.MenuSlotCount(), 50);
    EXPECT_EQ(panel.Menu(48)->uniqueId, 15);
    EXPECT_EQ(panel.Menu(48)->name, "LPANEL_NAV-PANEL");
    EXPECT_EQ(panel.Menu(48)->Partition(0)->Control(6)->function, 34);
    EXPECT_EQ(panel.Menu(48)->Partition(0)->Control(1)->deviceKey, 1);
    EXPECT_EQ(panel.Menu(49)->uniqueId, 23);
    EXPECT_EQ(panel.Menu(49)->Partition(0)->uniqueId, 24);
    // The look-up by id returns the very object in the slot, not a copy, so a change through
    // either is seen by both.
    EXPECT_EQ(qj32.MenuById(23), panel.Menu(49));

    CCfgQJ32Editor qj80("ZEB-QJ80");
    Attach(qj80);
    ASSERT_EQ(qj80.LoadPanelWithModel("QJ80A", "ZEB-QJ80"), 1);
    const CCfgPanelQJ32& panel80 = *qj80.GetFirstPanel();
    EXPECT_EQ(panel80.MenuSlotCount(), 49);
    EXPECT_EQ(panel80.Menu(48)->uniqueId, 15);
    // The same key of the same menu holds 5 here and 1 on the ZEB-QJ32, so the contents of the
    // navigation menu depend on the model.
    EXPECT_EQ(panel80.Menu(48)->Partition(0)->Control(1)->deviceKey, 5);
    EXPECT_EQ(panel80.Menu(48)->Partition(0)->Control(7)->deviceKey, -1);
    EXPECT_EQ(panel80.CountUsedMenus(), 1);
}

TEST_F(QJPanelFixture, TablesFollowTheInstallationOnReload)
{
    CreatePanel("QJ1", "ZEB-QJ32");
    CCfgQJ32Editor model;
    Attach(model);
    // No edit is parked, so asking for the edit copy first still loads the stored panel.
    ASSERT_EQ(model.LoadPanel("QJ1", CCfgBaseEditor::kEditCopyFirst), 1);
    EXPECT_EQ(model.GetFirstPanel()->sources[7].longName, "VTR7");
    EXPECT_EQ(model.GetFirstPanel()->sourceCount, 2);
    // The table's id comes from the range for panels, which starts at 2000.
    EXPECT_GE(model.GetFirstPanel()->sourceTableId, 2000);
    model.GetFirstPanel()->sources[7].kindWord = 1; // offered on the panel
    model.GetFirstPanel()->sources[7].text = "panel's own";
    ASSERT_EQ(model.SavePanel("QJ1", "ZEB-QJ32"), 1);

    installation.Sources().GetDeviceByKey(7)->longName = "VTR7NEW";
    installation.Sources().GetDeviceByKey(1)->inUse = 0;
    // The two lines above edit the devices directly, so the counter that marks the installation as
    // changed has to be raised by hand.
    installation.Sources().SetChangeCounter(installation.Sources().GetChangeCounter() + 1);
    CCfgQJ32Editor reloaded;
    Attach(reloaded);
    ASSERT_EQ(reloaded.LoadPanel("QJ1", CCfgBaseEditor::kStoredOnly), 1);
    // On a reload the long name comes from the installation, while the kind word and the text set
    // on the panel are kept.
    EXPECT_EQ(reloaded.GetFirstPanel()->sources[7].longName, "VTR7NEW");
    EXPECT_EQ(reloaded.GetFirstPanel()->sources[7].kindWord, 1) << "the device stays offered";
    EXPECT_EQ(reloaded.GetFirstPanel()->sources[7].text, "panel's own");
    EXPECT_EQ(reloaded.GetFirstPanel()->sources[1].key, -1) << "a removed device leaves the table";
    // The panel had two sources, 1 and 7. Source 1 is no longer in use, which leaves one.
    EXPECT_EQ(reloaded.GetFirstPanel()->sourceCount, 1);
    EXPECT_EQ(reloaded.GetFirstPanel()->GetColor(4), 2) << "default colours copied";
}

TEST_F(QJPanelFixture, AStoredGraphReadsBackToTheSameBytes)
{
    CreatePanel("QJ1", "ZEB-QJ32");
    CCfgQJ32Editor model;
    Attach(model);
    ASSERT_EQ(model.LoadPanel("QJ1", CCfgBaseEditor::kStoredOnly), 1);
    ASSERT_EQ(model.SavePanel("QJ1", "ZEB-QJ32"), 1);
    // Table ids are given again after every read, so compare from the
    // second store on.
    CCfgQJ32Editor second;
    Attach(second);
    ASSERT_EQ(second.LoadPanel("QJ1", CCfgBaseEditor::kStoredOnly), 1);
    const std::string stored = second.StoredForm();
    ASSERT_EQ(second.SavePanel("QJ1", "ZEB-QJ32"), 1);
    CCfgQJ32Editor third;
    Attach(third);
    ASSERT_EQ(third.LoadPanel("QJ1", CCfgBaseEditor::kStoredOnly), 1);
    // Comparing inside EXPECT_TRUE keeps the binary contents out of the output when the test
    // fails.
    EXPECT_TRUE(third.StoredForm() == stored);
    EXPECT_TRUE(messages.Calls().empty());
}

TEST_F(QJPanelFixture, AStoredGraphItCannotReadLoadsNothing)
{
    CreatePanel("QJ1", "ZEB-QJ32");
    std::string data;
    ASSERT_EQ(store.ReadDeviceData("QJ1", data), 1);
    // As in the layout archive, a four-byte field comes first, so the version's low byte is at
    // offset 4.
    data[4] = 4; // the panel header's version
    ASSERT_EQ(store.WriteDeviceData("QJ1", data), 1);
    CCfgQJ32Editor model;
    Attach(model);
    EXPECT_EQ(model.LoadPanel("QJ1", CCfgBaseEditor::kStoredOnly), 0);
    // A failed load leaves no half-read panel behind, and the user gets one message.
    EXPECT_EQ(model.GetFirstPanel(), nullptr);
    ASSERT_EQ(messages.Calls().size(), 1u);
    EXPECT_EQ(messages.Calls()[0].text, "CCfgPanelQJ32 version unsupported");

    // The first 100 bytes alone break off in the middle of the graph. The same editor can be used
    // again after a failed load, and it returns 0 for this and for a name the store does not have.
    ASSERT_EQ(store.WriteDeviceData("QJ1", data.substr(0, 100)), 1);
    EXPECT_EQ(model.LoadPanel("QJ1", CCfgBaseEditor::kStoredOnly), 0);
    EXPECT_EQ(model.LoadPanel("ABSENT", CCfgBaseEditor::kStoredOnly), 0);
}

TEST_F(QJPanelFixture, TheReadOutPanelMapRecord)
{
    CreatePanel("QJ1", "ZEB-QJ32");
    CCfgQJ32Editor model;
    Attach(model);
    ASSERT_EQ(model.PrepareReadOut("QJ1", "ZEB-QJ32"), 1);
    const std::vector<uint8_t>& block = model.PanelMapRecord();
    // The record is a head of 212 bytes followed by 50 menu entries of 40 bytes: 212 + 50 * 40 =
    // 2212. The offsets below are built from these two numbers.
    ASSERT_EQ(block.size(), 2212u);
    EXPECT_EQ(IntAt(block, 0), 1);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(block.data() + 4)), "QJ1");
    EXPECT_EQ(IntAt(block, 208), 1);
    // Two used menus: the navigation menus in slots 48 and 49.
    EXPECT_EQ(IntAt(block, 212), 15);
    // Entries are filled from the front and do not follow the slots, so the menu of slot 48 is in
    // entry 0 at 212 and that of slot 49 in entry 1 at 252.
    EXPECT_EQ(IntAt(block, 212 + 8), 15);
    EXPECT_EQ(IntAt(block, 212 + 12), 1006) << "the Nav Panel layout's id";
    EXPECT_EQ(IntAt(block, 212 + 16), 13);
    EXPECT_EQ(IntAt(block, 212 + 20), 14);
    EXPECT_EQ(IntAt(block, 212 + 24), -1);
    EXPECT_EQ(IntAt(block, 252 + 8), 23);
    // 292 is entry 2, the first one without a menu.
    EXPECT_EQ(IntAt(block, 292), -1) << "the first 32 entries start as all ones";
    // Entry 32, at 212 + 1280 = 1492, lies beyond those and is zero when unused. Code that looks
    // for free entries must expect both values.
    EXPECT_EQ(IntAt(block, 212 + 32 * 40), 0);
    EXPECT_EQ(model.Region(13)->controlCount, 8) << "key 7 of a ZEB-QJ32 stays free";
    // The region's name is put together from the menu's name and the partition's name.
    EXPECT_EQ(model.Region(13)->name, "Menu: LPANEL_NAV-PANEL: LMENU_NAV-PANEL_R0");
    EXPECT_EQ(model.ColourTable()->EntryCount(), 1);

    EXPECT_EQ(model.PrepareReadOut("ABSENT", "ZEB-QJ32"), 0);
}

TEST_F(QJPanelFixture, ATemplateHoldsNoDeviceAssignments)
{
    CreateFixturePanel();
    CCfgQJ32Editor model;
    Attach(model);
    ASSERT_EQ(model.LoadPanel("QJFIX", CCfgBaseEditor::kStoredOnly), 1);
    ASSERT_TRUE(model.ExportTemplate(folder.File("templates"), "T1.qjt"));
    // The device assignments are taken out of the exported form only. The open model must keep
    // them, or the next save would lose them.
    EXPECT_EQ(model.GetFirstPanel()->Menu(0)->Partition(0)->Control(0)->deviceKey, 7) << "the model keeps it";
    EXPECT_EQ(model.GetName(), "QJFIX");

    CCfgQJ32Editor read;
    CArchive archive(ReadWholeFile(folder.File("templates/T1.qjt")));
    // The template is read straight from its bytes, without a store or an installation attached.
    read.SerializeGraph(archive);
    ASSERT_NE(read.GetFirstPanel(), nullptr);
    EXPECT_EQ(read.GetFirstPanel()->Menu(0)->Partition(0)->Control(0)->deviceKey, -1);
    EXPECT_EQ(read.GetFirstPanel()->Menu(0)->Partition(0)->Control(1)->deviceKey, -1);
}

TEST_F(QJPanelFixture, ReadOutOfListPartitionsAndWideMenuKeys)
{
    CCfgQJ32Editor model;
    Attach(model);
    model.SetName("QJW");
    model.AddPanel("QJW");
    CCfgPanelQJ32& panel = *model.GetFirstPanel();
    SetMenu(*panel.Menu(0), 2100, "MAIN", 1);
    // A second partition, set up by hand as a list: with kind 2 and word11 at 5, the read-out
    // makes five controls of it.
    CCfgPartition& list = *panel.Menu(0)->Partition(1);
    list.uniqueId = 2105;
    list.inUse = 1;
    list.kind = 2;
    list.word9 = 0;
    list.word11 = 5;
    SetMenu(*panel.Menu(1), 2110, "WIDE", 4);
    CCfgControls& jump = *panel.Menu(0)->Partition(0)->Control(0);
    jump.function = 41;
    // The key leads to menu 2110, the one made with layout 4, so both must carry the same id.
    jump.deviceKey = 2110;
    ASSERT_EQ(model.SaveNewPanel("QJW", "ZEB-QJ32"), 1);

    CCfgQJ32Editor readOut;
    Attach(readOut);
    ASSERT_EQ(readOut.PrepareReadOut("QJW", "ZEB-QJ32"), 1);
    const CRegionObj& region = *readOut.Region(2105);
    ASSERT_EQ(region.controlCount, 5);
    // The partition's keys were given no functions here; the read-out itself gives each list
    // control function 16.
    for (int index = 0; index < 5; ++index)
        EXPECT_EQ(region.controls[static_cast<size_t>(index)].function, 16);
    // The stored key has function 41. The read-out turns it into 32 because of the layout of the
    // menu it leads to.
    EXPECT_EQ(readOut.Region(2102)->controls[0].function, 32) << "a key into a menu of the existing layout";
    EXPECT_TRUE(readOut.IsWideLayoutMenu(2110));
}

TEST_F(QJPanelFixture, RouterDevicesAreFoundThroughTheCurrentModelsTables)
{
    CreateFixturePanel();
    CCfgQJ32Editor model;
    Attach(model);
    ASSERT_EQ(model.LoadPanel("QJFIX", CCfgBaseEditor::kStoredOnly), 1);
    CCfgPanelQJ32& panel = *model.GetFirstPanel();
    // One source and one destination get different groups, so the checks below show that both
    // tables are searched.
    panel.sources[7].group = 42;
    panel.destinations[3].group = 43;
    EXPECT_FALSE(panel.UsesRouterDevice(42)) << "no model current";
    // The panel looks its devices up through the current model, so the same question is answered
    // with no until this scope is set.
    ICfgModelContext::Scope current(&model);
    EXPECT_TRUE(panel.UsesRouterDevice(42));
    EXPECT_TRUE(panel.UsesRouterDevice(43));
    EXPECT_FALSE(panel.UsesRouterDevice(44));
}

// Keys hold devices by key number, which a later device can take: a key of
// a removed device is emptied in the stored panel and in its parked edit,
// as emptying its cell does; the key keeps its function and texts, and
// every other key its device.
TEST_F(QJPanelFixture, KeysOfRemovedDevicesAreEmptiedInTheStoredPanelAndItsParkedEdit)
{
    CreateFixturePanel();
    {
        CCfgQJ32Editor model;
        Attach(model);
        ASSERT_EQ(model.LoadPanel("QJFIX", CCfgBaseEditor::kStoredOnly), 1);
        CCfgControls& combo = *model.GetFirstPanel()->Menu(0)->Partition(0)->Control(2);
        combo.function = 33;
        combo.deviceKey = 3;
        // This key holds two devices, destination 3 as its first and source 7 as its second, so
        // removing source 7 must empty only half of it.
        combo.attributes.secondDeviceKey = 7;
        combo.secondDeviceName = "VTR7";
        ASSERT_EQ(model.SavePanel("QJFIX", "ZEB-QJ32"), 1);
        // An edit the panel holds already is not parked: the parked one
        // differs in a text.
        combo.attributes.primaryText = "EDIT";
        ASSERT_EQ(model.ParkEdit("QJFIX", "ZEB-QJ32"), 1);
    }
    const std::string parked = CCfgBaseEditor::MakeSessionKey("QJFIX");
    for (const std::string& object : {std::string("QJFIX"), parked})
    {
        std::string untouched;
        ASSERT_EQ(store.ReadDeviceData(object, untouched), 1);
        CCfgQJ32Editor model;
        Attach(model);
        // The first list holds removed sources and the second removed destinations. Nothing
        // matches here, and the object must keep its exact bytes.
        EXPECT_TRUE(model.EmptyKeysOfRemoved("QJFIX", object, {{1}, {4}}).empty()) << "no key holds them";
        std::string read;
        ASSERT_EQ(store.ReadDeviceData(object, read), 1);
        EXPECT_EQ(read, untouched) << object;

        std::vector<std::pair<int, std::string>> emptied;
        // A source is noted with its number and a destination with the number negated, so one pair
        // shows both kind and place.
        for (const auto& key : model.EmptyKeysOfRemoved("QJFIX", object, {{7}, {}}))
            emptied.emplace_back(key.source ? key.deviceKey : -key.deviceKey, key.place);
        // Places count from 1: Control(0) is Button 1 and Control(2) is Button 3. Button 2 holds
        // destination 3 and is left out.
        const std::vector<std::pair<int, std::string>> expected = {{7, "menu MAIN, Partition 1 (16x2), Button 1"},
                                                                   {7, "menu MAIN, Partition 1 (16x2), Button 3"}};
        EXPECT_EQ(emptied, expected) << object;
    }

    CCfgQJ32Editor model;
    Attach(model);
    // Loading the edit copy removes it from the store, so this has to come after the loop, which
    // needs the parked object.
    ASSERT_EQ(model.LoadPanel("QJFIX", CCfgBaseEditor::kEditCopyFirst), 1);
    EXPECT_EQ(store.FindDevice(parked), -1) << "the parked edit was the one read";
    const CCfgPartition& keys = *model.GetFirstPanel()->Menu(0)->Partition(0);
    EXPECT_EQ(keys.Control(0)->function, 5);
    EXPECT_EQ(keys.Control(0)->deviceKey, -1);
    EXPECT_EQ(keys.Control(0)->deviceName, "");
    // The text still reads CAM7, since texts on a key are kept even when its device goes.
    EXPECT_EQ(keys.Control(0)->attributes.primaryText, " CAM7 ");
    EXPECT_EQ(keys.Control(1)->deviceKey, 3);
    EXPECT_EQ(keys.Control(2)->deviceKey, 3);
    // Only the second device is cleared. The first, destination 3, is still there.
    EXPECT_EQ(keys.Control(2)->attributes.secondDeviceKey, -1);
    EXPECT_EQ(keys.Control(2)->secondDeviceName, "");
}

// A "source select" or "destination select" key that names one device holds
// it by its key number as a source or destination key does, so it is
// emptied with them and named in the message; one that selects by another
// look-up, or holds the number as the other kind of device, keeps it.
TEST_F(QJPanelFixture, SelectKeysOfARemovedDeviceAreEmptiedAndNamed)
{
    struct Case
    {
        int function;
        int lookupKey;
        bool emptied;
    };
    // Function 21 with look-up 6 names a source; function 22 with look-up 6 or 7 names a
    // destination. With look-up 4 the key selects in another way, and the 9 it holds must stay.
    const Case cases[] = {{21, 6, true}, {22, 6, true}, {22, 7, true}, {21, 4, false}, {22, 4, false}};
    CreateFixturePanel();
    {
        CCfgQJ32Editor model;
        Attach(model);
        ASSERT_EQ(model.LoadPanel("QJFIX", CCfgBaseEditor::kStoredOnly), 1);
        CCfgPartition& keys = *model.GetFirstPanel()->Menu(0)->Partition(0);
        for (int at = 0; at < static_cast<int>(std::size(cases)); ++at)
        {
            // The five cases go on keys 3 to 7, which the messages call Button 4 to Button 8,
            // behind the keys the fixture has filled.
            CCfgControls& key = *keys.Control(3 + at);
            key.function = cases[at].function;
            key.lookupKey = cases[at].lookupKey;
            key.deviceKey = 9;
            key.deviceName = "DEV9";
        }
        ASSERT_EQ(model.SavePanel("QJFIX", "ZEB-QJ32"), 1);
    }
    // The destinations go first: a source select keeps source 9 meanwhile.
    CCfgQJ32Editor model;
    Attach(model);
    std::vector<std::pair<bool, std::string>> emptied;
    for (const CCfgQJ32Editor::RemovedDevices& removed :
         {CCfgQJ32Editor::RemovedDevices{{}, {9}}, CCfgQJ32Editor::RemovedDevices{{9}, {}}})
        for (const auto& key : model.EmptyKeysOfRemoved("QJFIX", "QJFIX", removed))
            emptied.emplace_back(key.source, key.place);
    const std::vector<std::pair<bool, std::string>> expected = {{false, "menu MAIN, Partition 1 (16x2), Button 5"},
                                                                {false, "menu MAIN, Partition 1 (16x2), Button 6"},
                                                                {true, "menu MAIN, Partition 1 (16x2), Button 4"}};
    EXPECT_EQ(emptied, expected);

    // The panel is loaded again so that the checks see what was stored.
    ASSERT_EQ(model.LoadPanel("QJFIX", CCfgBaseEditor::kStoredOnly), 1);
    const CCfgPartition& keys = *model.GetFirstPanel()->Menu(0)->Partition(0);
    for (int at = 0; at < static_cast<int>(std::size(cases)); ++at)
    {
        const CCfgControls& key = *keys.Control(3 + at);
        const std::string what =
            "function " + std::to_string(cases[at].function) + ", look-up " + std::to_string(cases[at].lookupKey);
        EXPECT_EQ(key.deviceKey, cases[at].emptied ? -1 : 9) << what;
        EXPECT_EQ(key.deviceName, cases[at].emptied ? "" : "DEV9") << what;
        EXPECT_EQ(key.function, cases[at].function) << what;
    }
}
