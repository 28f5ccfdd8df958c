/*
 * Tests the model that pairs devices in rows of a primary and a secondary and turns these rows
 * into links. SetUp() gives the editor its sources, among them the linked pair CAM 01 and VTR 01,
 * and opens it on them. Drops and clears change only the linker's own rows; ApplyOk() then writes
 * the link records and the cells of the editor's list. Tests therefore look at Rows() before that
 * call and at the editor after it.
 */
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
        AddLinkedSources();
        Open(CSrcDestEditor::kSources);
    }

    // Each call builds a new linker with its own rows, so a test that makes several drops has to
    // keep one in a local variable.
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
    // A group node packs two values: the group number 1 in the upper 16 bits and 0xFFFF in the
    // lower ones, where a device node such as CAM 02 has its index 2.
    EXPECT_EQ(groups[1].data, (1u << 16) | 0xFFFFu);
}

TEST_F(DeviceLinkerModelTest, DroppingAGroupFillsConsecutiveRowsAndAPartnerComesAlong)
{
    CDeviceLinkerModel linker = Linker();
    ScriptedMessageBoxResponder boxes;
    // The two names fill rows 0 and 1. VTR 01 is already linked to CAM 01, so dropping it as
    // secondary on row 2 brings CAM 01 in as the primary. The last drop is refused with a message,
    // because CAM 02 already stands in row 0.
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
    // DropNames() enters the secondary although the row has no primary. DropOnSelectedRows() then
    // leaves the row as it is, so VTR 02 does not take the place of CAM 02.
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
    // The link is stored twice, under index 2 and index 4, and each record names the other device.
    // Tag 1 marks the primary's record and tag 0 the secondary's.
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
    // ClearLinks() asks before it deletes, so the scripted answer must be in place before the
    // call.
    ScriptedMessageBoxResponder boxes{IDYES};
    linker.ClearLinks({0});
    linker.ApplyOk();
    // The count of 0 shows that both halves of the link are gone, not only the one stored for the
    // primary.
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
    // Deleting the device after the drop leaves its name in the row. ApplyOk() must then skip the
    // whole pair, as a record for CAM 02 alone would point to a device that is not listed.
    editor.List().DeleteRowByName("VTR   02");
    linker.ApplyOk();
    EXPECT_EQ(editor.Model().SourceLinks().Find(2), nullptr);
}
