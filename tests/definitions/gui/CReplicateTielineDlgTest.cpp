/*
 * Drives the tie line replication dialog through its controls and reads back what it leaves in its
 * public members. The fixture stores a pool and a tie line, opens an editor on them and builds the
 * dialog on that editor. A probe then types and clicks, and the tests compare the count, mode,
 * steps and found ports after OK.
 */
#include "CQVListCtrl.h"
#include "CReplicateTielineDlg.h"
#include "DialogProbe.h"
#include "ScriptedMessageBoxResponder.h"
#include "TieLineFixture.h"

using Strings = std::vector<std::string>;

namespace
{

// Pool 1 from KEY to VIDEO with tie line 1 (output 1, input 7) shown.
class CReplicateTielineDlgTest : public TieLineFixture
{
protected:
    CReplicateTielineDlgTest()
    {
        StorePool(0, 1, "P1", 10);
        StoreTieLine(1, 1, "TL01", 1, 7);
        editor.Open();
        editor.ShowPool(0);
        // The limit and the step are set before Create; the first test then finds this 3 in the
        // first cell of the list.
        dialog.maxReplications = 9;
        dialog.inputSteps = {"3"};
        dialog.Create();
    }

    CTieLineEditor editor{model, levels, 16, 16};
    CReplicateTielineDlg dialog{editor};
    DialogProbe probe{dialog};
};

} // namespace

TEST_F(CReplicateTielineDlgTest, TheCountIsCheckedAndAutoIncrementHandsBackTheSteps)
{
    EXPECT_EQ(dialog.windowTitle(), "Tieline Replication");
    EXPECT_TRUE(probe.IsChecked(CReplicateTielineDlg::kAutoIncrement));
    EXPECT_EQ(dialog.List(CReplicateTielineDlg::kToTag).CellText(0, CReplicateTielineDlg::kPortColumn), "3");
    // Clicking the ticked box swaps the step 3 for 1, and that 1 is what OK later hands back in
    // inputSteps.
    probe.Click(CReplicateTielineDlg::kAutoIncrement);
    EXPECT_EQ(dialog.List(CReplicateTielineDlg::kToTag).CellText(0, CReplicateTielineDlg::kPortColumn), "1");
    ScriptedMessageBoxResponder boxes;
    // Each bad count has its own message: empty, zero, and one above the limit of 9. A refused OK
    // leaves the dialog usable for the next count.
    for (const char* count : {"", "0", "10"})
    {
        probe.Edit(CReplicateTielineDlg::kCount, count);
        probe.Click(IDOK);
    }
    EXPECT_EQ(boxes.Texts(), (Strings{"Tieline number of replications can't be blank", "Replicate number must be >0",
                                      "The max number of replications is: 9"}));
    probe.Edit(CReplicateTielineDlg::kCount, "3");
    probe.Click(IDOK);
    EXPECT_EQ(dialog.result(), IDOK);
    EXPECT_EQ(dialog.count, 3);
    EXPECT_EQ(dialog.mode, CReplicateTielineDlg::kAutoIncrementMode);
    EXPECT_EQ(dialog.inputSteps, Strings{"1"});
}

TEST_F(CReplicateTielineDlgTest, FindSearchesEachCopyAndAZeroPortIsEmptied)
{
    dialog.List(CReplicateTielineDlg::kToTag).SetCellText(0, CReplicateTielineDlg::kPortColumn, "0");
    // SetCellText writes the cell, then the test itself reports the edit; handling that report
    // empties a port of 0.
    dialog.OnCellEdited(CReplicateTielineDlg::kToTag, 0);
    EXPECT_EQ(dialog.List(CReplicateTielineDlg::kToTag).CellText(0, CReplicateTielineDlg::kPortColumn), "");
    probe.Edit(CReplicateTielineDlg::kCount, "2");
    probe.Click(CReplicateTielineDlg::kFind);
    probe.Click(IDOK);
    EXPECT_EQ(dialog.mode, CReplicateTielineDlg::kFindMode);
    // VIDEO: 7 is the tie line's, 8 a source's; KEY: 1 the tie line's, 2 a destination's.
    EXPECT_EQ(dialog.foundInputs.ports, (Strings{"0", "1"}));
    // Ports are tried from 0 upwards: outputs 1 and 2 are taken, so the second copy gets 3.
    EXPECT_EQ(dialog.foundOutputs.ports, (Strings{"0", "3"}));
    EXPECT_EQ(dialog.foundInputs.levels, (Strings{"VIDEO", "VIDEO"}));
}
