#include "CVarcSettings.h"
#include "JR4TextHelpers.h"
#include "MessageBox.h"
#include "AssignGroupNameArgs.h"
#include "ScriptedDialogResponder.h"

#include <gtest/gtest.h>

using jr4test::ParseText;
using jr4test::WriteText;

namespace
{
const char* kGroups = "[GROUP_NAMES_TABLE]\n  0,  \"CAM\",      5\n[GROUP_NAMES4_TABLE]\n  0,    \"C\",      3\n";

class SettingOff
{
public:
    SettingOff() : saved_(TheSettings().enableAddNewGroupMsg) { TheSettings().enableAddNewGroupMsg = 0; }
    ~SettingOff() { TheSettings().enableAddNewGroupMsg = saved_; }

private:
    int saved_;
};
} // namespace

TEST(JR4PhysTables, CurrentLayoutWithPaddingTieMarksAndDroppedLines)
{
    CJR4Editor model;
    ParseText(model, std::string(kGroups) + "[PHYS_SRC_TABLE]\n"
                                            "   3 ,  \"CAM 3\" ,    \"C3\" ,   0,    0,   OFF,  1, TIE,  TL, xx, 5\n"
                                            "   x ,  \"CAM 4\" ,    \"C4\" ,   0,    0,   OFF,  1\n"
                                            "   6 ,  \"CAM 6\"\n"
                                            "[PHYS_DST_TABLE]\n"
                                            "   2 ,  \"CAM 9\" ,    \"C9\" ,    77,     0,     0,   OFF,  4, TIE\n");
    ASSERT_EQ(model.Sources().GetUsedCount(), 1);
    const CSrcDestDeviceDef* source = model.Sources().GetDeviceByKey(3);
    ASSERT_NE(source, nullptr);
    EXPECT_EQ(source->longName, "CAM 3   ");
    EXPECT_EQ(source->shortName, "C3  ");
    EXPECT_EQ(source->group, 0);
    EXPECT_EQ(source->shortGroup, 0);
    EXPECT_EQ((std::vector<int>(source->levels.begin(), source->levels.begin() + 6)),
              (std::vector<int>{1, 8224, 8224, -1, 5, -1}));
    const CSrcDestDeviceDef* destination = model.Destinations().GetDeviceByKey(2);
    ASSERT_NE(destination, nullptr);
    EXPECT_EQ(destination->levels[0], 4);
    EXPECT_EQ(destination->levels[1], -1);

    const std::string text = WriteText(model);
    EXPECT_NE(text.find("   3 ,  \"CAM 3   \" ,    \"C3  \" ,   0,    0,   OFF,     1,  8224,  8224,    -1,     5,"),
              std::string::npos);
    EXPECT_NE(text.find("   2 ,  \"CAM 9   \" ,    \"C9  \" ,    1,     0,     0,   OFF,     4,    -1,"),
              std::string::npos);
}

TEST(JR4PhysTables, OldLayoutDerivesGroupsWithoutAsking)
{
    SettingOff quiet;
    ScriptedDialogResponder dialogs;
    CJR4Editor model;
    ParseText(model, std::string(kGroups) + "[PHYS_SRC_TABLE]\n"
                                            "   1 ,  \"CAM    1\" ,    \"C  1\" ,   OFF,  11, 12\n"
                                            "   2 ,  \"VTR    1\" ,    \"V  1\" ,   OFF,  13\n");
    EXPECT_EQ(dialogs.CallCount(), 0u);
    const CSrcDestDeviceDef* cam = model.Sources().GetDeviceByKey(1);
    ASSERT_NE(cam, nullptr);
    EXPECT_EQ(cam->group, 0);
    EXPECT_EQ(cam->shortGroup, 0);
    EXPECT_EQ(cam->levels[0], 11);
    EXPECT_EQ(cam->levels[1], 12);
    const CSrcDestDeviceDef* vtr = model.Sources().GetDeviceByKey(2);
    EXPECT_EQ(vtr->group, -1);
    GroupName group4;
    ASSERT_EQ(model.GetGroupName(vtr->shortGroup, group4, 1), 1);
    EXPECT_EQ(group4.name, "V");
    EXPECT_EQ(group4.extensionSize, 3);
}

TEST(JR4PhysTables, OldLayoutAsksForMissingGroupsWhenTheSettingIsOn)
{
    ScriptedDialogResponder dialogs;
    dialogs.Answer<AssignGroupNameArgs>(
        [](AssignGroupNameArgs& args)
        {
            args.group8Name = "VTR";
            args.group8Extension = 5;
            args.group4Name = "V";
            args.group4Extension = 3;
            return IDOK;
        });
    CJR4Editor model;
    ParseText(model, std::string(kGroups) + "[PHYS_SRC_TABLE]\n   2 ,  \"VTR    1\" ,    \"V  1\" ,   OFF,  13\n");
    ASSERT_EQ(dialogs.Calls<AssignGroupNameArgs>().size(), 1u);
    EXPECT_EQ(dialogs.Calls<AssignGroupNameArgs>()[0].name8, "VTR    1");
    const CSrcDestDeviceDef* vtr = model.Sources().GetDeviceByKey(2);
    GroupName group;
    ASSERT_EQ(model.GetGroupName(vtr->group, group, 0), 1);
    EXPECT_EQ(group.name, "VTR");
    ASSERT_EQ(model.GetGroupName(vtr->shortGroup, group, 1), 1);
    EXPECT_EQ(group.name, "V");
}

TEST(JR4PhysTables, GroupNumbersThatNameNoGroupAreResolvedFromTheNames)
{
    CJR4Editor model;
    ParseText(model, std::string(kGroups) + "[PHYS_SRC_TABLE]\n"
                                            "   1 ,  \"CAM    1\" ,    \"C  1\" ,   9,    0,   OFF,  1\n"
                                            "   2 ,  \"MON    1\" ,    \"C  2\" ,   0,    0,   OFF,  2\n");
    EXPECT_EQ(model.Sources().GetDeviceByKey(1)->group, 0);
    const int monGroup = model.Sources().GetDeviceByKey(2)->group;
    GroupName group;
    ASSERT_EQ(model.GetGroupName(monGroup, group, 0), 1);
    EXPECT_EQ(group.name, "MON");
    EXPECT_EQ(monGroup, 1);
}

TEST(JR4PhysTables, OverlongFieldsAreCutNotOverrun)
{
    CJR4Editor model;
    const std::string longName(300, 'N');
    ParseText(model, "[PHYS_SRC_TABLE]\n   1 ,  \"" + longName + "\" ,    \"S\" ,   -1,    -1,   OFF, 1\n");
    const CSrcDestDeviceDef* device = model.Sources().GetDeviceByKey(1);
    ASSERT_NE(device, nullptr);
    EXPECT_LT(device->longName.size(), 100u);
    EXPECT_EQ(device->levels[0], 1);
}

TEST(JR4PhysTables, EmptyTablesWriteHeadersOnly)
{
    CJR4Editor model;
    const std::string text = WriteText(model);
    const std::string expected =
        std::string(66, '#') +
        "\n[PHYS_SRC_TABLE]\n"
        "#                                                    L1   L2   L3   L4   L5   L6   L7   L8\n"
        "# INDEX    NAME    SHORT    GRPID    GRPID4   ALM    SRC  SRC  SRC  SRC  SRC  SRC  SRC  SRC\n"
        "# ------  -------  ------   -----    -----    ----   ---  ---  ---  ---  ---  ---  ---  ---\n\n\n" +
        std::string(66, '#');
    EXPECT_NE(text.find(expected), std::string::npos);
}

TEST(JR4PhysTables, FirstFreeDeviceIndex)
{
    CJR4Editor model;
    EXPECT_EQ(model.GetFirstFreeDeviceIndex(1), 0);
    for (int key : {0, 1, 3, 2500})
    {
        CSrcDestDeviceDef device;
        device.key = key;
        device.longName = "D" + std::to_string(key);
        model.Sources().AddDevice(device);
    }
    EXPECT_EQ(model.GetFirstFreeDeviceIndex(1), 2);
    EXPECT_EQ(model.GetFirstFreeDeviceIndex(2), 0);
}
