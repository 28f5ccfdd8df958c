/*
 * Saves device pages through CDevicePageState and checks what a save, a refusal or a rename leaves
 * behind. The fixture seeds a model with one level, the group SAT and one device at index 5, then
 * points a new-device page at that model, a fake host and the device list. Tests pass Fields to
 * SaveValues, which gives 1 after a save and 0 after a refusal, and then read the group tables,
 * index use counts and link records reached through the shared model and list. Some tests call
 * LinkDevices first to put link records in place.
 */
#include "CDevicePageState.h"
#include "DefinitionModel.h"
#include "FakeDevicePageHost.h"
#include "ScriptedMessageBoxResponder.h"

#include <gtest/gtest.h>

namespace
{

class DevicePageStateTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        DefinitionModel::AddLevel(model, 1, "Video", "Digital Video");
        GroupName sat{-1, "SAT", 2};
        // The returned id goes into the device's group8 below, so the group has to be added before
        // the device is loaded.
        satId = model.AddGroup(sat);
        DefinitionModel::SetLevelColumns(list, {"Video"});
        devEntry sat1;
        sat1.index = 5;
        sat1.group8 = satId;
        sat1.name8 = "SAT   01";
        sat1.name4 = "S1";
        // The value 12 belongs to the one Video column set above. Loading this way does not count
        // index 5 as used, which is why the rename test expects a count of 0.
        DefinitionModel::LoadDevice(list, sat1, {"12"});
        page.model = &model;
        page.host = &host;
        page.list = &list;
    }

    CDevicePageState::Fields NewDevice(const std::string& group, const std::string& extension)
    {
        CDevicePageState::Fields fields;
        fields.indexText = "7";
        fields.group8 = group;
        fields.extension8 = extension;
        fields.size8 = "2";
        fields.group4 = "NEW";
        fields.extension4 = "1";
        fields.size4 = "1";
        return fields;
    }

    // Table 0 holds the 8 character groups and table 1 the 4 character ones, so the sum catches an
    // addition to either.
    int GroupCount() const { return model.Groups().Table(0).Count() + model.Groups().Table(1).Count(); }

    // page keeps the addresses of model, host and list. Declared after them, it is destroyed first
    // and does not outlive what it points at.
    CJR4Editor model;
    FakeDevicePageHost host;
    CDeviceListModel list;
    CDevicePageState page{CDevicePageState::kSourceKind, true};
    int satId = -1;
    CDevicePageState::Focus focus = CDevicePageState::Focus::none;
};

} // namespace

TEST_F(DevicePageStateTest, ANewDeviceTakesItsNamesGroupsAndIndex)
{
    ScriptedMessageBoxResponder boxes;
    auto fields = NewDevice("cam", "3");
    ASSERT_EQ(page.SaveValues(fields, {{"Video", "44", "", ""}}, focus), 1);
    EXPECT_TRUE(boxes.Texts().empty());
    // The group is put in upper case and the extension is set against the right end of eight
    // characters: cam and 3 give CAM, four spaces and 3.
    EXPECT_EQ(page.name8, "CAM    3");
    EXPECT_EQ(page.name4, "NEW1");
    EXPECT_EQ(list.IndexUse().Count(7), 1);
    EXPECT_EQ(page.levels.values[0], 44);
    GroupName added;
    ASSERT_TRUE(model.FindGroupByName("CAM", added, 0));
    EXPECT_EQ(added.extensionSize, 2);
    EXPECT_EQ(page.groupId, added.id);
}

TEST_F(DevicePageStateTest, RefusalsLeaveTheGroupTablesAndTheListAlone)
{
    // Rows that stop early keep the defaults of the remaining members, so each row spoils one
    // input of an otherwise acceptable device. The first row composes the name seeded in SetUp and
    // is refused as a duplicate.
    const struct
    {
        const char* group;
        const char* extension;
        const char* index;
        const char* message;
        CDevicePageState::Focus focus;
        const char* longName = "";
        const char* description = "";
        const char* group4 = "NEW";
        const char* extension4 = "1";
    } cases[] = {
        {"SAT", "01", "7", "The 8 character device name: SAT   01 is duplicated, Please select a different one",
         CDevicePageState::Focus::group8},
        {"", "01", "7", "8 characters Name can not be blank", CDevicePageState::Focus::group8},
        {"CAM", "01", "4000", "Device index cannot be greater then 3072", CDevicePageState::Focus::index},
        {"CAM", "01", "7", "The long name cannot contain a double quote (\").", CDevicePageState::Focus::none,
         "Cam \"A\""},
        {"CAM", "01", "7", "The description cannot contain a comma (,).", CDevicePageState::Focus::none, "Cam",
         "Studio A, left"},
        // The panel texts write names and groups unquoted, and the
        // controller text's reader splits them at a comma too.
        {"CA,M", "01", "7", "The group name cannot contain a comma (,).", CDevicePageState::Focus::group8},
        {"CAM", "0,", "7", "The 8 character device name cannot contain a comma (,).", CDevicePageState::Focus::group8},
        // A QJ panel's configuration text ends a name at any double quote.
        {"CAM\"", "01", "7", "The group name cannot contain a double quote (\").", CDevicePageState::Focus::group8},
        {"CAM", "0\"", "7", "The 8 character device name cannot contain a double quote (\").",
         CDevicePageState::Focus::group8},
        {"CAM", "01", "7", "The 4 character group name cannot contain a comma (,).", CDevicePageState::Focus::group4,
         "", "", "N,"},
        {"CAM", "01", "7", "The 4 character device name cannot contain a comma (,).", CDevicePageState::Focus::group4,
         "", "", "NEW", ","},
        {"CAM", "01", "7", "The 4 character device name cannot contain a double quote (\").",
         CDevicePageState::Focus::group4, "", "", "NEW", "\""},
    };
    for (const auto& c : cases)
    {
        ScriptedMessageBoxResponder boxes;
        auto fields = NewDevice(c.group, c.extension);
        fields.group4 = c.group4;
        fields.extension4 = c.extension4;
        fields.indexText = c.index;
        fields.longName = c.longName;
        fields.description = c.description;
        const int groupsBefore = GroupCount();
        EXPECT_EQ(page.SaveValues(fields, {}, focus), 0) << c.message;
        EXPECT_EQ(boxes.Texts(), std::vector<std::string>{c.message});
        // focus carries over from one case to the next. The row after the index refusal expects
        // none, so SaveValues has to reset it even when it refuses.
        EXPECT_EQ(focus, c.focus) << c.message;
        EXPECT_EQ(GroupCount(), groupsBefore) << c.message;
        EXPECT_EQ(list.IndexUse().Count(7), 0);
    }
}

TEST_F(DevicePageStateTest, ANewDeviceLeavesTheLinksOfIndexZero)
{
    page.name8 = "SAT   00";
    page.LinkDevices(0, "SAT   00", 9, "SAT   09");
    // The name was needed only for linking. Clearing it makes the page a new device again, so the
    // save must not take the records of index 0 for its own old link.
    page.name8.clear();
    auto fields = NewDevice("CAM", "1");
    ASSERT_EQ(page.SaveValues(fields, {}, focus), 1);
    EXPECT_NE(model.SourceLinks().Find(0), nullptr);
    EXPECT_NE(model.SourceLinks().Find(9), nullptr);
}

TEST_F(DevicePageStateTest, AnEmptyShortGroupIsNeverAdded)
{
    auto fields = NewDevice("CAM", "1");
    fields.group4.clear();
    ASSERT_EQ(page.SaveValues(fields, {}, focus), 1);
    EXPECT_EQ(model.Groups().Table(1).Count(), 0);
    EXPECT_EQ(page.group4Id, -1);
}

// Each end is stored under its own index and names the other one: 5 points to 9 with tag 1, 9
// points back to 5 with tag 0. A source page writes to the source links only.
TEST_F(DevicePageStateTest, LinkingStoresTwoMirroredRecords)
{
    page.name8 = "SAT   01";
    page.LinkDevices(5, "SAT   01", 9, "SAT   09");
    const DeviceLinkRecord* primary = model.SourceLinks().Find(5);
    const DeviceLinkRecord* secondary = model.SourceLinks().Find(9);
    ASSERT_TRUE(primary && secondary);
    EXPECT_EQ(primary->masterName, "SAT   01");
    EXPECT_EQ(primary->linkToName, "SAT   09");
    EXPECT_EQ(primary->tag, 1);
    EXPECT_EQ(primary->linkToId, 9);
    EXPECT_EQ(secondary->masterName, "SAT   09");
    EXPECT_EQ(secondary->linkToName, "SAT   01");
    EXPECT_EQ(secondary->tag, 0);
    EXPECT_EQ(secondary->linkToId, 5);
    EXPECT_EQ(model.DestLinks().Count(), 0);
}

TEST_F(DevicePageStateTest, RenamingADeviceDropsItsOldLinkAndLinksAgain)
{
    CDevicePageState existing{CDevicePageState::kDestKind, true};
    existing.model = &model;
    existing.host = &host;
    existing.list = &list;
    existing.row = 0;
    existing.indexText = "5";
    existing.name8 = "SAT   01";
    existing.name4 = "S1";
    existing.LinkDevices(5, "SAT   01", 9, "SAT   09");
    // These restate the pair just stored, 5 linked to 9, as the page's own state, so that the save
    // can link the partner again under the new name.
    existing.partnerIndex = 9;
    existing.partnerName = "SAT   09";
    existing.partnerRole = 1;
    auto fields = NewDevice("SAT", "02");
    fields.indexText = "5";
    ASSERT_EQ(existing.SaveValues(fields, {}, focus), 1);
    ASSERT_NE(model.DestLinks().Find(5), nullptr);
    EXPECT_EQ(model.DestLinks().Find(5)->masterName, "SAT   02");
    EXPECT_EQ(model.DestLinks().Find(9)->linkToName, "SAT   02");
    EXPECT_EQ(list.IndexUse().Count(5), 0) << "an existing device keeps its index";
}
