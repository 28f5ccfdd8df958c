/*
 * Builds the menu tables inside the test process from small configuration texts and checks what
 * the lookup functions answer. A test takes the base objects, swaps, removes or appends some,
 * calls Build, and then reads the results through the registry by id or type, or through the
 * device, group, level and colour lookups. The fixture also leaves the verification bits and the
 * captured console text for checking. The registry, the colour defaults and the id counter belong
 * to the process and not to one test, so some tests restore or tolerate what earlier ones left
 * behind.
 */
#include "MenuDataFixture.h"

#include "deviceData.h"
#include "flashdata.h"
#include "panel.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

namespace
{

// Replaces the object of the type in the base configuration.
std::vector<ConfObject> WithObject(std::vector<ConfObject> objects, const ConfObject& replacement)
{
    // Only the first object of that type is replaced, and it keeps its place in the vector; with
    // no match the replacement is appended.
    for (ConfObject& object : objects)
    {
        if (object.type == replacement.type)
        {
            object = replacement;
            return objects;
        }
    }
    objects.push_back(replacement);
    return objects;
}

std::vector<ConfObject> Without(std::vector<ConfObject> objects, int type)
{
    std::erase_if(objects, [type](const ConfObject& object) { return object.type == type; });
    return objects;
}

const MENUDATA_ROUTER_DEVICE_DATA* Records(const TABLE_LIST* table)
{
    return static_cast<const MENUDATA_ROUTER_DEVICE_DATA*>(table->entries);
}

// Gives the first registered list of the type, or null when the search answers anything but 1, so
// tests can assert absence as well as presence.
TABLE_LIST* ListOfType(uint16_t type)
{
    TABLE_LIST* list = nullptr;
    uint16_t slot = 0;
    return MenuDataDevTableListGetByType(type, &list, &slot) == 1 ? list : nullptr;
}

const MENU_DATA_ROUTER_DEVICE_LOOKUP_ENTRY* DeviceEntries(const TABLE_LIST* list)
{
    return static_cast<const MENU_DATA_ROUTER_DEVICE_LOOKUP_ENTRY*>(list->entries);
}

// Makes a type 2 object under id 10 with device indices 0 to count - 1, so the highest index is
// one below the count.
ConfObject ManySources(int count)
{
    ConfObject sources{2, 10, {}};
    for (int n = 0; n < count; n++)
        sources.lines.push_back(DeviceLine(true, n, "S" + std::to_string(n), 1, 0));
    return sources;
}

ConfObject ManyDestinations(int count)
{
    ConfObject destinations{3, 11, {}};
    for (int n = 0; n < count; n++)
        destinations.lines.push_back(DeviceLine(false, n, "D" + std::to_string(n), 1, 0));
    return destinations;
}

} // namespace

TEST_F(MenuDataTest, DeviceTablesAreSortedByteWiseAndIndexedByPosition)
{
    // The five names are given out of order and with scattered indices, so neither input order nor
    // index order could pass for name order. Upper case sorts before lower case ("B" is 0x42, "b"
    // is 0x62), a name sorts before a longer one that starts with it, and byte 0xE9 comes last,
    // which holds only if bytes are compared as unsigned.
    ConfObject sources{2,
                       10,
                       {DeviceLine(true, 7, "b", 0x1, 0), DeviceLine(true, 3, "B", 0x2, 0),
                        DeviceLine(true, 9, "\xE9t\xE9", 0x4, 0), DeviceLine(true, 4, "A LONG1X", 0x8, 0),
                        DeviceLine(true, 5, "A", 0x10, 0)}};
    ASSERT_EQ(Build(WithObject(BaseObjects(), sources)), 1);

    const TABLE_LIST* table = MenuDataDevTableListGetSources();
    ASSERT_EQ(MenuDataDevCountGetSources(), 5);
    EXPECT_EQ(table->entryType, ENTRY_TYPE_LIST_SOURCES);
    const std::vector<std::string> expected{"A", "A LONG1X", "B", "b", "\xE9t\xE9"};
    for (uint16_t n = 0; n < 5; n++)
    {
        EXPECT_EQ(Records(table)[n].text8, expected[n]);
        EXPECT_EQ(Records(table)[n].tableIndex, n);
        MENUDATA_ROUTER_DEVICE_DATA byKey{};
        // Goes from position to key and back: position 0 holds "A" with index 5, and looking up
        // key 5 must give tableIndex 0 again. The pointer lookup must return the address of the
        // record inside the table, not that of a copy.
        ASSERT_EQ(MenuDataVARCDeviceLookupByKey(table, Records(table)[n].varcIndex, &byKey), 1);
        EXPECT_EQ(byKey.tableIndex, n);
        EXPECT_EQ(MenuDataVARCGetSourcePtr(byKey.varcIndex), &Records(table)[n]);
    }
    // Position 2 is "B", which was configured with index 3.
    EXPECT_STREQ(Records(table)[2].text4, "T3");
    uint32_t levels = 0;
    EXPECT_EQ(MenuDataGetLevelsForSource(4, &levels), 1);
    EXPECT_EQ(levels, 0x8u);
    // An unknown source must also overwrite the output: levels still holds 0x8 from the call
    // before and has to become 0.
    EXPECT_EQ(MenuDataGetLevelsForSource(99, &levels), 0);
    EXPECT_EQ(levels, 0u);
    // Index 7 exists here as a source only; sources and destinations are looked up separately.
    EXPECT_EQ(MenuDataVARCGetDestinationPtr(7), nullptr);
    // The device table is registered, by value, under its object's own id.
    const TABLE_LIST* registered = MenuDataDevTableListGetByUniQID(10);
    ASSERT_NE(registered, nullptr);
    EXPECT_EQ(registered->entries, table->entries);
    EXPECT_EQ(registered->entryType, ENTRY_TYPE_LIST_SOURCES);
    EXPECT_EQ(MenuDataActiveLevelGet(), 0xFFFFu);
}

TEST_F(MenuDataTest, WalksThroughADeviceTableAnswerAtItsEnds)
{
    ASSERT_EQ(Build(BaseObjects()), 1);
    const TABLE_LIST* table = MenuDataDevTableListGetSources();
    MENUDATA_ROUTER_DEVICE_DATA record{};
    // The base configuration has a single source, CAM1 with index 1, so position 0 is both the
    // first and the last. Stepping on from 0 finds nothing and answers 0, while stepping on from
    // 1, which is already outside the table, answers -1.
    EXPECT_EQ(MenuDataVARCDeviceLookupFirst(table, &record), 1);
    EXPECT_STREQ(record.text8, "CAM1");
    EXPECT_EQ(MenuDataVARCDeviceLookupNext(table, 0, &record), 0);
    EXPECT_EQ(MenuDataVARCDeviceLookupNext(table, 1, &record), -1);
    EXPECT_EQ(MenuDataVARCDeviceLookupByListIndex(table, 1, &record), 0);
    // The key is the device index and not the position: CAM1 has index 1, so key 2 finds nothing.
    EXPECT_EQ(MenuDataVARCDeviceLookupByKey(table, 2, &record), 0);
}

TEST_F(MenuDataTest, FilteredListEntryOfAMissingDeviceHasNoRecordAndAnswersMissing)
{
    std::vector<ConfObject> objects = BaseObjects();
    // Object type 10 becomes a source filter list and type 11 a destination filter list, each
    // registered under the object's own id. Source 42 is not in the base configuration, and the
    // object's extra text supplies the three button labels.
    objects.push_back({10,
                       600,
                       {"CONFIG_LINE_ROUTERDEVICE_LOOKUP, 1", "CONFIG_LINE_ROUTERDEVICE_LOOKUP, 42"},
                       "\"SRC BIN\", \"MID\", \"CAMERAS\""});
    objects.push_back({11, 601, {"CONFIG_LINE_ROUTERDEVICE_LOOKUP, 5"}});
    ASSERT_EQ(Build(objects), 1);

    const TABLE_LIST* list = MenuDataDevTableListGetByUniQID(600);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->entryType, ENTRY_TYPE_LIST_FILTER_SOURCE);
    // The missing device keeps its entry, so the positions of the entries behind it would not
    // shift. It is marked by index 0xFFFF and a null record pointer, which callers must test
    // before following it.
    ASSERT_EQ(list->entryCount, 2);
    EXPECT_STREQ(list->buttonLabel[0], "SRC BIN");
    EXPECT_STREQ(list->buttonLabel[2], "CAMERAS");
    EXPECT_EQ(DeviceEntries(list)[1].varcIndex, 0xFFFF);
    EXPECT_EQ(DeviceEntries(list)[1].deviceDataPtr, nullptr);

    MENU_DATA_ROUTER_DEVICE_LOOKUP_ENTRY* entry = nullptr;
    // Three answers are told apart: 1 for a usable entry, 0 for an entry whose device is missing,
    // and -1 for a position past the end, here 2 in a list of two.
    EXPECT_EQ(MenuDataVARCDeviceLookupThroughFilteredList(list, 0, &entry), 1);
    EXPECT_STREQ(entry->deviceDataPtr->text8, "CAM1");
    EXPECT_EQ(MenuDataVARCDeviceLookupThroughFilteredList(list, 1, &entry), 0);
    EXPECT_EQ(MenuDataVARCDeviceLookupThroughFilteredList(list, 2, &entry), -1);
    uint16_t varcIndex = 0;
    EXPECT_EQ(MenuDataVARC_VarcIndex_LookupThroughFilteredList(list, 0, &varcIndex), 1);
    EXPECT_EQ(varcIndex, 1);
    EXPECT_EQ(MenuDataVARC_VarcIndex_LookupThroughFilteredList(list, 1, &varcIndex), 0);
    // A missing device is never the answer of a name search.
    EXPECT_EQ(MenuDataFilteredListLookupByName(list, 0, "", &entry), -1);

    // The debug printouts show the missing entry instead of following it.
    testing::internal::CaptureStdout();
    MenuDataDisplayFilteredList(list);
    MenuDataDisplayGroupNameLists(1);
    MenuDataDisplaySourceList();
    MenuDataDisplayDestList();
    MenuDataDisplayLtoP();
    DisplayTableEntrySize();
    std::fflush(stdout);
    std::string printed = testing::internal::GetCapturedStdout();
    // 65535 is the 0xFFFF mark of the missing entry printed in decimal.
    EXPECT_NE(printed.find("varc 65535 [MISSING ]"), std::string::npos) << printed;
    EXPECT_NE(printed.find("TL_FLT_SRC"), std::string::npos);

    const TABLE_LIST* destinations = MenuDataDevTableListGetByUniQID(601);
    ASSERT_NE(destinations, nullptr);
    EXPECT_EQ(destinations->entryType, ENTRY_TYPE_LIST_FILTER_DESTINATION);
    // The entry shares the record of the destination table instead of holding its own, so it is
    // valid only as long as that table is.
    EXPECT_EQ(DeviceEntries(destinations)[0].deviceDataPtr, MenuDataVARCGetDestinationPtr(5));
}

TEST_F(MenuDataTest, NameSearchFindsEveryDeviceOfAListInNameOrder)
{
    ConfObject sources{2, 10, {}};
    ConfObject bin{10, 600, {}};
    // Nine devices get the names N0 to N8 and the indices 20 to 28. Asking for each one covers
    // both ends and the middle of the list, whichever way the search narrows it down.
    for (int n = 0; n < 9; n++)
    {
        sources.lines.push_back(DeviceLine(true, 20 + n, "N" + std::to_string(n), 1, 0));
        bin.lines.push_back("CONFIG_LINE_ROUTERDEVICE_LOOKUP, " + std::to_string(20 + n));
    }
    std::vector<ConfObject> objects = WithObject(BaseObjects(), sources);
    objects.push_back(bin);
    ASSERT_EQ(Build(objects), 1);
    const TABLE_LIST* list = MenuDataDevTableListGetByUniQID(600);
    for (int n = 0; n < 9; n++)
    {
        MENU_DATA_ROUTER_DEVICE_LOOKUP_ENTRY* entry = nullptr;
        std::string name = "N" + std::to_string(n);
        // Here 0 means found and -1 not found, unlike the lookups by position, where 1 means found
        // and 0 means a missing device.
        ASSERT_EQ(MenuDataFilteredListLookupByName(list, 0, name.c_str(), &entry), 0) << name;
        EXPECT_EQ(entry->varcIndex, 20 + n);
    }
    MENU_DATA_ROUTER_DEVICE_LOOKUP_ENTRY* entry = nullptr;
    // "N45" would sort between "N4" and "N5", so the search has to fail inside the list and not
    // merely beyond one of its ends.
    EXPECT_EQ(MenuDataFilteredListLookupByName(list, 0, "N45", &entry), -1);
}

TEST_F(MenuDataTest, MasterAndCategoryListsCoverTheTablesAndTheCategoryObjects)
{
    std::vector<ConfObject> objects = BaseObjects();
    // Type 14 objects are source categories. Each one is registered as a list of its own and also
    // gets one entry in the common category lookup list, which carries its id and its labels.
    objects.push_back({14, 500, {"CONFIG_LINE_ROUTERDEVICE_LOOKUP, 1"}, "\"STUDIO\", \"\", \"A\""});
    objects.push_back({14, 501, {"CONFIG_LINE_ROUTERDEVICE_LOOKUP, 1"}, "\"TRUCK\", \"\", \"B\""});
    ASSERT_EQ(Build(objects), 1);

    const TABLE_LIST* master = ListOfType(ENTRY_TYPE_LIST_FILTER_SOURCE_MASTER);
    ASSERT_NE(master, nullptr);
    ASSERT_EQ(master->entryCount, 1);
    // The master list is made without any configuration object of its own; its entry points at the
    // same record as the source table.
    EXPECT_EQ(DeviceEntries(master)[0].deviceDataPtr, MenuDataVARCGetSourcePtr(1));
    ASSERT_NE(ListOfType(ENTRY_TYPE_LIST_FILTER_DESTINATION_MASTER), nullptr);

    const TABLE_LIST* lookup = ListOfType(ENTRY_TYPE_LIST_LOOKUP_CATEGORY_SOURCE);
    ASSERT_NE(lookup, nullptr);
    ASSERT_EQ(lookup->entryCount, 2);
    const auto* categories = static_cast<const MENU_DATA_ROUTER_CATEGORY_LOOKUP_ENTRY*>(lookup->entries);
    EXPECT_EQ(categories[0].UniQID_Category, 500);
    EXPECT_STREQ(categories[0].buttonLabel[0], "STUDIO");
    EXPECT_EQ(categories[1].UniQID_Category, 501);
    EXPECT_STREQ(categories[1].buttonLabel[2], "B");
    EXPECT_EQ(MenuDataDevTableListGetByUniQID(500)->entryType, ENTRY_TYPE_LIST_FILTER_CATEGORY_SOURCE);
    // No destination category is configured, yet the lookup list is still registered, with zero
    // entries. Readers must therefore check the count and not only the pointer.
    EXPECT_EQ(ListOfType(ENTRY_TYPE_LIST_LOOKUP_CATEGORY_DESTINATION)->entryCount, 0);
}

// The id counter hands out 65535, the registry's mark of a free slot, once
// in every round; a flash object may carry it too. A list under that id
// could never be found, and the next list took its slot and lost its memory
// (which the leak check at the end of the test reports). It is refused.
TEST_F(MenuDataTest, AListUnderTheFreeSlotIdIsRefusedAndNothingIsLost)
{
    // Draws ids until 0xFFFE has been handed out, so the next one drawn during the build is
    // 0xFFFF. The loop ends from any starting value because the counter starts again at 10000
    // after the top.
    while (PANEL_UniQIDGet() != 0xFFFE)
    {
    }
    std::vector<ConfObject> objects = BaseObjects();
    objects.push_back({10, 0xFFFF, {"CONFIG_LINE_ROUTERDEVICE_LOOKUP, 1"}});
    ASSERT_EQ(Build(objects), 1);

    // The source master list is the one that draws 0xFFFF and is refused; the destination master
    // gets a later id and is registered. This depends on the order in which the build draws its
    // ids, so a new list drawing one earlier would change which list is missing. The configured
    // filter list is refused for the id it carries itself, and the build as a whole still answers
    // 1.
    EXPECT_EQ(ListOfType(ENTRY_TYPE_LIST_FILTER_SOURCE_MASTER), nullptr);
    EXPECT_NE(ListOfType(ENTRY_TYPE_LIST_FILTER_DESTINATION_MASTER), nullptr);
    EXPECT_EQ(ListOfType(ENTRY_TYPE_LIST_FILTER_SOURCE), nullptr);
    TABLE_LIST list{};
    EXPECT_EQ(MenuDataDevTableListAdd(MENUDATA_UNSET, &list), 0);
}

TEST_F(MenuDataTest, GroupListsAreSortedByNameAndListTheirDevicesInTableOrder)
{
    // In name order the sources are CAM1, CAM2, FAR, UNNAMED, VTR. They use the groups 3, 3, 600,
    // 7 and 1, where 7 has no definition and 600 is out of range.
    ConfObject sources{2,
                       10,
                       {DeviceLine(true, 1, "CAM2", 1, 3), DeviceLine(true, 2, "CAM1", 1, 3),
                        DeviceLine(true, 3, "VTR", 1, 1), DeviceLine(true, 4, "FAR", 1, 600),
                        DeviceLine(true, 5, "UNNAMED", 1, 7)}};
    ConfObject destinations{3, 11, {DeviceLine(false, 9, "MON", 1, 1)}};
    ConfObject groups{8,
                      16,
                      {"CONFIG_LINE_GROUPNAME_ENTRY, 3, \"ALPHA\", 0", "CONFIG_LINE_GROUPNAME_ENTRY, 1, \"ZULU\", 2",
                       "CONFIG_LINE_GROUPNAME_ENTRY, 600, \"BEYOND\", 0"}};
    ASSERT_EQ(Build(WithObject(WithObject(WithObject(BaseObjects(), sources), destinations), groups)), 1);

    const TABLE_LIST* names = ListOfType(ENTRY_TYPE_LIST_GROUPNAME_SOURCE);
    ASSERT_NE(names, nullptr);
    // Groups 7, 3 and 1 are listed. Group 600 is left out although it has both a device and a
    // definition.
    ASSERT_EQ(names->entryCount, 3);
    const auto* entries = static_cast<const MENU_DATA_ROUTER_GROUPNAME_LOOKUP_ENTRY*>(names->entries);
    // Group 7 is used but not defined: it sorts with its empty name.
    EXPECT_EQ(entries[0].groupNameIndex, 7);
    EXPECT_EQ(entries[1].groupNameIndex, 3);
    EXPECT_EQ(entries[2].groupNameIndex, 1);
    EXPECT_EQ(entries[2].index, 2);

    MENU_DATA_ROUTER_GROUPNAME_DATA alpha{};
    ASSERT_EQ(MenuDataVARCGroupNameLookup(3, &alpha), 0);
    const TABLE_LIST* alphaList = MenuDataDevTableListGetByUniQID(alpha.UniQID_DeviceListSrc);
    ASSERT_NE(alphaList, nullptr);
    EXPECT_EQ(alphaList->entryType, ENTRY_TYPE_LIST_GROUPNAME_SOURCE_LIST);
    ASSERT_EQ(alphaList->entryCount, 2);
    // CAM1 comes before CAM2 although it was configured second and has the higher index, because
    // the group list follows the sorted device table.
    EXPECT_STREQ(DeviceEntries(alphaList)[0].deviceDataPtr->text8, "CAM1");
    EXPECT_EQ(DeviceEntries(alphaList)[0].index, 0);
    EXPECT_STREQ(DeviceEntries(alphaList)[1].deviceDataPtr->text8, "CAM2");
    // No destination uses group 3, so there is no list to point to and the id stays at the 0xFFFF
    // mark. Group 1 has the destination MON and therefore gets a real id below.
    EXPECT_EQ(alpha.UniQID_DeviceListDest, 0xFFFF);

    MENU_DATA_ROUTER_GROUPNAME_DATA zulu{};
    ASSERT_EQ(MenuDataVARCGroupNameLookup(1, &zulu), 0);
    EXPECT_EQ(zulu.extensionSize, 2);
    EXPECT_NE(zulu.UniQID_DeviceListDest, 0xFFFF);
    EXPECT_EQ(MenuDataDevTableListGetByUniQID(zulu.UniQID_DeviceListDest)->entryType,
              ENTRY_TYPE_LIST_GROUPNAME_DESTINATION_LIST);

    MENU_DATA_ROUTER_GROUPNAME_DATA record{};
    // -2 means the index is in range but has no definition, even though a device uses it; -1 means
    // it is out of range. 512 is the first index refused.
    EXPECT_EQ(MenuDataVARCGroupNameLookup(7, &record), -2);
    EXPECT_EQ(MenuDataVARCGroupNameLookup(600, &record), -1);
    EXPECT_EQ(MenuDataVARCGroupNameLookup(512, &record), -1);
}

TEST_F(MenuDataTest, LevelsAreStoredAtTheirIndexAndLookedUpWithRangeAnswers)
{
    // Level numbers in the configuration count from 1 while the table counts from 0, so entry 6 is
    // found at index 5.
    ConfObject levels{9,
                      17,
                      {"CONFIG_LINE_LEVEL_ENTRY, 1, \"VIDEO\", 0", "CONFIG_LINE_LEVEL_ENTRY, 2, \"AUDIO\", 1",
                       "CONFIG_LINE_LEVEL_ENTRY, 6, \"TIMECODE\", 3"}};
    ASSERT_EQ(Build(WithObject(BaseObjects(), levels)), 1);
    MENU_DATA_ROUTER_LEVEL_DATA level{};
    ASSERT_EQ(MenuDataVARCLevelLookup(5, &level), 0);
    EXPECT_EQ(level.index, 5);
    EXPECT_STREQ(level.text8, "TIMECODE");
    EXPECT_EQ(level.signalFormat, 3);
    // Index 2 would be level 3, which is not configured, so the answer is -2. Index 16 is past the
    // last of the sixteen places, 0 to 15, and answers -1.
    EXPECT_EQ(MenuDataVARCLevelLookup(2, &level), -2);
    EXPECT_EQ(MenuDataVARCLevelLookup(16, &level), -1);

    MenuDataShutdown();
    // Index 0 was filled by level 1 before, so -2 shows that the shutdown cleared the level and
    // did not just reset the counts.
    EXPECT_EQ(MenuDataVARCLevelLookup(0, &level), -2);
    EXPECT_EQ(MenuDataActiveLevelGet(), 0u);
    EXPECT_EQ(MenuDataDevCountGetSources(), 0);
}

TEST_F(MenuDataTest, ABuildOverAnEarlierOneReplacesIt)
{
    std::vector<ConfObject> objects = BaseObjects();
    objects.push_back({10, 600, {"CONFIG_LINE_ROUTERDEVICE_LOOKUP, 1"}});
    ASSERT_EQ(Build(objects), 1);
    // Without a shut-down in between: nothing of the first build may be lost
    // (the leak check of the test build sees it) or left registered twice.
    testing::internal::CaptureStdout();
    MenuDataArraysAllocate();
    EXPECT_EQ(MenuDataInit(), 1);
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(MenuDataDevCountGetSources(), 1);
    TABLE_LIST* list = nullptr;
    uint16_t slot = 0;
    ASSERT_EQ(MenuDataDevTableListGetByType(ENTRY_TYPE_LIST_SOURCES, &list, &slot), 1);
    // The search goes on in the slot after the first hit; a second source table there would mean
    // the earlier one was never unregistered.
    EXPECT_EQ(MenuDataDevTableListGetByTypeNext(ENTRY_TYPE_LIST_SOURCES, &list, &slot, slot + 1), 0);
    MENUDATA_PANELMENU_TABLE_ARRAY menus{};
    MenuDataPanelMenuTableInit(&menus);
    // The count would be 2 if the panel menu of the second build had been added to that of the
    // first.
    EXPECT_EQ(menus.entryCount, 1);
}

TEST_F(MenuDataTest, VerificationReportsEachMissingPartByItsBit)
{
    struct Case
    {
        int missingType;
        int bit;
    };
    // Pairs each removed object type with the single bit expected for it. The comparison is for
    // equality, so a missing part must not set the bit of another one. The build answers 1 in
    // every case because the default menu takes over.
    for (const Case& c : {Case{2, 0x02}, Case{3, 0x04}, Case{9, 0x08}, Case{8, 0x10}, Case{7, 0x20}})
    {
        EXPECT_EQ(Build(Without(BaseObjects(), c.missingType)), 1);
        EXPECT_EQ(verifyBits_, c.bit) << "type " << c.missingType;
        EXPECT_NE(output_.find("ZEBQJ:Building Default Menu"), std::string::npos);
    }
    // A complete configuration after the faulty ones must bring the bits back to 0, so they cannot
    // pile up from build to build.
    EXPECT_EQ(Build(BaseObjects()), 1);
    EXPECT_EQ(verifyBits_, 0);
    EXPECT_NE(output_.find("VerifyConfigData() No Errors Found"), std::string::npos);
}

TEST_F(MenuDataTest, FlashFilesMissingGiveTheEncodingBitAndTheDefaultMenu)
{
    EXPECT_EQ(BuildFromFolder(1), 1);
    // Only the encoding bit is set, although without the files there are no source or destination
    // tables either.
    EXPECT_EQ(verifyBits_, 0x01);
    EXPECT_NE(
        output_.find("VerifyConfigData() errbits are 0x0001\n 0x01 = flashPresent/Version\t  0x02 = Source Table"),
        std::string::npos);
    // A further initialisation in the same state must succeed again and still find no sources.
    EXPECT_EQ(MenuDataInit(), 1);
    EXPECT_EQ(MenuDataDevCountGetSources(), 0);
}

TEST_F(MenuDataTest, MoreThan3072SourcesOrDestinationsAreRefused)
{
    struct Case
    {
        int sources;
        int destinations;
        int result;
        const char* message;
    };
    // Tests the limit on both sides: 3072 is accepted and 3073 refused, once for sources (bit
    // 0x0001) and once for destinations (bit 0x0002). A null message marks the accepted case.
    const Case cases[] = {
        {3072, 1, 1, nullptr},
        {3073, 1, 0, "mdata_Init() SRC/DEST Max is 3072 (errorBits 0x0001) src 3073 dest 1\n"},
        {1, 3073, 0, "mdata_Init() SRC/DEST Max is 3072 (errorBits 0x0002) src 1 dest 3073\n"},
    };
    for (const Case& c : cases)
    {
        ASSERT_EQ(
            Build(WithObject(WithObject(BaseObjects(), ManySources(c.sources)), ManyDestinations(c.destinations))),
            c.result);
        if (c.message != nullptr)
        {
            EXPECT_NE(output_.find(c.message), std::string::npos) << output_.substr(0, 2000);
            // The result is 0, but the default menu is still built, so there is something to show.
            EXPECT_NE(output_.find("ZEBQJ:Building Default Menu"), std::string::npos);
        }
        else
        {
            EXPECT_EQ(MenuDataDevCountGetSources(), 3072);
            // With indices counted from 0, 3071 belongs to the last of the 3072 sources.
            EXPECT_EQ(MenuDataVARCGetSourcePtr(3071)->varcIndex, 3071);
        }
    }
}

TEST_F(MenuDataTest, StatusColoursStartWithTheirDefaults)
{
    // Each row holds the normal colour first and the ON colour second, and its position is the
    // status number. If the array size grew without new rows here, the added ones would be
    // zero-filled by the language and compared as {0, 0}.
    const uint16_t expected[PSTAT_COLOR_MAX][2] = {
        {0, 0},   {1, 2},   {3, 4},   {5, 6},   {11, 12}, {9, 10},  {7, 8},   {15, 16}, {23, 24}, {11, 12},
        {9, 10},  {15, 15}, {16, 16}, {13, 13}, {26, 26}, {26, 26}, {6, 6},   {7, 8},   {19, 20}, {13, 13},
        {15, 15}, {16, 16}, {17, 17}, {18, 18}, {19, 19}, {20, 20}, {21, 21}, {22, 22}, {23, 23}, {24, 24},
        {25, 25}, {26, 26}, {9, 10},  {9, 10},  {7, 7},   {7, 8},   {19, 23}, {1, 1},   {13, 13}, {9, 10},
    };
    for (uint16_t n = 0; n < PSTAT_COLOR_MAX; n++)
    {
        EXPECT_EQ(MenuDataSystemColorDefaultGet(n), expected[n][0]) << n;
        EXPECT_EQ(MenuDataSystemColorDefaultGetON(n), expected[n][1]) << n;
    }
}

TEST_F(MenuDataTest, ColourTableReplacesOnlyValidColoursAndOutlivesARestart)
{
    std::vector<ConfObject> objects = BaseObjects();
    // The two colours of a line are judged separately. For status 9, colour 28 is refused and the
    // old 11 stays, while 5 is taken as the ON colour. For status 10, -1 is refused and 27
    // accepted, which makes 27 the highest colour shown to be valid.
    objects.push_back({16,
                       21,
                       {"CONFIG_LINE_COLORTABLE, 9, 28, 5, \"SOURCE\"", "CONFIG_LINE_COLORTABLE, 10, -1, 27, \"DEST\"",
                        "CONFIG_LINE_COLORTABLE, 40, 1, 1, \"NONE\"", "CONFIG_LINE_COLORTABLE, 0, 3, 4, \"OFF\""}});
    ASSERT_EQ(Build(objects), 1);
    EXPECT_EQ(MenuDataSystemColorDefaultGet(9), 11);
    EXPECT_EQ(MenuDataSystemColorDefaultGetON(9), 5);
    EXPECT_EQ(MenuDataSystemColorDefaultGet(10), 9);
    EXPECT_EQ(MenuDataSystemColorDefaultGetON(10), 27);
    EXPECT_EQ(MenuDataSystemColorDefaultGet(0), 3);
    EXPECT_EQ(MenuDataSystemColorDefaultGetON(0), 4);

    ASSERT_EQ(Build(BaseObjects()), 1);
    // This build had no colour table, so the 5 can only have survived from the build before.
    EXPECT_EQ(MenuDataSystemColorDefaultGetON(9), 5);

    // Put the defaults back for the other tests of this program.
    objects.back().lines = {"CONFIG_LINE_COLORTABLE, 9, 11, 12, \"S\"", "CONFIG_LINE_COLORTABLE, 10, 9, 10, \"D\"",
                            "CONFIG_LINE_COLORTABLE, 0, 0, 0, \"O\""};
    ASSERT_EQ(Build(objects), 1);
    EXPECT_EQ(MenuDataSystemColorDefaultGetON(9), 12);
}

TEST_F(MenuDataTest, RegistryRefusesThe513thListAndCountsEveryRefusal)
{
    ASSERT_EQ(Build(BaseObjects()), 1);
    // Empties the registry that the build has filled, so that all 512 slots are free for the loop.
    MenuDataShutdown();
    MenuDataDevTableListInit();
    for (uint16_t n = 0; n < MENUDATA_TABLE_LIST_MAX; n++)
    {
        TABLE_LIST list{0, ENTRY_TYPE_LIST_SOURCES, {"", "", ""}, nullptr};
        // The list is local to one turn of the loop, so the registry has to keep a copy of it. Ids
        // run from 1000 to 1511, and id 1000 + n lands in slot n.
        ASSERT_EQ(MenuDataDevTableListAdd(static_cast<uint16_t>(1000 + n), &list), 1);
    }
    TABLE_LIST refused{0, ENTRY_TYPE_LIST_FILTER_SOURCE, {"", "", ""}, nullptr};
    testing::internal::CaptureStdout();
    EXPECT_EQ(MenuDataDevTableListAdd(7, &refused), 0);
    EXPECT_EQ(MenuDataDevTableListAdd(8, &refused), 0);
    std::fflush(stdout);
    std::string output = testing::internal::GetCapturedStdout();
    int first = -1;
    int second = -1;
    // The refusal count goes on through the whole program run and may already be above zero, so
    // both numbers are read from the text and only their difference is checked. A result of 2
    // means that both messages matched up to their number.
    ASSERT_EQ(std::sscanf(output.c_str(),
                          "###\n### ERROR MDDTLA() list boundary 512 exceeded for type 3 denials %d\n###\n"
                          "###\n### ERROR MDDTLA() list boundary 512 exceeded for type 3 denials %d",
                          &first, &second),
              2)
        << output;
    EXPECT_EQ(second, first + 1);
    EXPECT_EQ(MenuDataDevTableListGetByUniQID(7), nullptr);

    // Deleting id 1003 frees slot 3. A second delete finds nothing and answers 0, and the next
    // list added takes over the freed slot.
    EXPECT_EQ(MenuDataDevTableListDel(1003), 1);
    EXPECT_EQ(MenuDataDevTableListDel(1003), 0);
    EXPECT_EQ(MenuDataDevTableListAdd(9, &refused), 1);
    TABLE_LIST* list = nullptr;
    uint16_t slot = 0;
    EXPECT_EQ(MenuDataDevTableListGetByType(ENTRY_TYPE_LIST_FILTER_SOURCE, &list, &slot), 1);
    EXPECT_EQ(slot, 3);
    // The last argument is the first slot to look at: 4 follows the hit in slot 3 and finds no
    // more of this type, while 512 is outside the registry and answers -2.
    EXPECT_EQ(MenuDataDevTableListGetByTypeNext(ENTRY_TYPE_LIST_FILTER_SOURCE, &list, &slot, 4), 0);
    EXPECT_EQ(MenuDataDevTableListGetByTypeNext(ENTRY_TYPE_LIST_FILTER_SOURCE, &list, &slot, 512), -2);
    EXPECT_EQ(MenuDataDevTableListGetByType(0xFFFF, &list, &slot), -1);
    TABLE_LIST_LOOKUP_ENTRY* entry = nullptr;
    EXPECT_EQ(MenuDataDevTable_ListEntry_GetByType(ENTRY_TYPE_LIST_SOURCES, &entry, &slot), 1);
    EXPECT_EQ(entry->UniQID, 1000);
    // Unlike the list search above, this one is given the slot of the previous hit and moves on by
    // itself: from slot 0 it reaches id 1001. Slot 511 is the last one, so nothing can follow it
    // and the answer is -2.
    EXPECT_EQ(MenuDataDevTable_ListEntry_GetByTypeNext(ENTRY_TYPE_LIST_SOURCES, &entry, &slot, slot), 1);
    EXPECT_EQ(entry->UniQID, 1001);
    EXPECT_EQ(MenuDataDevTable_ListEntry_GetByTypeNext(ENTRY_TYPE_LIST_SOURCES, &entry, &slot, 511), -2);
    EXPECT_EQ(MenuDataDevTableListDelByType(ENTRY_TYPE_LIST_FILTER_SOURCE), 1);
    EXPECT_EQ(MenuDataDevTableListGetByUniQID(9), nullptr);
    MenuDataDevTableListCleanup();
}

TEST(PanelUniqueIds, CountUpAndRestartAt10000AfterTheTop)
{
    // The counter is shared by the whole program, so the first value depends on the tests run
    // before; only its lower limit is certain.
    uint16_t id = PANEL_UniQIDGet();
    ASSERT_GE(id, 10000);
    EXPECT_EQ(PANEL_UniQIDGet(), id + 1);
    while (id != 65535)
        id = PANEL_UniQIDGet();
    // A plain 16-bit overflow would give 0. Restarting at 10000 keeps drawn ids apart from the
    // small ids that the configuration objects in these tests use, such as 10 or 600.
    EXPECT_EQ(PANEL_UniQIDGet(), 10000);
    EXPECT_EQ(PANEL_UniQIDGet(), 10001);
}
