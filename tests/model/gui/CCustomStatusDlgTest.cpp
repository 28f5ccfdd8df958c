/*
 * Opens the custom status dialog on a model with three sources and two levels and checks what it
 * shows, how devices get into its list and what Ok writes back. Each device takes a pair of list
 * rows, the upper for the 8 character texts and the lower for the 4 character ones, with one
 * column per level from column 3 on. The fixture's helpers call the dialog's drag, drop and double
 * click handlers directly, so no real mouse input is needed.
 */
#include "CCustomStatusDlg.h"
#include "CJR4Editor.h"
#include "CMultiTree.h"
#include "CQVListCtrl.h"
#include "CQvlDataStore.h"
#include "CustomStatusArgs.h"
#include "CustomStatusModel.h"
#include "DialogProbe.h"
#include "EventPump.h"
#include "FakeEditorStore.h"
#include "ScriptedMessageBoxResponder.h"

#include <QApplication>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLineEdit>

#include <cstdlib>
#include <gtest/gtest.h>

namespace
{

using Dlg = CCustomStatusDlg;

class CustomStatusDlgTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        CustomStatusModel::AddLevels(model, {{1, "Video"}, {2, "Audio"}});
        // The leading blanks matter: the tree shows trimmed names, while a stored record's row and
        // the delete question show the name as it is here.
        CustomStatusModel::AddSources(model, {"   CAM 1", "   CAM 2", "   VTR 1"}, 0);
        CustomStatus status;
        // One record for device 1, "CAM 2", with only slot 1 flagged. Slot 0 stays without texts,
        // so a test can see which column a lone flagged slot ends up in.
        status.index = 0;
        status.deviceIndex = 1;
        status.texts8[1] = "ON AIR";
        status.texts4[1] = "AIR";
        status.slotFlags[1] = 1;
        model.AddCustomStatus(status, CJR4Editor::kCustomStatusSources);
        store.Put("JR4", "", "jr4");
        model.SaveToStore("JR4");
        // The arguments only point at the model, so both live in the fixture and outlast the
        // dialogs made in the tests.
        args.model = &model;
        args.levelTitles = {"Video", "Audio"};
    }

    // Searches below the root too, since the devices are its children. The name must be given
    // trimmed, as the tree shows it.
    static QTreeWidgetItem* TreeItem(Dlg& dialog, const char* name)
    {
        const auto found = DialogProbe(dialog).Find<CMultiTree>(Dlg::kTree)->findItems(name, Qt::MatchRecursive);
        return found.isEmpty() ? nullptr : found.front();
    }

    // Drags the named tree items onto the list row (past the end: -1).
    static void Drag(Dlg& dialog, std::initializer_list<const char*> names, int row)
    {
        auto* tree = DialogProbe(dialog).Find<CMultiTree>(Dlg::kTree);
        // Clears the old selection, so that only the named devices are dragged.
        tree->SelectAllItems(false);
        for (const char* name : names)
            tree->ChangeItemState(TreeItem(dialog, name), CMultiTreeSelection::kSelectedBit,
                                  CMultiTreeSelection::kSelectedBit);
        dialog.OnBeginDrag();
        CQVListCtrl& list = dialog.List();
        // Row -1 gives a point just above the lower edge of the viewport, below the rows of a
        // short list; another row gives a point two pixels inside it.
        const int y = row < 0 ? list.viewport()->height() - 2 : list.rowViewportPosition(row) + 2;
        dialog.DropOnList(QPoint(5, y));
    }

    static void DoubleClickTree(Dlg& dialog)
    {
        TreeNotify notify;
        notify.header.code = NM_DBLCLK;
        dialog.OnTreeNotify(notify);
    }

    static std::vector<std::string> Column(Dlg& dialog, int column)
    {
        std::vector<std::string> texts;
        for (int row = 0; row < dialog.List().rowCount(); ++row)
            texts.push_back(dialog.List().CellText(row, column));
        return texts;
    }

    FakeEditorStore store;
    CQvlDataStore dataStore;
    CJR4Editor model;
    CustomStatusArgs args;
};

TEST_F(CustomStatusDlgTest, OpeningShowsTheStoredDevicesAndOnePairPerEntry)
{
    Dlg dialog(args);
    dialog.Create();
    DialogProbe probe(dialog);
    EXPECT_EQ(dialog.windowTitle(), "Custom Status Configuration");
    EXPECT_EQ(probe.Find<QGroupBox>(Dlg::kTreeFrame)->title(), "Sources");
    auto* tree = probe.Find<CMultiTree>(Dlg::kTree);
    ASSERT_EQ(tree->topLevelItemCount(), 1);
    QTreeWidgetItem* root = tree->topLevelItem(0);
    ASSERT_EQ(root->childCount(), 3);
    EXPECT_EQ(root->child(0)->text(0), "CAM 1") << "trimmed and sorted";
    // The item data is the zero-based source number: 2 is "VTR 1".
    EXPECT_EQ(CMultiTree::GetItemData(root->child(2)), 2u);
    // The devices share one icon: one made per device made the dialog take
    // many seconds to open on a controller with thousands of sources.
    EXPECT_FALSE(root->child(0)->icon(0).isNull());
    EXPECT_EQ(root->child(0)->icon(0).cacheKey(), root->child(2)->icon(0).cacheKey());
    CQVListCtrl& list = dialog.List();
    ASSERT_EQ(list.columnCount(), 5);
    EXPECT_EQ(list.horizontalHeaderItem(4)->text(), "Audio");
    // A device's name stands only in the upper row of its pair; the lower one is empty.
    EXPECT_EQ(Column(dialog, 1), (std::vector<std::string>{"   CAM 2", ""}));
    EXPECT_EQ(Column(dialog, 2), (std::vector<std::string>{"8 Char Name", "4 Char Name"}));
    EXPECT_EQ(Column(dialog, 3), (std::vector<std::string>{"ON AIR", "AIR"})) << "flagged slots fill columns in order";
}

TEST_F(CustomStatusDlgTest, DropsAddPairsAndADoubleClickAddsOnlyAfterTheFirstDrop)
{
    ScriptedMessageBoxResponder boxes;
    // Removes the fixture's record so that the list starts empty.
    model.CustomStatusTable(CJR4Editor::kCustomStatusSources).ClearAt(0);
    Dlg dialog(args);
    dialog.Create();
    auto* tree = DialogProbe(dialog).Find<CMultiTree>(Dlg::kTree);
    tree->SelectAllItems(false);
    tree->ChangeItemState(TreeItem(dialog, "VTR 1"), CMultiTreeSelection::kSelectedBit,
                          CMultiTreeSelection::kSelectedBit);
    DoubleClickTree(dialog);
    EXPECT_EQ(dialog.List().rowCount(), 0) << "no insertion point before the first drop";

    Drag(dialog, {"CAM 1", "CAM 2"}, -1);
    // Pairs are numbered from 0, and the number too is shown only in the upper row.
    EXPECT_EQ(Column(dialog, 0), (std::vector<std::string>{"0", "", "1", ""}));
    EXPECT_EQ(Column(dialog, 1), (std::vector<std::string>{"CAM 1", "", "CAM 2", ""}));
    EXPECT_TRUE(dialog.IsModified());
    DoubleClickTree(dialog);
    EXPECT_EQ(Column(dialog, 1).back(), "") << "the double click needs exactly one selected device";
    tree->SelectAllItems(false);
    tree->ChangeItemState(TreeItem(dialog, "VTR 1"), CMultiTreeSelection::kSelectedBit,
                          CMultiTreeSelection::kSelectedBit);
    DoubleClickTree(dialog);
    EXPECT_EQ(Column(dialog, 1), (std::vector<std::string>{"CAM 1", "", "CAM 2", "", "VTR 1", ""}));
    // "CAM 2" is already listed, so this drop is answered with a message naming it.
    Drag(dialog, {"CAM 2"}, 0);
    EXPECT_EQ(boxes.Texts(), std::vector<std::string>{"The Device: CAM 2 is already in the List"});
}

TEST_F(CustomStatusDlgTest, OkSavesThePairsUnderTheirLevelsAndDeleteAsksFirst)
{
    ScriptedMessageBoxResponder boxes({IDYES});
    Dlg dialog(args);
    dialog.Create();
    Drag(dialog, {"VTR 1"}, -1);
    // The stored pair fills rows 0 and 1, so the dropped device has rows 2 and 3; column 3 is the
    // first level.
    dialog.List().SetCellText(2, 3, "REC");
    dialog.List().SetCellText(3, 3, "RC");
    dialog.List().selectRow(0);
    EXPECT_EQ(dialog.List().selectionModel()->selectedRows().size(), 2) << "a pair is selected together";
    DialogProbe(dialog).Click(Dlg::kDelete);
    // The name keeps its three leading blanks here, which gives four in a row after the colon.
    EXPECT_EQ(boxes.Texts(),
              std::vector<std::string>{"Do you want to delete device:    CAM 2 from the Custom Status list?"});
    DialogProbe(dialog).Click(IDOK);
    EXPECT_TRUE(args.modified);
    const std::vector<CustomStatus>& records = model.CustomStatusTable(CJR4Editor::kCustomStatusSources).Records();
    ASSERT_EQ(records.size(), 1u);
    // The remaining pair keeps its number 1 although pair 0 was deleted.
    EXPECT_EQ(records[0].index, 1);
    EXPECT_EQ(records[0].deviceIndex, 2);
    // Column 3 is saved as slot 0. Slot 1 is flagged as well, although no text was entered for it.
    EXPECT_EQ(records[0].texts8[0], "REC");
    EXPECT_EQ(records[0].texts4[0], "RC");
    EXPECT_EQ(records[0].slotFlags[1], 1);
}

TEST_F(CustomStatusDlgTest, AFiveCharacterShortTextReopensItsCell)
{
    ScriptedMessageBoxResponder boxes;
    Dlg dialog(args);
    dialog.Create();
    // An editor counts as visible only when its window is shown, and the search below depends on
    // that.
    dialog.show();
    CQVListCtrl& list = dialog.List();
    // Row 1 is the lower row of the pair, where five characters are one too many.
    list.StartCellEdit(1, 3);
    QLineEdit* editor = nullptr;
    for (QLineEdit* edit : list.viewport()->findChildren<QLineEdit*>())
        if (edit->isVisible())
            editor = edit;
    ASSERT_NE(editor, nullptr);
    editor->setText("LONGS");
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(editor, &enter);
    EXPECT_EQ(boxes.Texts(), std::vector<std::string>{"4 Char name needs at most 4 characters"});
    // The editor may open again only after further events have run, so the test waits up to two
    // seconds. It watches the same editor object, which therefore has to outlive the refused
    // entry.
    EXPECT_TRUE(PumpUntil([editor] { return editor->isVisible(); }, 2000)) << "the cell's editor is open again";
    EXPECT_TRUE(dialog.IsModified());
}

TEST_F(CustomStatusDlgTest, Screenshot)
{
    Dlg dialog(args);
    dialog.Create();
    Drag(dialog, {"VTR 1", "CAM 1"}, -1);
    dialog.List().SetCellText(2, 3, "REC");
    dialog.List().SetCellText(3, 3, "RC");
    dialog.show();
    QApplication::processEvents();
    const QImage image = dialog.grab().toImage();
    EXPECT_GT(image.width(), 100);
    // The picture is written to disk only when this variable names a folder; without it the test
    // just checks that the dialog can be drawn at a plausible width.
    if (const char* folder = std::getenv("VARC_SCREENSHOT_DIR"))
        image.save(QStringLiteral("%1/CustomStatusDialog.png").arg(folder));
}

} // namespace
