/*
 * Works the tie-line dialogs as a user would: fields are filled and buttons clicked through a
 * DialogProbe, and the tests check lists, message boxes and the stored model. The fixture puts
 * pools and tie lines into the model, a dialog or CTieLineEditor reads them, and Save writes
 * changes back. Two orders matter. A message box responder must exist before the click that raises
 * a box, and a handler for a modal dialog must be registered before the click that opens it,
 * because that click does not return until the dialog closes.
 */
#include "CAddTiePool.h"
#include "CAddTielineDlg.h"
#include "CQVListCtrl.h"
#include "CReplicateTielineDlg.h"
#include "CTielinesEditDlg.h"
#include "CVarcView.h"
#include "DialogProbe.h"
#include "IPrintedList.h"
#include "RecordingMessageTarget.h"
#include "Screenshot.h"
#include "ScriptedMessageBoxResponder.h"
#include "TieLineFixture.h"
#include "TieLinePrintLists.h"

#include <QApplication>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QRadioButton>
#include <QTableWidget>

#include <cstdlib>

using Strings = std::vector<std::string>;

namespace
{

class TieLineDialogs : public TieLineFixture
{
protected:
    // A table cell that was never filled has no item, so null is read as an empty text and a wrong
    // cell shows up as a failed comparison instead of a crash.
    static std::string Cell(DialogProbe& probe, int list, int row, int column)
    {
        const QTableWidgetItem* item = probe.Find<QTableWidget>(list)->item(row, column);
        return item == nullptr ? std::string() : item->text().toStdString();
    }

    // Sends the press straight to the widget, so the dialog needs neither to be shown nor to have
    // the focus. No release follows.
    static void Key(QWidget& widget, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QKeyEvent press(QEvent::KeyPress, key, modifiers);
        QApplication::sendEvent(&widget, &press);
    }

    // Changing the check state makes the list emit itemChanged(), so the dialog can react as it
    // does to a click on the box. The row must exist.
    static void Tick(DialogProbe& probe, int list, int row)
    {
        probe.Find<QListWidget>(list)->item(row)->setCheckState(Qt::Checked);
    }
};

} // namespace

TEST_F(TieLineDialogs, WithoutPoolsTheDialogShowsAllPoolsEmptyAndRefusesTieLines)
{
    CTielinesEditDlg dialog(model, levels, 16, 16);
    dialog.Create();
    DialogProbe probe(dialog);
    EXPECT_EQ(dialog.windowTitle(), "Tielines");
    EXPECT_EQ(probe.Find<QTableWidget>(CTielinesEditDlg::kPoolList)->selectedItems().size(), 0);
    EXPECT_EQ(probe.Find<QGroupBox>(CTielinesEditDlg::kTieLineFrame)->title(), "  View all Tielines");
    EXPECT_EQ(probe.Text(CTielinesEditDlg::kMaxSearch), "1");
    ScriptedMessageBoxResponder boxes;
    probe.Click(CTielinesEditDlg::kAddTieLine);
    probe.Click(CTielinesEditDlg::kPrintPools);
    probe.Click(CTielinesEditDlg::kPrintAll);
    // Three clicks but two texts, in click order: the third button raises no box.
    EXPECT_EQ(boxes.Texts(), (Strings{"The pool has to be declared first", "Tielines List is Empty"}))
        << "Print All is hidden and disabled";
}

TEST_F(TieLineDialogs, APoolAndATieLineAddedThroughTheirDialogsAreSaved)
{
    CTielinesEditDlg dialog(model, levels, 16, 16);
    dialog.Create();
    DialogProbe probe(dialog);
    DialogProbe::WhenModalShown(
        [](DialogProbe& pool)
        {
            EXPECT_EQ(pool.Dialog().windowTitle(), "Tieline Pool Definition");
            pool.Edit(CAddTiePool::kName, "P1");
            pool.Edit(CAddTiePool::kCapacity, "10");
            pool.Edit(CAddTiePool::kAlarm, "50");
            pool.Check(CAddTiePool::kPercent);
            Tick(pool, CAddTiePool::kFromLevels, 1);
            // Level 1 was just ticked as a source, so it can no longer be chosen as a destination;
            // the handler ticks level 0 instead.
            EXPECT_FALSE(pool.Find<QListWidget>(CAddTiePool::kToLevels)->item(1)->flags() & Qt::ItemIsEnabled);
            Tick(pool, CAddTiePool::kToLevels, 0);
            pool.Click(IDOK);
        });
    probe.Click(CTielinesEditDlg::kAddPool);
    EXPECT_EQ(Cell(probe, CTielinesEditDlg::kPoolList, 0, 0), "1");
    EXPECT_EQ(Cell(probe, CTielinesEditDlg::kPoolList, 0, 3), "50%");
    EXPECT_EQ(Cell(probe, CTielinesEditDlg::kPoolList, 0, 4), "2");
    // The maximum follows the pool's capacity of 10 as soon as the pool is added, before anything
    // is saved.
    EXPECT_EQ(probe.Text(CTielinesEditDlg::kMaxTieLines), "10");
    EXPECT_EQ(probe.Find<QGroupBox>(CTielinesEditDlg::kTieLineFrame)->title(), " P1  Tielines");

    DialogProbe::WhenModalShown(
        [](DialogProbe& line)
        {
            EXPECT_EQ(line.Text(CAddTielineDlg::kIndex), "1");
            EXPECT_EQ(line.Text(CAddTielineDlg::kPool), "P1");
            auto& shown = static_cast<CAddTielineDlg&>(line.Dialog());
            // The pool has one destination level, so the list has one row to give a port for.
            EXPECT_EQ(shown.List(CAddTielineDlg::kToTag).rowCount(), 1);
            shown.List(CAddTielineDlg::kToTag).SetCellText(0, CAddTielineDlg::kPortColumn, "3");
            line.Edit(CAddTielineDlg::kName, "T1");
            line.Click(IDOK);
        });
    probe.Click(CTielinesEditDlg::kAddTieLine);
    EXPECT_EQ(Cell(probe, CTielinesEditDlg::kTieLineList, 0, TieLineList::kName), "T1");
    // A tie line takes more than one row in the list: its name stands in row 0 and the port of its
    // level in row 1. Row 0 has no port to show and is greyed in that column.
    EXPECT_EQ(Cell(probe, CTielinesEditDlg::kTieLineList, 1, 4), "3");
    EXPECT_EQ(probe.Find<QTableWidget>(CTielinesEditDlg::kTieLineList)->item(0, 4)->background().color(),
              QColor(160, 160, 160));
    probe.Click(CTielinesEditDlg::kSave);
    ASSERT_EQ(model.TieLines().lines.size(), 1U);
    EXPECT_EQ(model.TieLines().lines[0].srcInput[0], 3);
    // The alarm was entered as 50 percent and the list shows "50%", but the model holds the number
    // of tie lines: 50 percent of 10 is 5.
    EXPECT_EQ(model.TiePools().pools[0].alarmThreshold, 5);
    EXPECT_EQ(model.GetMaxTieLines(), 0) << "the opener takes the parameters after OK";
}

TEST_F(TieLineDialogs, PrintingPublishesTheListsAndAsksTheMainWindow)
{
    StorePool(0, 1, "P1", 10);
    StoreTieLine(1, 1, "A", 1, 1);
    // Declared outside the block so that it outlives the dialog and is there to receive the print
    // command.
    RecordingMessageTarget mainWindow;
    {
        CTielinesEditDlg dialog(model, levels, 16, 16);
        dialog.Create();
        DialogProbe probe(dialog);
        // P is sent without a modifier and prints, while D in the next test needs Control.
        Key(*probe.Find<QTableWidget>(CTielinesEditDlg::kPoolList), Qt::Key_P);
        EXPECT_EQ(TheTieLinePrintLists().selection, CTielinesEditDlg::kPrintPoolList);
        ASSERT_NE(TheTieLinePrintLists().pools, nullptr);
        EXPECT_EQ(TheTieLinePrintLists().pools->RowCount(), 1);
        // The single stored tie line accounts for two printed rows, as in the dialog's own list.
        EXPECT_EQ(TheTieLinePrintLists().tieLines->RowCount(), 2);
        const std::vector<RecordedMessage> expected{{WM_COMMAND, CVarcView::ID_FILE_PRINT, 0, true}};
        EXPECT_EQ(mainWindow.Messages(), expected);
    }
    // The published lists belong to the dialog's lifetime: once it is destroyed the pointer must
    // be null again, or a later print would read a list that is gone.
    EXPECT_EQ(TheTieLinePrintLists().pools, nullptr);
}

TEST_F(TieLineDialogs, LetterKeysActOnlyWithControlAndDeleteAsksFirst)
{
    StorePool(0, 1, "P1", 10);
    CTielinesEditDlg dialog(model, levels, 16, 16);
    dialog.Create();
    QTableWidget& pools = *DialogProbe(dialog).Find<QTableWidget>(CTielinesEditDlg::kPoolList);
    // Answers No to the question. The empty list after the first two keys shows that neither a
    // plain D nor F1 asked anything.
    ScriptedMessageBoxResponder boxes{IDNO};
    Key(pools, Qt::Key_D);
    Key(pools, Qt::Key_F1);
    EXPECT_TRUE(boxes.Texts().empty());
    Key(pools, Qt::Key_D, Qt::ControlModifier);
    EXPECT_EQ(boxes.Texts(), Strings{"Do you want to delete this Pool?"});
}

TEST_F(TieLineDialogs, OkHandsBackTheParametersAndCancelKeepsThem)
{
    StorePool(0, 1, "P1", 30);
    // Each answer gets a new dialog on the same model. The first round's OK leaves the model's
    // parameters alone, so the second round starts from 1 and 0 again.
    for (int answer : {IDOK, IDCANCEL})
    {
        CTielinesEditDlg dialog(model, levels, 16, 16);
        DialogProbe::WhenModalShown(
            [answer](DialogProbe& shown)
            {
                shown.Edit(CTielinesEditDlg::kMaxSearch, "4");
                shown.Click(answer);
            });
        EXPECT_EQ(dialog.DoModal(), answer);
        // After Cancel the typed 4 is dropped and the search value is still 1. In the same way the
        // 30, the capacity of the only pool, reaches maxTieLines only with OK.
        EXPECT_EQ(dialog.Editor().maxTieSearch, answer == IDOK ? 4 : 1);
        EXPECT_EQ(dialog.Editor().maxTieLines, answer == IDOK ? 30 : 0);
    }
}

TEST_F(TieLineDialogs, TheTieLineDialogRefusesTakenPortsDigitsFirstAndDuplicateNames)
{
    StorePool(0, 1, "P1", 10);
    StoreTieLine(1, 1, "A", 1, 1);
    CTieLineEditor editor(model, levels, 16, 16);
    editor.Open();
    editor.ShowPool(0);
    CAddTielineDlg dialog(editor);
    dialog.number = "2";
    dialog.Create();
    DialogProbe probe(dialog);
    ScriptedMessageBoxResponder boxes;
    Key(*probe.Find<QWidget>(CAddTielineDlg::kName), Qt::Key_5);
    EXPECT_EQ(probe.Text(CAddTielineDlg::kName), "");
    dialog.List(CAddTielineDlg::kToTag).SetCellText(0, CAddTielineDlg::kPortColumn, "8");
    // SetCellText() only writes the text, so the check that follows typing is called by hand.
    // Input 8 is refused because its level already has it, and output 1 below because tie line "A"
    // uses it.
    dialog.OnCellEdited(CAddTielineDlg::kToTag, 0);
    dialog.List(CAddTielineDlg::kFromTag).SetCellText(0, CAddTielineDlg::kPortColumn, "1");
    dialog.OnCellEdited(CAddTielineDlg::kFromTag, 0);
    probe.Edit(CAddTielineDlg::kName, "A");
    probe.Click(IDOK);
    // The controller text's reader would split the name at its comma.
    probe.Edit(CAddTielineDlg::kName, "B,1");
    probe.Click(IDOK);
    EXPECT_EQ(boxes.Texts(),
              (Strings{"Tieline name can not start with a number.",
                       "The physical input: 8 already exists in level: VIDEO. Choose a different one.",
                       "The physical output: 1 already exists in tielines in level: KEY. Choose a "
                       "different one.",
                       "Tieline Name is duplicate in the pool", "The tieline name cannot contain a comma (,)."}));
    // A refused OK must not end the dialog: the result stays 0, and the rejected name remains in
    // its field to be corrected.
    EXPECT_TRUE(dialog.isVisible() || dialog.result() == 0);
    EXPECT_EQ(probe.Text(CAddTielineDlg::kName), "B,1");
}

// A tie line being changed keeps its own ports; OK checks every port again,
// also one that reached its cell without the typing check.
TEST_F(TieLineDialogs, OkTakesTheEditedTieLinesOwnPortsAndRefusesAnotherTieLines)
{
    StorePool(0, 1, "P1", 10);
    StoreTieLine(1, 1, "A", 1, 5);
    StoreTieLine(2, 1, "B", 3, 6);
    CTieLineEditor editor(model, levels, 16, 16);
    editor.Open();
    editor.ShowPool(0);
    ScriptedMessageBoxResponder boxes;
    // Output 1 belongs to "A" itself and is accepted; output 3 belongs to "B" and is refused,
    // which leaves the result at 0.
    for (const char* output : {"1", "3"})
    {
        CAddTielineDlg dialog(editor);
        dialog.number = "1";
        dialog.name = "A";
        // Names the row being changed, so that the port check can leave out that tie line's own
        // ports. Row 0 is "A", the same row whose values are gathered below before Create() fills
        // the lists.
        dialog.editedRow = 0;
        editor.GatherValues(0, dialog.toValues, dialog.fromValues);
        dialog.Create();
        dialog.List(CAddTielineDlg::kFromTag).SetCellText(0, CAddTielineDlg::kPortColumn, output);
        DialogProbe(dialog).Click(IDOK);
        EXPECT_EQ(dialog.result(), std::string(output) == "1" ? IDOK : 0) << output;
    }
    EXPECT_EQ(boxes.Texts(),
              Strings{"The physical output: 3 already exists in tielines in level: KEY. Choose a different one."});
}

TEST_F(TieLineDialogs, FindFillsTheEmptyPortsOfTheTieLineDialog)
{
    StorePool(0, 1, "P1", 10);
    CTieLineEditor editor(model, levels, 16, 16);
    editor.Open();
    editor.ShowPool(0);
    CAddTielineDlg dialog(editor);
    dialog.Create();
    DialogProbe(dialog).Click(CAddTielineDlg::kFind);
    // Nothing is stored in the pool yet, so Find offers port 0 on both sides. Ports count from
    // zero: "0" is a port that was found, not an empty cell.
    EXPECT_EQ(dialog.List(CAddTielineDlg::kToTag).CellText(0, CAddTielineDlg::kPortColumn), "0");
    EXPECT_EQ(dialog.List(CAddTielineDlg::kFromTag).CellText(0, CAddTielineDlg::kPortColumn), "0");
}

TEST_F(TieLineDialogs, Screenshot)
{
    StorePool(0, 1, "CAM-RTR", 20);
    StorePool(1, 2, "AUDIO", 8, kAudio, kVideo);
    StoreTieLine(1, 1, "TL01", 1, 4);
    StoreTieLine(2, 1, "TL02", 3, 5);
    StoreTieLine(3, 1, "TL03", -1, 6);
    // The capacities of the two pools above added up: 20 + 8.
    model.SetMaxTieLines(28);
    CTielinesEditDlg dialog(model, levels, 16, 16);
    dialog.Create();
    dialog.show();
    // Lets the pending layout and paint events run, so that the picture shows the finished dialog.
    QApplication::processEvents();
    const QImage image = dialog.grab().toImage();
    // Holds on every run, while the file is saved only when the variable names a folder.
    EXPECT_GT(image.width(), 500);
    if (const char* folder = std::getenv("VARC_SCREENSHOT_DIR"))
        image.save(QStringLiteral("%1/TieLineDialog.png").arg(folder));
}

// The pool and replication dialogs as they open from the tie-line list,
// with every text whole.
TEST_F(TieLineDialogs, PoolAndReplicationScreenshots)
{
    StorePool(0, 1, "CAM-RTR", 20);
    StoreTieLine(1, 1, "TL01", 1, 4);
    CTieLineEditor editor(model, levels, 16, 16);
    editor.Open();
    editor.ShowPool(0);
    CAddTiePool pool(levels, editor.pools);
    // The pool to show is set before Create(), as the replication dialog's fields are further
    // down.
    pool.pool = editor.pools[0];
    pool.Create();
    EXPECT_GT(Screenshot(pool, "TiePoolDialog.png").width(), 0);
    // A label narrower than its size hint would cut its text off. findChildren() also finds labels
    // nested in frames, and the label's text names the culprit when the check fails.
    for (const QLabel* label : pool.findChildren<QLabel*>())
        EXPECT_GE(label->width(), label->sizeHint().width()) << label->text().toStdString();
    CReplicateTielineDlg replication(editor);
    replication.index = "1";
    replication.name = "TL01";
    replication.pool = "CAM-RTR";
    replication.Create();
    for (const QLabel* label : replication.findChildren<QLabel*>())
        EXPECT_GE(label->width(), label->sizeHint().width()) << label->text().toStdString();
    for (const QRadioButton* choice : replication.findChildren<QRadioButton*>())
        EXPECT_GE(choice->width(), choice->sizeHint().width()) << choice->text().toStdString();
    EXPECT_GT(Screenshot(replication, "TieLineReplicationDialog.png").width(), 0);
}
