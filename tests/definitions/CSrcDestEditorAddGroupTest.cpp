/*
 * Checks how the editor adds a run of new devices from one dialog answer. A
 * ScriptedDialogResponder stands in for the dialog and fills DeviceGroupDefineArgs as the dialog
 * would, including taking an index from the list. AddGroup then makes the rows, counting names,
 * indexes and levels up from the first device. The responder must exist and have its answer before
 * AddGroup is called.
 */
#include "DeviceGroupDefineArgs.h"
#include "MessageBox.h"
#include "ScriptedDialogResponder.h"
#include "SrcDestEditorFixture.h"

using SrcDestEditorAddGroupTest = SrcDestEditorFixture;

namespace
{
// Answers as the dialog does after OK: the first device of a CAM group.
std::function<int(DeviceGroupDefineArgs&)> FirstCamera(int count)
{
    // The count is captured by value, as the returned function runs after FirstCamera has ended.
    return [count](DeviceGroupDefineArgs& args)
    {
        // The index is really taken from the list here, so the editor has to use it or give it
        // back.
        args.suggestedIndex = args.list->AllocateIndex(0);
        args.name8 = "CAM   05";
        args.name4 = "C 05";
        args.group8Id = 0;
        args.group4Id = 0;
        args.indexText = std::to_string(args.suggestedIndex);
        args.longName = "Camera five";
        args.levels.values[0] = 20;
        args.count = count;
        return IDOK;
    };
}
} // namespace

TEST_F(SrcDestEditorAddGroupTest, TheFirstDeviceAndItsNumberedSuccessorsAreAdded)
{
    AddLevels({1});
    // This device holds index 0, so the first free index for the new group is 1.
    AddDevice(model.Sources(), {0, "VTR   01", "V 01", {3}, 1, 1});
    Open(CSrcDestEditor::kSources);
    ScriptedDialogResponder dialogs;
    dialogs.Answer<DeviceGroupDefineArgs>(FirstCamera(3));
    editor.AddGroup(CSrcDestEditor::kSources, "");
    // The recorded arguments show what the editor handed over: a row key of -1, as there is no row
    // yet for a new device.
    const DeviceGroupDefineArgs call = dialogs.Calls<DeviceGroupDefineArgs>().at(0);
    EXPECT_EQ(call.prompt, "Fill in the definition for the first device in the new group.  The device number will be "
                           "incremented for subsequent devices.");
    EXPECT_TRUE(call.IsSources());
    EXPECT_TRUE(call.severalDevices);
    EXPECT_EQ(call.rowKey, -1);
    editor.List().SortByName();
    EXPECT_EQ(Column(2), (std::vector<std::string>{"CAM   05", "CAM   06", "CAM   07", "VTR   01"}));
    EXPECT_EQ(Column(3), (std::vector<std::string>{"C 05", "C 06", "C 07", "V 01"}));
    // The rows are sorted by name, so the three new indexes come before the 0 of VTR 01.
    EXPECT_EQ(Column(1), (std::vector<std::string>{"1", "2", "3", "0"}));
    // The first level value rises by one per device: 20, 21, 22.
    EXPECT_EQ(Column(6), (std::vector<std::string>{"20", "21", "22", "3"}));
    EXPECT_EQ(editor.List().FindEntryByName("CAM   05")->alias, "Camera five");
    EXPECT_TRUE(editor.IsModified());
    EXPECT_EQ(editor.IndexChanged(), 1);
    EXPECT_EQ(editor.NamesChanged(), 3);
}

TEST_F(SrcDestEditorAddGroupTest, CancelGivesTheSuggestedIndexBack)
{
    AddLevels({1});
    Open(CSrcDestEditor::kSources);
    ScriptedDialogResponder dialogs;
    dialogs.Answer<DeviceGroupDefineArgs>(
        [](DeviceGroupDefineArgs& args)
        {
            // Takes an index before cancelling, as an opened dialog would. Without this the test
            // could not tell whether the editor releases it.
            args.suggestedIndex = args.list->AllocateIndex(0);
            return IDCANCEL;
        });
    editor.AddGroup(CSrcDestEditor::kSources, "");
    // No use of index 0 is left, so a later device can get it again.
    EXPECT_EQ(editor.List().IndexUse().Count(0), 0);
    EXPECT_EQ(editor.List().RowCount(), 0);
    EXPECT_FALSE(editor.IsModified());
}

TEST_F(SrcDestEditorAddGroupTest, ALinkChosenInTheDialogPairsTheNewDeviceWithItsPartner)
{
    AddLevels({1});
    AddDevice(model.Sources(), {0, "VTR   01", "V 01", {3}, 1, 1});
    Open(CSrcDestEditor::kSources);
    ScriptedDialogResponder dialogs;
    dialogs.Answer<DeviceGroupDefineArgs>(
        [](DeviceGroupDefineArgs& args)
        {
            FirstCamera(1)(args);
            args.linkName = "VTR   01";
            // 0 is a real device index here, that of VTR 01; it does not mean that there is no
            // link.
            args.linkIndex = 0;
            args.linkRole = 1;
            return IDOK;
        });
    editor.AddGroup(CSrcDestEditor::kSources, "");
    EXPECT_EQ(editor.List().RowText(RowOf("CAM   05"), 5), "VTR   01");
    // The partner's row was there before and is changed too, so the link shows from both sides.
    EXPECT_EQ(editor.List().RowText(RowOf("VTR   01"), 5), "CAM   05");
    // The link record is found under the new device's index, 1, because 0 belongs to VTR 01.
    const DeviceLinkRecord* record = editor.Model().SourceLinks().Find(1);
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->linkToName, "VTR   01");
}
