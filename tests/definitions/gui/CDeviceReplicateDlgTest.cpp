/*
 * Tests the dialog that asks how a device is to be replicated: how many copies, and what each
 * level gets. A DeviceReplicateArgs carries data both ways: ArgsForRow fills it from the open
 * editor, and OK writes the count, increments and tie pools back into it. Levels and devices are
 * therefore added first, then the editor is opened, then the arguments are built.
 */
#include "CDeviceReplicateDlg.h"
#include "CQVListCtrl.h"
#include "DeviceReplicateArgs.h"
#include "DialogProbe.h"
#include "EventPump.h"
#include "QVListRules.h"
#include "ScriptedMessageBoxResponder.h"
#include "SrcDestEditorFixture.h"

#include <QImage>

#include <cstdlib>

namespace
{
class DeviceReplicateDlgTest : public SrcDestEditorFixture
{
protected:
    // Needs an open editor whose list holds name8. The result points into the fixture's editor and
    // must not outlive it.
    DeviceReplicateArgs ArgsForRow(const std::string& name8)
    {
        DeviceReplicateArgs args;
        args.editorId = editor.Mode();
        args.model = &editor.Model();
        args.list = &editor.List();
        args.editor = &editor;
        // The row is found first, because the short name and the split of the names below both
        // depend on it.
        args.row = RowOf(name8);
        args.name8 = name8;
        args.name4 = editor.List().RowText(args.row, 3);
        args.parts = editor.SplitDeviceName(args.name8, args.name4, args.row);
        return args;
    }
};
} // namespace

TEST_F(DeviceReplicateDlgTest, ReservedLevelsOpenAsOptionsAndComeBackUnchanged)
{
    AddLevels({1, 2, 3});
    // One value per level: 20 is an ordinary one, while 4096 and 4224 appear as the salvo options
    // checked below.
    AddDevice(model.Sources(), {1, "CAM   01", "C 01", {20, 4096, 4224}});
    Open(CSrcDestEditor::kSources);
    DeviceReplicateArgs args = ArgsForRow("CAM   01");
    CDeviceReplicateDlg dialog(args);
    dialog.Create();
    DialogProbe probe(dialog);
    auto* list = probe.Find<CQVListCtrl>(CDeviceReplicateDlg::kLevelList);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->CellText(0, 1), "1");
    EXPECT_EQ(list->CellText(1, 2), "Salvo # 0");
    EXPECT_EQ(list->CellText(2, 2), "Salvo Save # 0");
    probe.Edit(CDeviceReplicateDlg::kCount, "3");
    probe.Click(IDOK);
    EXPECT_EQ(dialog.result(), IDOK);
    EXPECT_EQ(args.count, 3);
    // The ordinary level gets a step of 1, whereas the two option levels return their own values
    // unchanged.
    EXPECT_EQ(args.increments[0], 1);
    EXPECT_EQ(args.increments[1], 4096);
    EXPECT_EQ(args.increments[2], 4224);
}

TEST_F(DeviceReplicateDlgTest, CountBeyondTheDeviceLimitIsLoweredAndTheDialogStays)
{
    AddLevels({1});
    AddDevice(model.Sources(), {1, "CAM   01", "C 01", {20}});
    Open(CSrcDestEditor::kSources);
    // 3069 fillers and the camera make 3070 rows. The dialog then allows 2 more, which puts the
    // limit at 3072.
    for (int filler = 1; filler < 3070; ++filler)
    {
        DeviceRowFields fields;
        fields.name8 = "F" + std::to_string(filler);
        editor.List().AddRow(fields, 0, false);
    }
    DeviceReplicateArgs args = ArgsForRow("CAM   01");
    CDeviceReplicateDlg dialog(args);
    dialog.Create();
    DialogProbe probe(dialog);
    ScriptedMessageBoxResponder boxes;
    probe.Edit(CDeviceReplicateDlg::kCount, "5");
    probe.Click(IDOK);
    EXPECT_EQ(boxes.Texts(), std::vector<std::string>{"You can only replicate this device 2 times"});
    // The count of 5 is replaced by the 2 that still fit, and the dialog waits for another OK.
    EXPECT_EQ(probe.Text(CDeviceReplicateDlg::kCount), "2");
    EXPECT_NE(dialog.result(), IDOK);
}

TEST_F(DeviceReplicateDlgTest, ChoosingATiePoolFillsEveryLevelOfThePool)
{
    AddLevels({1, 2, 3});
    AddDevice(model.Destinations(), {1, "VTR   01", "V 01", {20, 30, 40}, 1, 1});
    model.TiePools().pools[0] = poolentry{4, 0b101, 0b101, 0, 10, "POOL4", -1};
    Open(CSrcDestEditor::kDestinations);
    // The pool goes into the editor's own model as well as the stored one above. Its mask 0b101
    // has bits 0 and 2 set, which stand for the first and third level rows.
    editor.Model().TiePools().pools[0] = poolentry{4, 0b101, 0b101, 0, 10, "POOL4", -1};
    DeviceReplicateArgs args = ArgsForRow("VTR   01");
    CDeviceReplicateDlg dialog(args);
    dialog.Create();
    auto* list = DialogProbe(dialog).Find<CQVListCtrl>(CDeviceReplicateDlg::kLevelList);
    ASSERT_NE(list, nullptr);
    const std::string previous;
    // The pool is chosen on row 0 alone; the message makes the dialog copy it to row 2, while row
    // 1, whose bit is clear, stays empty.
    list->SetCellText(0, 2, "POOL4");
    dialog.SendMessage(QVListRules::kCellChanged, QVListRules::PackCell(0, 0, 2),
                       reinterpret_cast<std::intptr_t>(&previous));
    EXPECT_EQ(list->CellText(2, 2), "POOL4");
    EXPECT_EQ(list->CellText(1, 2), "");
    // Grows the dialog to its size hint where needed, but never shrinks it.
    dialog.resize(dialog.sizeHint().expandedTo(dialog.size()));
    dialog.show();
    ASSERT_TRUE(PumpUntil([&dialog] { return dialog.isVisible(); }));
    if (const char* folder = std::getenv("VARC_SCREENSHOT_DIR"))
        dialog.grab().toImage().save(QString("%1/DeviceReplicationDialog.png").arg(folder));
    DialogProbe(dialog).Click(IDOK);
    EXPECT_EQ(args.tiePools[0], 4);
    EXPECT_EQ(args.tiePools[2], 4);
    // -1 marks a level without a tie pool.
    EXPECT_EQ(args.tiePools[1], -1);
}
