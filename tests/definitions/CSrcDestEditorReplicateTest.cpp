/*
 * Checks Replicate, which copies the selected device as often as the dialog answer says. Names and
 * indexes go to the next free numbers, level values count up by the chosen increments, and a
 * linked partner is copied along so that new pairs arise. When the digits of a name cannot hold
 * all the copies, none is made. A test selects the row first, as the selection decides what is
 * copied.
 */
#include "DeviceReplicateArgs.h"
#include "ScriptedDialogResponder.h"
#include "ScriptedMessageBoxResponder.h"
#include "SrcDestEditorFixture.h"

using SrcDestEditorReplicateTest = SrcDestEditorFixture;

namespace
{
// Answers the dialog with OK, a number of copies and the same step for every increment. Both
// values are captured by copy, since the answer runs later, inside Replicate.
std::function<int(DeviceReplicateArgs&)> Copies(int count, int step = 1)
{
    return [count, step](DeviceReplicateArgs& args)
    {
        args.count = count;
        args.increments.fill(step);
        return IDOK;
    };
}
} // namespace

TEST_F(SrcDestEditorReplicateTest, CopiesFillTheGapsOfTheNumberingAndCountLevelsUp)
{
    AddLevels({1});
    AddDevice(model.Sources(), {1, "CAM   01", "C 01", {20}});
    AddDevice(model.Sources(), {5, "CAM   05", "C 05", {40}});
    Open(CSrcDestEditor::kSources);
    ScriptedDialogResponder dialogs;
    dialogs.Answer<DeviceReplicateArgs>(Copies(5));
    editor.List().SelectOnly({RowOf("CAM   01")});
    editor.Replicate(CSrcDestEditor::kSources, "");
    editor.List().SortByName();
    // Five copies of CAM 01 take 02, 03, 04, 06 and 07, stepping over the 05 that already exists.
    EXPECT_EQ(Column(2), (std::vector<std::string>{"CAM   01", "CAM   02", "CAM   03", "CAM   04", "CAM   05",
                                                   "CAM   06", "CAM   07"}));
    EXPECT_EQ(Column(3), (std::vector<std::string>{"C 01", "C 02", "C 03", "C 04", "C 05", "C 06", "C 07"}));
    EXPECT_EQ(Column(1), (std::vector<std::string>{"1", "2", "3", "4", "5", "6", "7"}));
    // The values follow the copies, not the device numbers: CAM 04 has 23 and the next copy, CAM
    // 06, has 24. The 40 is the untouched CAM 05.
    EXPECT_EQ(Column(6), (std::vector<std::string>{"20", "21", "22", "23", "40", "24", "25"}));
    EXPECT_TRUE(editor.IsModified());
}

TEST_F(SrcDestEditorReplicateTest, LinkedPartnerIsCopiedAndEachCopyNamesItsCounterpart)
{
    AddLevels({1});
    AddDevice(model.Sources(), {1, "CAM   01", "C 01", {20}});
    AddDevice(model.Sources(), {2, "VTR   01", "V 01", {30}, 1, 1});
    // A link needs two records, one from each side. Each names its partner first; the third value
    // is 1 for the camera and 0 for the recorder.
    model.SetSourceLink({"VTR   01", "CAM   01", 1, 2, 1});
    model.SetSourceLink({"CAM   01", "VTR   01", 0, 1, 2});
    Open(CSrcDestEditor::kSources);
    ScriptedDialogResponder dialogs;
    dialogs.Answer<DeviceReplicateArgs>(Copies(2));
    editor.List().SelectOnly({RowOf("CAM   01")});
    editor.Replicate(CSrcDestEditor::kSources, "");
    // The scripted answer does not touch this flag, so the editor itself set it for a selected
    // device that has a partner.
    ASSERT_TRUE(dialogs.Calls<DeviceReplicateArgs>().front().replicateLinked);
    EXPECT_EQ(editor.List().RowText(RowOf("CAM   02"), 5), "VTR   02");
    // Looked up from the recorder's side, so the test covers both directions and both pairs.
    EXPECT_EQ(editor.List().RowText(RowOf("VTR   03"), 5), "CAM   03");
    const devEntry* copy = editor.List().FindEntryByName("VTR   02");
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->linkRole, 0);
    // linkIndex of the copied recorder leads to the record of its new camera, which must point
    // back to VTR 02 and keep the tag 1 of the camera's side.
    const DeviceLinkRecord* record = editor.Model().SourceLinks().Find(copy->linkIndex);
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->linkToName, "VTR   02");
    EXPECT_EQ(record->tag, 1);
}

TEST_F(SrcDestEditorReplicateTest, TooManyCopiesForTheDigitsMakeNone)
{
    AddLevels({1});
    // With two digits, 99 is the last number after 98, so there is room for one copy while two are
    // asked for. The editor refuses the whole request and does not make the one that fits.
    AddDevice(model.Sources(), {1, "CAM   98", "C 98", {20}});
    Open(CSrcDestEditor::kSources);
    ScriptedDialogResponder dialogs;
    dialogs.Answer<DeviceReplicateArgs>(Copies(2));
    ScriptedMessageBoxResponder boxes;
    editor.List().SelectOnly({0});
    editor.Replicate(CSrcDestEditor::kSources, "");
    EXPECT_EQ(editor.List().RowCount(), 1);
    EXPECT_EQ(boxes.Texts(), std::vector<std::string>{
                                 "Number of digits in one of the device names (CAM   98 or C 98) allows auto increment "
                                 "to only 1.  Either specify starting device names with more digits or reduce the "
                                 "number of replications for the device."});
}
