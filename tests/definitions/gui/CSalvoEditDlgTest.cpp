/*
 * Exercises the salvo dialog against a salvo buffer in memory and devices read from a fake store.
 * Takes enter the list from the buffer or by dragging tree entries onto rows, and go back into the
 * buffer on Save, on OK or when another salvo is chosen. The tests change the controls, answer the
 * message boxes through a scripted responder and then compare the buffer's steps. A responder has
 * to exist before the action that asks a question, because the box is answered during that action.
 */
#include "CMultiTree.h"
#include "CSalvoEditDlg.h"
#include "DialogProbe.h"
#include "FakeEditorStore.h"
#include "ScriptedMessageBoxResponder.h"
#include "TieLineFixture.h"

#include <QApplication>
#include <QComboBox>
#include <QListWidget>
#include <QTableWidget>

#include <cstdlib>

using Strings = std::vector<std::string>;

namespace
{

// The fixture's controller stored as "CORE" with sources CAM 1 (key 1) and
// CAM 2 (key 2) and destination MON 1 (key 5); salvo 0 has one take.
class CSalvoEditDlgTest : public TieLineFixture
{
protected:
    CSalvoEditDlgTest()
    {
        // The base fixture's devices are dropped first, so that the trees offer just the three
        // added below.
        model.Sources().RemoveAll();
        model.Destinations().RemoveAll();
        AddNamed(model.Sources(), 1, "   CAM 1");
        AddNamed(model.Sources(), 2, "   CAM 2");
        AddNamed(model.Destinations(), 5, "   MON 1");
        store.Put("CORE", "", "jr4");
        // The dialog is given the salvos and levels but not the model, so the devices reach it
        // through the store. They have to be saved there before Create.
        model.SaveToStore("CORE");
        SalvoStep& step = salvos.Step(0, 0);
        step.source = 2;
        step.destination = 5;
        // These are all the levels of the fixture, which is why the take's level cell reads "All"
        // instead of a list of names.
        step.levelMask = kVideo | kKey | kAudio;
        dialog.Create();
    }

    // Uses one text for both the long and the short name. The leading blanks do not show in the
    // tree: "   CAM 1" is listed as "CAM 1".
    static void AddNamed(CSrcDestDeviceList& list, int key, const std::string& name)
    {
        CSrcDestDeviceDef device;
        device.key = key;
        device.inUse = 1;
        device.longName = name;
        device.shortName = name;
        list.AddDevice(device);
    }

    // Reads one column from top to bottom, so that a single comparison checks both the number of
    // rows and their texts. Each cell read must hold an item, since item() gives null for a cell
    // without one.
    Strings Column(int column) const
    {
        Strings texts;
        const auto* list = probe.Find<QTableWidget>(CSalvoEditDlg::kTakeList);
        for (int row = 0; row < list->rowCount(); ++row)
            texts.push_back(list->item(row, column)->text().toStdString());
        return texts;
    }

    // Selects the named entries directly below the tree's first root and then starts the drag from
    // that tree. A name that matches no entry is passed over without a failure. The drop is a
    // separate call, so a test can change the selection in between.
    void Drag(int treeId, const Strings& names)
    {
        auto* tree = probe.Find<CMultiTree>(treeId);
        QTreeWidgetItem* root = tree->topLevelItem(0);
        for (int child = 0; child < root->childCount(); ++child)
            for (const std::string& name : names)
                if (root->child(child)->text(0).toStdString() == name)
                    tree->ChangeItemState(root->child(child), 0x0002, 0x0002);
        dialog.BeginDrag(treeId);
    }

    FakeEditorStore store;
    CSalvoBuffer salvos;
    // Members are built in the order they are declared: the dialog needs the salvos before it, and
    // the probe needs the dialog.
    CSalvoEditDlg dialog{salvos, levels};
    DialogProbe probe{dialog};
};

} // namespace

TEST_F(CSalvoEditDlgTest, OpensOnSalvoZeroWithTheStoredDevicesAndEveryLevelChosen)
{
    EXPECT_EQ(dialog.windowTitle(), "Salvos");
    EXPECT_EQ(Column(0), Strings{"Salvo # 0"});
    EXPECT_EQ(Column(1), Strings{"MON 1"});
    EXPECT_EQ(Column(2), Strings{"CAM 2"});
    EXPECT_EQ(Column(3), Strings{"All"});
    auto* sources = probe.Find<CMultiTree>(CSalvoEditDlg::kSourceTree);
    EXPECT_EQ(sources->topLevelItem(0)->text(0), "Sources");
    EXPECT_EQ(sources->topLevelItem(0)->child(0)->text(0), "CAM 1");
    EXPECT_EQ(probe.Find<QComboBox>(CSalvoEditDlg::kSalvo)->count(), 128);
    EXPECT_EQ(probe.Find<QListWidget>(CSalvoEditDlg::kSelectLevels)->item(2)->checkState(), Qt::Checked);
}

TEST_F(CSalvoEditDlgTest, DraggedTakesAreStoredIntoTheShownSalvoAndIncompleteOnesReported)
{
    probe.Find<QComboBox>(CSalvoEditDlg::kSalvo)->setCurrentIndex(4);
    Drag(CSalvoEditDlg::kDestinationTree, {"MON 1"});
    // A drop on row -1 hits no existing take and appends one, so the two drags give two takes with
    // a destination and no source.
    dialog.DropOnRow(-1);
    Drag(CSalvoEditDlg::kDestinationTree, {"MON 1"});
    dialog.DropOnRow(-1);
    // With no row selected, the source goes to row 0 alone, and the second take stays without one.
    probe.Find<QTableWidget>(CSalvoEditDlg::kTakeList)->clearSelection();
    Drag(CSalvoEditDlg::kSourceTree, {"CAM 1"});
    dialog.DropOnRow(0);
    EXPECT_EQ(Column(2), (Strings{"CAM 1", ""}));
    ScriptedMessageBoxResponder boxes;
    probe.Click(CSalvoEditDlg::kSave);
    EXPECT_EQ(boxes.Texts(), Strings{"One Salvo is not completed and won't be saved."});
    EXPECT_EQ(salvos.Step(4, 0).source, 1);
    EXPECT_EQ(salvos.Step(4, 0).destination, 5);
    // The take without a source was left out, so its step in the buffer still has the empty
    // destination -1.
    EXPECT_EQ(salvos.Step(4, 1).destination, -1);
    EXPECT_EQ(salvos.Step(0, 0).destination, 5) << "salvo 0 untouched";
}

TEST_F(CSalvoEditDlgTest, ChangingTheSalvoAfterAnEditStoresIntoThePreviousOneOnYes)
{
    Drag(CSalvoEditDlg::kSourceTree, {"CAM 1"});
    probe.Find<QTableWidget>(CSalvoEditDlg::kTakeList)->selectRow(0);
    dialog.DropOnRow(0);
    ScriptedMessageBoxResponder boxes{IDYES};
    // The question comes up inside this call. On Yes the edited take goes into salvo 0, the one
    // being left, and the list then shows the empty salvo 1.
    probe.Find<QComboBox>(CSalvoEditDlg::kSalvo)->setCurrentIndex(1);
    EXPECT_EQ(salvos.Step(0, 0).source, 1);
    EXPECT_TRUE(Column(0).empty());
    EXPECT_EQ(boxes.Texts(),
              Strings{"Do you want to saved the data before changing the salvo? Otherwise it will be lost"});
}

TEST_F(CSalvoEditDlgTest, LevelsSomeSelectedTakesUseArePartlyTickedAndSaveSelectionGivesThemToAll)
{
    for (int step = 0; step < 3; ++step)
        salvos.Step(1, step) = {1, 5, step < 2 ? kVideo | kAudio : kVideo, "XPT"};
    probe.Find<QComboBox>(CSalvoEditDlg::kSalvo)->setCurrentIndex(1);
    probe.Find<QTableWidget>(CSalvoEditDlg::kTakeList)->selectAll();
    dialog.ClickRow(2);
    const auto* shown = probe.Find<QListWidget>(CSalvoEditDlg::kSelectedLevels);
    EXPECT_EQ((std::vector<Qt::CheckState>{shown->item(0)->checkState(), shown->item(1)->checkState(),
                                           shown->item(2)->checkState()}),
              (std::vector<Qt::CheckState>{Qt::Checked, Qt::Unchecked, Qt::PartiallyChecked}));
    EXPECT_EQ(probe.Text(CSalvoEditDlg::kStatus), "Salvo # 1, Take:");
    ScriptedMessageBoxResponder boxes{IDYES};
    // A partly ticked level counts as chosen when the selection is saved: step 2 gains audio,
    // while key stays off for all three. The buffer is compared after OK.
    probe.Click(CSalvoEditDlg::kSaveSelection);
    EXPECT_EQ(boxes.Texts(), Strings{"Do you want to save the changes in the levels of these salvos?"});
    probe.Click(IDOK);
    for (int step = 0; step < 3; ++step)
        EXPECT_EQ(salvos.Step(1, step).levelMask, kVideo | kAudio) << step;
}

TEST_F(CSalvoEditDlgTest, AnEmptyListSavesNoSalvoWhileOkClearsTheShownOne)
{
    salvos.Step(3, 0) = {1, 5, kVideo, "XPT"};
    probe.Find<QTableWidget>(CSalvoEditDlg::kTakeList)->selectRow(0);
    dialog.ClickRow(0);
    ScriptedMessageBoxResponder boxes{IDYES};
    probe.Click(CSalvoEditDlg::kDelete);
    EXPECT_TRUE(Column(0).empty());
    // Save with an empty list leaves the buffer as it was, so salvo 0 keeps destination 5. OK with
    // the same empty list clears the shown salvo, and salvo 3 is not touched by either.
    probe.Click(CSalvoEditDlg::kSave);
    EXPECT_EQ(salvos.Step(0, 0).destination, 5);
    probe.Click(IDOK);
    EXPECT_EQ(salvos.Step(0, 0).destination, -1);
    EXPECT_EQ(salvos.Step(3, 0).destination, 5);
    EXPECT_EQ(boxes.Texts(), Strings{"Do you want to delete this salvo?"});
}

TEST_F(CSalvoEditDlgTest, SavingAnEmptiedAllSalvosViewClearsEverySalvo)
{
    salvos.Step(3, 0) = {1, 5, kVideo, "XPT"};
    // The view of all salvos reads the buffer at this click, so it includes the take put into
    // salvo 3 after the dialog was created. The salvo box is disabled while the list spans several
    // salvos.
    probe.Click(CSalvoEditDlg::kViewAll);
    EXPECT_EQ(Column(0), (Strings{"Salvo # 0", "Salvo # 3"}));
    EXPECT_FALSE(probe.IsEnabled(CSalvoEditDlg::kSalvo));
    probe.Find<QTableWidget>(CSalvoEditDlg::kTakeList)->selectAll();
    dialog.ClickRow(0);
    ScriptedMessageBoxResponder boxes{IDYES};
    probe.Click(CSalvoEditDlg::kDelete);
    // Unlike in the view of one salvo, Save with an emptied list does clear the buffer here, for
    // both salvos that had takes.
    probe.Click(CSalvoEditDlg::kSave);
    EXPECT_EQ(salvos.Step(0, 0).destination, -1);
    EXPECT_EQ(salvos.Step(3, 0).destination, -1);
    EXPECT_EQ(boxes.Texts(), Strings{"Do you want to delete these salvos?"});
}

TEST_F(CSalvoEditDlgTest, Screenshot)
{
    for (int step = 1; step < 5; ++step)
    {
        SalvoStep& stored = salvos.Step(0, step);
        // Odd steps get source 2 with all three levels and even steps source 1 with video alone,
        // so the picture shows differing rows.
        stored.source = 1 + step % 2;
        stored.destination = 5;
        stored.levelMask = step % 2 == 0 ? kVideo : kVideo | kKey | kAudio;
    }
    // The fixture's dialog was created before these takes existed, so a second one is opened on
    // the filled buffer.
    CSalvoEditDlg shown(salvos, levels);
    shown.Create();
    shown.show();
    QApplication::processEvents();
    const QImage image = shown.grab().toImage();
    EXPECT_GT(image.width(), 500);
    if (const char* folder = std::getenv("VARC_SCREENSHOT_DIR"))
        image.save(QStringLiteral("%1/SalvoDialog.png").arg(folder));
}
