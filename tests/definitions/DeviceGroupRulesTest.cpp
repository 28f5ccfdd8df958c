/*
 * Tests DeviceGroupRules::Collect, which checks the texts typed for a new group of devices and
 * writes the composed names, ids and level values into the arguments. The fixture supplies a model
 * with two levels, a category and an existing device, and the tests vary the typed texts around a
 * valid set. Accepted texts also add groups to the model and may mark the device list, while
 * refused ones show a message and register nothing.
 */
#include "DefinitionModel.h"
#include "DeviceGroupDefineArgs.h"
#include "DeviceGroupRules.h"
#include "ScriptedMessageBoxResponder.h"

#include <gtest/gtest.h>

namespace
{

class DeviceGroupRulesTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        DefinitionModel::AddLevel(model, 1, "Video", "Digital Video");
        DefinitionModel::AddLevel(model, 2, "Audio", "AES Audio");
        GroupName cam{-1, "CAM", 2};
        model.AddGroup(cam);
        // The 4 is the category's id among sources and the 9 its id among destinations; the tests
        // tell from the id which side was used.
        CategoryName sport{-1, "SPORT", 4, 9};
        model.AddCategory(sport);
        DefinitionModel::SetLevelColumns(list, {"Video", "Audio"});
        devEntry entry;
        entry.index = 3;
        // This is the name that the duplicate case runs into, since "cam" with extension "1"
        // composes to the same eight characters.
        entry.name8 = "CAM    1";
        DefinitionModel::LoadDevice(list, entry, {"", ""});
        // The arguments hold plain pointers to the fixture's model and list, so a change made
        // through Collect is seen directly in those members.
        args.model = &model;
        args.list = &list;
        args.label4 = DeviceGroupDefineArgs::kSourceLabel4;
        args.suggestedIndex = 4;
    }

    static DeviceGroupRules::Texts Typed(const std::string& group8, const std::string& extension8)
    {
        DeviceGroupRules::Texts texts;
        // The leading blanks here and in the category and long name, like the lower-case group,
        // are there on purpose: the accepted result must come out trimmed and with the names in
        // upper case.
        texts.indexText = "  4";
        texts.group8 = group8;
        texts.extension8 = extension8;
        texts.size8 = "3";
        texts.group4 = "n";
        texts.extension4 = "1";
        texts.size4 = "2";
        texts.category = " SPORT";
        texts.longName = "  New camera";
        texts.count = "3";
        return texts;
    }

    CJR4Editor model;
    CDeviceListModel list;
    DeviceGroupDefineArgs args;
};

TEST_F(DeviceGroupRulesTest, AcceptedTextsComposeTheNamesAndRegisterTheNewGroups)
{
    // "Salvo # 17" becomes 4096 + 17 = 4113, and the typed 12 is taken as it is. Time is not a
    // level of the model, so its 5 must not reach the third value.
    const std::vector<LevelRow> rows{{"Video", "", "Salvo # 17", ""}, {"Audio", "12", "", ""}, {"Time", "5", "", ""}};
    ASSERT_EQ(DeviceGroupRules::Collect(Typed("new ", "1"), rows, args), DeviceGroupRules::Refusal::none);
    // The group is trimmed and raised to upper case, then blanks fill the gap before the
    // extension: NEW, four blanks and 1 make eight characters, and N, two blanks and 1 make four.
    EXPECT_EQ(args.name8, "NEW    1");
    EXPECT_EQ(args.name4, "N  1");
    EXPECT_EQ(args.indexText, "4");
    EXPECT_EQ(args.longName, "New camera");
    EXPECT_EQ(args.categoryId, 4) << "the category's id among sources";
    EXPECT_EQ(args.categoryName, "SPORT");
    EXPECT_EQ(args.count, 3);
    EXPECT_EQ(args.levels.values[0], 4113);
    EXPECT_EQ(args.levels.values[1], 12);
    EXPECT_EQ(args.levels.copySources[1], 0);
    EXPECT_EQ(args.levels.values[2], -1) << "a level the model does not know is skipped";
    GroupName group;
    ASSERT_TRUE(model.FindGroupByName("NEW", group, CJR4GroupTables::kGroupTable));
    EXPECT_EQ(group.extensionSize, 3);
    EXPECT_EQ(args.group8Id, group.id);
    ASSERT_TRUE(model.FindGroupByName("N", group, CJR4GroupTables::kGroup4Table));
    EXPECT_EQ(args.group4Id, group.id);
    // The typed 4 equals suggestedIndex, so the list is not marked; the test with index 7 shows
    // the other outcome.
    EXPECT_EQ(list.IndexChangedFlag(), 0) << "the suggested index was kept";
}

TEST_F(DeviceGroupRulesTest, RefusedTextsRegisterNoGroupAndSayWhy)
{
    struct Case
    {
        const char* group8;
        const char* extension8;
        DeviceGroupRules::Refusal refusal;
        const char* message;
        // Cases that fail on the name leave these two defaults alone; the others replace them with
        // a text that holds a comma or a double quote.
        const char* longName = "  New camera";
        const char* description = "";
    };
    const Case cases[] = {
        {"  ", "1", DeviceGroupRules::Refusal::blankName, "8 characters Name can not be blank"},
        {"cam", "1", DeviceGroupRules::Refusal::duplicateName,
         "The 8 character device name: CAM    1 is duplicated, Please select a different one"},
        {"new", "1", DeviceGroupRules::Refusal::unwritableText, "The long name cannot contain a comma (,).",
         "Cam, left"},
        {"new", "1", DeviceGroupRules::Refusal::unwritableText, "The description cannot contain a double quote (\").",
         "Cam", "12\" monitor"},
    };
    for (const Case& refused : cases)
    {
        // A responder made anew for each case keeps the recorded texts to that case's single
        // message.
        ScriptedMessageBoxResponder boxes;
        DeviceGroupRules::Texts typed = Typed(refused.group8, refused.extension8);
        typed.longName = refused.longName;
        typed.description = refused.description;
        EXPECT_EQ(DeviceGroupRules::Collect(typed, {}, args), refused.refusal);
        EXPECT_EQ(boxes.Texts(), std::vector<std::string>{refused.message});
        GroupName group;
        // The 4-character group "n" is valid in each case, so finding no N shows that groups are
        // not registered before the other texts have passed.
        EXPECT_FALSE(model.FindGroupByName("N", group, CJR4GroupTables::kGroup4Table)) << refused.group8;
        EXPECT_TRUE(args.name8.empty());
    }
}

TEST_F(DeviceGroupRulesTest, AnotherIndexMarksTheListAndAnEmptyCountIsNone)
{
    DeviceGroupRules::Texts texts = Typed("VTR", "1");
    texts.indexText = "7";
    texts.count.clear();
    texts.group4 = "----";
    // A label other than kSourceLabel4 makes the new devices destinations, which is why the
    // category id becomes 9 instead of 4.
    args.label4 = "Destination Name (4 Characters or less):";
    ASSERT_EQ(DeviceGroupRules::Collect(texts, {}, args), DeviceGroupRules::Refusal::none);
    EXPECT_EQ(list.IndexChangedFlag(), 1);
    EXPECT_EQ(args.count, 0);
    EXPECT_EQ(args.categoryId, 9) << "the category's id among destinations";
    EXPECT_TRUE(args.name4.empty()) << "no 4-character name for \"----\"";
    EXPECT_EQ(args.group4Id, -1);
}

} // namespace
