/*
 * Tests CLinkDeviceChoice by calling it directly. A LinkDeviceFields struct carries the edited
 * device and its partner in. The choice is built on that struct and takes ChooseDevice, Clear or
 * Swap calls, and Accept or Cancel then writes the outcome back into it. The tests therefore read
 * results from their own fields variable, which must outlive the choice.
 */
#include "CLinkDeviceChoice.h"
#include "ScriptedMessageBoxResponder.h"
#include "SrcDestEditorFixture.h"

namespace
{
class LinkDeviceChoiceTest : public SrcDestEditorFixture
{
protected:
    void SetUp() override
    {
        AddLinkedSources();
        Open(CSrcDestEditor::kSources);
    }

    // The first name and index are the edited device, the second pair its partner. The role is the
    // edited device's side of the link: 1 for primary, 0 for secondary. No link is written as an
    // empty partner name with -1 for partner index and role.
    LinkDeviceFields Fields(const std::string& name, int index, const std::string& partner, int partnerIndex, int role)
    {
        LinkDeviceFields fields;
        fields.model = &editor.Model();
        fields.list = &editor.List();
        fields.firstName = name;
        fields.firstIndex = index;
        fields.secondName = partner;
        fields.secondIndex = partnerIndex;
        fields.role = role;
        return fields;
    }
};
} // namespace

TEST_F(LinkDeviceChoiceTest, SecondaryOpensOnTheRightAndKeepsItsRole)
{
    LinkDeviceFields fields = Fields("VTR   01", 3, "CAM   01", 1, 0);
    CLinkDeviceChoice choice(fields);
    EXPECT_EQ(choice.Primary(), "CAM   01");
    EXPECT_EQ(choice.Secondary(), "VTR   01");
    choice.Accept();
    EXPECT_EQ(fields.role, 0);
}

TEST_F(LinkDeviceChoiceTest, RefusedChoices)
{
    ScriptedMessageBoxResponder boxes;
    LinkDeviceFields fields = Fields("CAM   02", 2, "", -1, -1);
    CLinkDeviceChoice choice(fields);
    EXPECT_FALSE(choice.ChooseDevice("CAM   02", 2));
    EXPECT_FALSE(choice.ChooseDevice("VTR   01", 3));
    EXPECT_FALSE(choice.Swap());
    // One box per refusal, in call order. The refused choices left the partner blank, so Swap
    // would have made a blank device the primary.
    EXPECT_EQ(boxes.Texts(), (std::vector<std::string>{
                                 "Can not link device to itself.\nPlease make a different selection.",
                                 "The Secondary device you chose is already in use\nPlease make a different selection.",
                                 "Primary device can not be blank"}));
    EXPECT_TRUE(choice.ChooseDevice("VTR   02", 4));
    EXPECT_FALSE(choice.ChooseDevice("CAM   01", 1));
}

TEST_F(LinkDeviceChoiceTest, ClearThenANewChoiceQueuesTheOldLink)
{
    LinkDeviceFields fields = Fields("CAM   01", 1, "VTR   01", 3, 1);
    CLinkDeviceChoice choice(fields);
    ASSERT_TRUE(choice.Clear());
    ASSERT_TRUE(choice.ChooseDevice("VTR   02", 4));
    choice.Accept();
    EXPECT_EQ(fields.role, 1);
    EXPECT_EQ(fields.secondName, "VTR   02");
    // The old partner's index 3 is queued before the edited device's own index 1; the new partner,
    // 4, is not queued.
    EXPECT_EQ(fields.clearQueue, (std::vector<int>{3, 1}));
    EXPECT_EQ(fields.clearFlag, 1);
}

TEST_F(LinkDeviceChoiceTest, ClearRefusesTheEditedDeviceAndCancelEmptiesEverything)
{
    ScriptedMessageBoxResponder boxes;
    LinkDeviceFields fields = Fields("VTR   01", 3, "CAM   01", 1, 0);
    CLinkDeviceChoice choice(fields);
    // With role 0 the edited VTR 01 is the secondary, the side that Clear would empty.
    EXPECT_FALSE(choice.Clear());
    EXPECT_EQ(boxes.Texts(),
              std::vector<std::string>{"You can not delete device: VTR   01. This Device is the one being edited"});
    choice.Cancel();
    EXPECT_EQ(fields.firstIndex, -1);
    EXPECT_EQ(fields.secondIndex, -1);
    EXPECT_EQ(fields.firstName + fields.secondName, "");
    EXPECT_EQ(fields.role, -1);
    EXPECT_EQ(fields.clearFlag, 0);
}

TEST_F(LinkDeviceChoiceTest, GroupListsStartWithBlank)
{
    LinkDeviceFields fields = Fields("CAM   01", 1, "", -1, -1);
    CLinkDeviceChoice choice(fields);
    const auto groups = choice.Groups();
    ASSERT_EQ(groups.size(), 3u);
    EXPECT_EQ(groups[0].text, "<BLANK>");
    EXPECT_EQ(groups[2].text, "VTR");
    // VTR stands at position 2 of the group list but is asked for with 1, so the argument is not
    // the list position.
    const auto devices = choice.DevicesOfGroup(1);
    ASSERT_EQ(devices.size(), 3u);
    EXPECT_EQ(devices[1].data, 3);
}
