#include "CDeviceLinkerModel.h"
#include "ScriptedMessageBoxResponder.h"
#include "SrcDestEditorFixture.h"

namespace
{
class DeviceLinkerModelTest : public SrcDestEditorFixture
{
protected:
    void SetUp() override
    {
        AddLevels({1});
        AddDevice(model.Sources(), {1, "CAM   01", "C 01", {1}});
        AddDevice(model.Sources(), {2, "CAM   02", "C 02", {2}});
        AddDevice(model.Sources(), {3, "VTR   01", "V 01", {3}, 1, 1});
        AddDevice(model.Sources(), {4, "VTR   02", "V 02", {4}, 1, 1});
        model.SetSourceLink({"VTR   01", "CAM   01", 1, 3, 1});
        model.SetSourceLink({"CAM   01", "VTR   01", 0, 1, 3});
        Partner(1, 3, 1, "VTR   01");
        Partner(3, 1, 0, "CAM   01");
        Open(CSrcDestEditor::kSources);
    }

    void Partner(int key, int partner, int role, const std::string& name)
    {
        CSrcDestDeviceDef* device = model.Sources().GetDeviceByKey(key);
        device->linkA = partner;
        device->linkB = role;
        device->linkText = name;
    }

    CDeviceLinkerModel Linker() { return CDeviceLinkerModel(CSrcDestEditor::kSources, editor.List(), editor.Model()); }
};
} // namespace

TEST_F(DeviceLinkerModelTest, TreeListsEachGroupsDevicesSorted)
{
    const auto groups = Linker().TreeGroups();
    ASSERT_EQ(groups.size(), 2u);
    EXPECT_EQ(groups[0].name, "CAM");
    EXPECT_EQ(groups[0].devices[1].text, "CAM   02 (C 02)");
    EXPECT_EQ(groups[0].devices[1].data, 2u);
    EXPECT_EQ(groups[1].data, (1u << 16) | 0xFFFFu);
}

TEST_F(DeviceLinkerModelTest, DroppingAGroupFillsConsecutiveRowsAndAPartnerComesAlong)
{
    CDeviceLinkerModel linker = Linker();
    ScriptedMessageBoxResponder boxes;
    linker.DropNames({"CAM   02", "VTR   02"}, 0, CDeviceLinkerModel::kPrimary);
    linker.DropNames({"VTR   01"}, 2, CDeviceLinkerModel::kSecondary);
    linker.DropNames({"CAM   02"}, 5, CDeviceLinkerModel::kPrimary);
    ASSERT_EQ(linker.Rows().size(), 3u);
    EXPECT_EQ(linker.Rows()[1].primary, "VTR   02");
    EXPECT_EQ(linker.Rows()[2].primary, "CAM   01");
    EXPECT_EQ(linker.Rows()[2].secondary, "VTR   01");
    EXPECT_EQ(boxes.Texts(), std::vector<std::string>{"Device : CAM   02 is already in the list in position:  0 "});
}

TEST_F(DeviceLinkerModelTest, SecondaryDropOnARowWithoutPrimaryDoesNothing)
{
    CDeviceLinkerModel linker = Linker();
    linker.DropNames({"CAM   02"}, 0, CDeviceLinkerModel::kSecondary);
    linker.DropOnSelectedRows({"VTR   02"}, {0}, CDeviceLinkerModel::kSecondary);
    EXPECT_EQ(linker.Rows()[0].primary, "");
    EXPECT_EQ(linker.Rows()[0].secondary, "CAM   02");
}

TEST_F(DeviceLinkerModelTest, OkWritesMirroredLinksAndTheLinkedCells)
{
    CDeviceLinkerModel linker = Linker();
    linker.DropNames({"CAM   02"}, 0, CDeviceLinkerModel::kPrimary);
    linker.DropOnSelectedRows({"VTR   02"}, {0}, CDeviceLinkerModel::kSecondary);
    linker.DropNames({"CAM   01"}, 1, CDeviceLinkerModel::kPrimary);
    linker.ApplyOk();
    const DeviceLinkRecord* primary = editor.Model().SourceLinks().Find(2);
    const DeviceLinkRecord* secondary = editor.Model().SourceLinks().Find(4);
    ASSERT_TRUE(primary && secondary);
    EXPECT_EQ(primary->linkToName, "VTR   02");
    EXPECT_EQ(primary->tag, 1);
    EXPECT_EQ(secondary->linkToId, 2);
    EXPECT_EQ(secondary->tag, 0);
    EXPECT_EQ(editor.List().RowText(RowOf("CAM   02"), 5), "VTR   02");
    EXPECT_EQ(editor.List().FindEntryByName("VTR   02")->linkRole, 0);
}

TEST_F(DeviceLinkerModelTest, ClearLinkThenOkRemovesBothRecordsAndCells)
{
    CDeviceLinkerModel linker = Linker();
    linker.LoadLinks();
    ASSERT_EQ(linker.Rows().size(), 1u);
    EXPECT_EQ(linker.Rows()[0].primary, "CAM   01");
    EXPECT_EQ(linker.Rows()[0].secondary, "VTR   01");
    ScriptedMessageBoxResponder boxes{IDYES};
    linker.ClearLinks({0});
    linker.ApplyOk();
    EXPECT_EQ(editor.Model().SourceLinks().Count(), 0);
    EXPECT_EQ(editor.List().RowText(RowOf("CAM   01"), 5), "");
    EXPECT_EQ(editor.List().RowText(RowOf("VTR   01"), 5), "");
    EXPECT_EQ(boxes.Texts(), std::vector<std::string>{"Do you want to delete this link?"});
}

TEST_F(DeviceLinkerModelTest, RowNamingADeviceNoLongerListedWritesNothing)
{
    CDeviceLinkerModel linker = Linker();
    linker.DropNames({"CAM   02"}, 0, CDeviceLinkerModel::kPrimary);
    linker.DropOnSelectedRows({"VTR   02"}, {0}, CDeviceLinkerModel::kSecondary);
    editor.List().DeleteRowByName("VTR   02");
    linker.ApplyOk();
    EXPECT_EQ(editor.Model().SourceLinks().Find(2), nullptr);
}
