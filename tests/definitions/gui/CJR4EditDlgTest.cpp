/*
 * Drives the dialog that edits a router system's limits, routers and levels. The fixture opens it
 * on the stored entry JR4, which gives two routers and three levels. Buttons and keys open the
 * router and level dialogs, whose handlers are registered beforehand because those dialogs are
 * modal. What they change is read from the session's rows, from the two list widgets, from the
 * store, or from the journal that records removed levels.
 */
#include "CJR4EditDlg.h"
#include "CLevelDefineDlg.h"
#include "CLevelListCtrl.h"
#include "CRouterDefDlg.h"
#include "CRouterListCtrl.h"
#include "DialogProbe.h"
#include "JR4ListRows.h"
#include "JR4SessionFixture.h"
#include "ScriptedMessageBoxResponder.h"

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>

#include <algorithm>
#include <functional>
#include <utility>

namespace
{

class JR4EditDialog : public JR4SessionFixture
{
protected:
    JR4EditDialog()
    {
        dialog.Create();
        // Replaces the closing of the editor by a record of its code and name, so a test can tell
        // whether closing was asked for: an empty record means the dialog stayed open.
        dialog.closeEditor = [this](int code, const std::string& name)
        {
            closed.emplace_back(code, name);
        };
        dialog.Open("JR4", CVarcEditor::kReadStoredEntry, false);
    }

    // Reads a column from the session's rows, not from the widget, so it does not depend on a
    // refresh of the list.
    std::vector<std::string> Column(const IndexedRows& rows, int column)
    {
        std::vector<std::string> texts;
        for (int row = 0; row < rows.Count(); ++row)
            texts.push_back(rows.Text(row, column));
        return texts;
    }

    CJR4EditDlg dialog;
    // The probe refers to the dialog and has to be declared after it.
    DialogProbe probe{dialog};
    std::vector<std::pair<int, std::string>> closed;
};

} // namespace

TEST_F(JR4EditDialog, ShowsTheModel)
{
    EXPECT_EQ(probe.Text(CJR4EditDlg::kMaxInputs), "64");
    EXPECT_EQ(dialog.RouterList().rowCount(), 2);
    // The second level belongs to AUX; several tests below rely on this row.
    EXPECT_EQ(dialog.LevelList().item(1, JR4ListRows::kLevelRouter)->text(), "AUX");
    EXPECT_EQ(dialog.LevelList().horizontalHeaderItem(4)->text(), "Router Name (from table above)");
}

// A label's text ends some pixels before every field that follows it on its
// row, so that "Max Outputs" never reads as running into its number.
TEST_F(JR4EditDialog, LabelsEndBeforeTheFieldsBesideThem)
{
    constexpr int kLeastGap = 4;
    for (const QLabel* label : dialog.findChildren<QLabel*>())
    {
        // Hidden and empty labels show no text that could run into a field.
        if (label->isHidden() || label->text().isEmpty())
            continue;
        // Label and field may have different parents, so both boxes are brought into the dialog's
        // coordinates before they are compared.
        const QRect box(label->mapTo(&dialog, QPoint(0, 0)), label->size());
        // Measures the text itself, as the label's box can be wider than what is written in it.
        const int textEnd = box.left() + label->fontMetrics().horizontalAdvance(label->text());
        for (const QLineEdit* field : dialog.findChildren<QLineEdit*>())
        {
            const QRect fieldBox(field->mapTo(&dialog, QPoint(0, 0)), field->size());
            // Two boxes share a row when their heights overlap. A label from 10 to 30 and a field
            // from 28 to 50 do, since 28 < 30 and 10 < 50.
            const bool sameRow = fieldBox.top() < box.bottom() && box.top() < fieldBox.bottom();
            // Fields that start to the left of the label do not follow it and are left out.
            if (!field->isHidden() && sameRow && fieldBox.left() > box.left())
            {
                EXPECT_GE(fieldBox.left() - textEnd, kLeastGap) << label->text().toStdString();
            }
        }
    }
}

TEST_F(JR4EditDialog, NoToLevelsWithoutRouterDropsEverything)
{
    dialog.Session().Levels().SetText(0, JR4ListRows::kLevelRouter, "");
    // Puts an entry into the journal beforehand, so that the count of 0 below shows that No
    // discards it.
    CJR4EditSession::JournalLevelRemoved(4, "OLD");
    // The fixture may have written to the store already, so the number of writes is compared with
    // this value, not with zero.
    const int writes = store.writes;
    ScriptedMessageBoxResponder boxes{IDNO};
    probe.Click(IDOK);
    EXPECT_EQ(boxes.Texts(),
              std::vector<std::string>{" 2 Levels don't have a router assigned. Do you want to save them anyway?"});
    EXPECT_EQ(store.writes, writes);
    EXPECT_EQ(dataStore.GetEditCount(CJR4EditSession::kLevelJournal), 0);
    // Answering No gives up the changes but still closes the editor.
    EXPECT_EQ(closed, (std::vector<std::pair<int, std::string>>{{13, "JR4"}}));
}

TEST_F(JR4EditDialog, SaveAfterAMaxOutputsChangeSetsExportPending)
{
    probe.Edit(CJR4EditDlg::kMaxOutputs, "40");
    probe.Click(CJR4EditDlg::kSave);
    // The flag lives in the application's shared data, not in the dialog. Save writes the entry
    // and sets the flag, and unlike OK it leaves the editor open.
    EXPECT_EQ(TheAppData().srcDestChangedSinceExport, 1);
    EXPECT_EQ(Stored("JR4").GetMxMaxOutputs(), 40);
    EXPECT_TRUE(closed.empty());
}

TEST_F(JR4EditDialog, AddingARouterRefusesADuplicateNameAndTakesTheFreeIndex)
{
    ScriptedMessageBoxResponder boxes;
    DialogProbe::WhenModalShown(
        [](DialogProbe& modal)
        {
            EXPECT_EQ(modal.Dialog().windowTitle(), "Router Definition");
            EXPECT_TRUE(modal.IsChecked(CRouterDefDlg::kRefresh));
            // AUX is taken, so the first OK is refused and the dialog stays. The same handler can
            // then type SPARE and press OK again, with the other fields still filled.
            modal.Edit(CRouterDefDlg::kName, "AUX");
            modal.Find<QComboBox>(CRouterDefDlg::kType)->setCurrentText("Data");
            modal.Find<QComboBox>(CRouterDefDlg::kModel)->setCurrentIndex(0);
            modal.Edit(CRouterDefDlg::kLevel, "4");
            modal.Click(IDOK);
            modal.Edit(CRouterDefDlg::kName, "SPARE");
            modal.Click(IDOK);
        });
    probe.Click(CJR4EditDlg::kAddRouter);
    EXPECT_EQ(boxes.Texts(), std::vector<std::string>{"The Router name is duplicated"});
    // Indexes 1 and 3 were in use, so the new router gets 2 and is placed between them, at row 1.
    EXPECT_EQ(Column(dialog.Session().Routers(), JR4ListRows::kRouterIndex), (std::vector<std::string>{"1", "2", "3"}));
    EXPECT_EQ(dialog.Session().Routers().Text(1, JR4ListRows::kRouterName), "SPARE");
    // Level 4 was typed for the router, and Max Levels reads one more than that.
    EXPECT_EQ(probe.Text(CJR4EditDlg::kMaxLevels), "5");
}

// Router and level names are written into the controller text between
// quotes and read split at every comma: a comma, or a double quote at
// either end, is refused at OK, naming the character, with the dialog open
// and the name in its field. A double quote inside is kept in a router
// name; a level name, which a QJ panel's configuration text ends at any
// double quote, refuses it too.
TEST_F(JR4EditDialog, RouterAndLevelNamesTheTextsCouldNotGiveBackAreRefused)
{
    // One row for each dialog: the button that opens it, the fields to fill, the word its messages
    // use, and whether a quote in the middle of a name is accepted.
    const struct
    {
        int add;
        int name;
        int type;
        int router;
        const char* label;
        bool quoteInsideKept;
    } dialogs[] = {
        {CJR4EditDlg::kAddRouter, CRouterDefDlg::kName, CRouterDefDlg::kType, CRouterDefDlg::kModel, "router", true},
        {CJR4EditDlg::kAddLevel, CLevelDefineDlg::kName, CLevelDefineDlg::kType, CLevelDefineDlg::kRouter, "level",
         false},
    };
    for (const auto& d : dialogs)
    {
        ScriptedMessageBoxResponder boxes;
        std::vector<bool> stayedOpen;
        std::vector<std::string> kept;
        DialogProbe::WhenModalShown(
            [&](DialogProbe& modal)
            {
                // Gives both lists a choice, so that the name is the one thing left to refuse.
                modal.Find<QComboBox>(d.type)->setCurrentIndex(0);
                modal.Find<QComboBox>(d.router)->setCurrentIndex(0);
                // The quote in the middle comes last because the router dialog accepts that name
                // and closes on it.
                for (const char* typed : {"NE,W", "\"NEW", "NEW\"", "NE\"W"})
                {
                    modal.Edit(d.name, typed);
                    modal.Click(IDOK);
                    stayedOpen.push_back(modal.Dialog().isVisible());
                    kept.push_back(modal.Text(d.name));
                }
                // The level dialog has refused all four names and is still open. It must be
                // cancelled, or the click on the add button below would not return.
                if (modal.Dialog().isVisible())
                    modal.Click(IDCANCEL);
            });
        probe.Click(d.add);
        const std::string name = std::string("The ") + d.label + " name cannot ";
        // After the comma's message a router gives two more, one for the start and one for the
        // end. A level gives the same "contain" message three times, since its rule does not ask
        // where the quote stands.
        const std::vector<std::string> quoteRefusals =
            d.quoteInsideKept ? std::vector<std::string>{name + "start with a double quote (\").",
                                                         name + "end with a double quote (\")."}
                              : std::vector<std::string>(3, name + "contain a double quote (\").");
        std::vector<std::string> refusals{name + "contain a comma (,)."};
        refusals.insert(refusals.end(), quoteRefusals.begin(), quoteRefusals.end());
        EXPECT_EQ(boxes.Texts(), refusals);
        EXPECT_EQ(stayedOpen, (std::vector<bool>{true, true, true, !d.quoteInsideKept})) << d.label;
        EXPECT_EQ(kept, (std::vector<std::string>{"NE,W", "\"NEW", "NEW\"", "NE\"W"})) << d.label;
    }
    const std::vector<std::string> routers = Column(dialog.Session().Routers(), JR4ListRows::kRouterName);
    const std::vector<std::string> levels = Column(dialog.Session().Levels(), JR4ListRows::kLevelName);
    // The accepted name was added once as a router and never as a level.
    EXPECT_EQ(std::count(routers.begin(), routers.end(), "NE\"W"), 1);
    EXPECT_EQ(std::count(levels.begin(), levels.end(), "NE\"W"), 0);
}

// A name stored before such names were refused (a level's double quote, a
// router's comma) is kept when the dialog changes another field only; a
// changed name that holds one is still refused, with the dialog open.
TEST_F(JR4EditDialog, AStoredNameTheTextsCouldNotGiveBackIsKeptWhileUnchanged)
{
    // The rows hold references into the fixture's dialog, so what the loop writes through them
    // changes the live lists and session.
    const struct
    {
        int edit;
        CIndexedListCtrl& list;
        IndexedRows& rows;
        int nameColumn;
        int otherColumn;
        int nameControl;
        int otherControl;
        const char* stored;
        const char* refusal;
    } dialogs[] = {
        {CJR4EditDlg::kEditLevel, dialog.LevelList(), dialog.Session().Levels(), JR4ListRows::kLevelName,
         JR4ListRows::kLevelRouter, CLevelDefineDlg::kName, CLevelDefineDlg::kRouter, "VI\"DEO",
         "The level name cannot contain a double quote (\")."},
        {CJR4EditDlg::kEditRouter, dialog.RouterList(), dialog.Session().Routers(), JR4ListRows::kRouterName,
         JR4ListRows::kRouterModel, CRouterDefDlg::kName, CRouterDefDlg::kModel, "MA,IN",
         "The router name cannot contain a comma (,)."},
    };
    for (const auto& d : dialogs)
    {
        SCOPED_TRACE(d.stored);
        // Writes the name straight into the row, past the checks of the dialog; the refresh then
        // brings it into the list.
        d.rows.SetText(0, d.nameColumn, d.stored);
        d.list.Refresh(0);
        const std::string other = d.rows.Text(0, d.otherColumn);
        ScriptedMessageBoxResponder boxes;
        // The first row's dialog, changed, then OK; whether OK left it open.
        const auto okLeftOpen = [&](const std::function<void(DialogProbe&)>& change)
        {
            bool stayedOpen = false;
            DialogProbe::WhenModalShown(
                [&](DialogProbe& modal)
                {
                    change(modal);
                    modal.Click(IDOK);
                    // Read right after OK and before Cancel, which would hide the difference
                    // between a refused and an accepted change.
                    stayedOpen = modal.Dialog().isVisible();
                    if (stayedOpen)
                        modal.Click(IDCANCEL);
                });
            // The edit buttons work on the selected row, so the first row is selected before each
            // click.
            d.list.SelectRow(0);
            probe.Click(d.edit);
            return stayedOpen;
        };
        EXPECT_FALSE(okLeftOpen(
            [&](DialogProbe& modal)
            {
                EXPECT_EQ(modal.Text(d.nameControl), d.stored);
                auto* combo = modal.Find<QComboBox>(d.otherControl);
                // Moves to the next choice and wraps at the end: with three choices, 2 goes to 0.
                // No selection is -1 and also goes to 0. The list needs at least two choices for
                // the value to change.
                combo->setCurrentIndex((combo->currentIndex() + 1) % combo->count());
            }));
        EXPECT_EQ(d.rows.Text(0, d.nameColumn), d.stored);
        EXPECT_NE(d.rows.Text(0, d.otherColumn), other) << "the other field was taken";
        EXPECT_TRUE(boxes.Texts().empty());

        // Adding a 2 keeps the bad character, as in "MA,IN2", but the name now counts as changed
        // and is checked. The refusal leaves the row with its stored name.
        EXPECT_TRUE(okLeftOpen([&](DialogProbe& modal) { modal.Edit(d.nameControl, std::string(d.stored) + "2"); }));
        EXPECT_EQ(boxes.Texts(), std::vector<std::string>{d.refusal});
        EXPECT_EQ(d.rows.Text(0, d.nameColumn), d.stored);
    }
}

TEST_F(JR4EditDialog, TheRouterLimitIsSixteen)
{
    // Adds 14 routers to the two present, which makes 16. The limit goes by the number of rows and
    // not by the highest index, which is 17 here because 2 is unused.
    for (int index = 4; index <= 17; ++index)
        dialog.Session().Routers().Insert(
            dialog.Session().Routers().Count(),
            JR4ListRows::RouterRow({index, "R" + std::to_string(index), "Data", "Quorvale 300", 0, 0, 1, -1}));
    ScriptedMessageBoxResponder boxes;
    // The refusal comes before the router dialog opens, so no handler is registered for one.
    probe.Click(CJR4EditDlg::kAddRouter);
    EXPECT_EQ(boxes.Texts(), std::vector<std::string>{"Already reach the maximum number of routers ( 16 )"});
}

TEST_F(JR4EditDialog, TheLevelLimitIsSixteen)
{
    // Numbers 4 to 16 are 13 levels, which with the three present reach the limit.
    for (int number = 4; number <= 16; ++number)
        dialog.Session().Levels().Insert(
            dialog.Session().Levels().Count(),
            JR4ListRows::LevelRow({number, "L" + std::to_string(number), "Data", -1, "", "", -1}, "MAIN"));
    ScriptedMessageBoxResponder boxes;
    probe.Click(CJR4EditDlg::kAddLevel);
    EXPECT_EQ(boxes.Texts(), std::vector<std::string>{"Already reach the maximum number of levels ( 16 )"});
}

TEST_F(JR4EditDialog, DeclinedDeletesKeepEveryRowAndJournalNothing)
{
    // One No for each of the two questions, the router's first.
    ScriptedMessageBoxResponder boxes{IDNO, IDNO};
    dialog.RouterList().SelectRow(1);
    // A declined deletion returns -1, the same as no row removed.
    EXPECT_EQ(dialog.RouterList().DeleteSelected(), -1);
    dialog.LevelList().SelectRow(1);
    EXPECT_EQ(dialog.LevelList().DeleteSelected(), -1);
    EXPECT_EQ(boxes.Texts(), (std::vector<std::string>{"Do you want to delete router: AUX ?",
                                                       "Do you want to delete level: AUDIO ?"}));
    EXPECT_EQ(dialog.RouterList().rowCount(), 2);
    EXPECT_EQ(dialog.LevelList().rowCount(), 3);
    edit_message entry;
    // GetEdit gives 1 when it finds an entry, so any other result means that nothing was
    // journaled.
    EXPECT_NE(dataStore.GetEdit(CJR4EditSession::kLevelJournal, 0, entry), 1);
}

TEST_F(JR4EditDialog, DeletingALevelJournalsItAndCleansTheFollowLists)
{
    dialog.LevelList().SelectRow(1);
    ScriptedMessageBoxResponder boxes{IDYES};
    probe.Click(CJR4EditDlg::kDeleteLevel);
    EXPECT_EQ(boxes.Texts(), std::vector<std::string>{"Do you want to delete level: AUDIO ?"});
    edit_message entry;
    ASSERT_EQ(dataStore.GetEdit(CJR4EditSession::kLevelJournal, 0, entry), 1);
    // The journal keeps the level's number 2 and its name AUDIO, which can no longer be read from
    // the rows once the level is gone.
    EXPECT_EQ(std::make_tuple(entry.kind, entry.valueA, entry.text), std::make_tuple(7, 2, std::string("AUDIO")));
    // Follow lists name levels by number, so the deleted level's 2 must not be left in the lists
    // of the two that remain.
    EXPECT_EQ(Column(dialog.Session().Levels(), JR4ListRows::kLevelFollow), (std::vector<std::string>{"", "1"}));
    EXPECT_EQ(dialog.LevelList().rowCount(), 2);
}

TEST_F(JR4EditDialog, RenamingARouterCarriesItsLevels)
{
    dialog.RouterList().SelectRow(0);
    DialogProbe::WhenModalShown(
        [](DialogProbe& modal)
        {
            EXPECT_EQ(modal.Text(CRouterDefDlg::kIndex), "1");
            EXPECT_EQ(modal.Find<QComboBox>(CRouterDefDlg::kModel)->currentText(), "Quorvale 400");
            modal.Edit(CRouterDefDlg::kName, "MASTER");
            modal.Click(IDOK);
        });
    // Ctrl+E on the router list opens the same dialog as the edit button. The event is delivered
    // at once, so the handler above has to be registered first.
    QKeyEvent edit(QEvent::KeyPress, Qt::Key_E, Qt::ControlModifier);
    QApplication::sendEvent(&dialog.RouterList(), &edit);
    // Levels refer to their router by its name, so the rename has to be carried into the rows that
    // used it. The level on AUX is not touched.
    EXPECT_EQ(Column(dialog.Session().Levels(), JR4ListRows::kLevelRouter),
              (std::vector<std::string>{"MASTER", "AUX", "MASTER"}));
}

TEST_F(JR4EditDialog, TheLevelDialogFollowsOtherLevelsInRowOrderOnly)
{
    // The first level is made to follow 3 and also 1, its own number, to see what the dialog does
    // with the latter.
    dialog.Session().Levels().SetText(0, JR4ListRows::kLevelFollow, "3,1");
    dialog.Session().Levels().SetText(0, JR4ListRows::kLevelRouter, "MAIN");
    dialog.LevelList().Refresh(0);
    DialogProbe::WhenModalShown(
        [](DialogProbe& modal)
        {
            EXPECT_EQ(modal.Dialog().windowTitle(), "Level Definition");
            auto* follow = modal.Find<QListWidget>(CLevelDefineDlg::kFollow);
            ASSERT_EQ(follow->count(), 3);
            // The level's own line is disabled and unchecked, as a level cannot follow itself;
            // level 3 is still checked.
            EXPECT_FALSE(follow->item(0)->flags() & Qt::ItemIsEnabled);
            EXPECT_EQ(follow->item(0)->checkState(), Qt::Unchecked);
            EXPECT_EQ(follow->item(2)->checkState(), Qt::Checked);
            modal.Click(IDOK);
        });
    probe.Click(CJR4EditDlg::kEditLevel);
    // Pressing OK without touching a field still rewrites the list: "3,1" becomes "3", and the
    // session counts as changed.
    EXPECT_EQ(dialog.Session().Levels().Text(0, JR4ListRows::kLevelFollow), "3");
    EXPECT_EQ(dialog.Session().changed, 1);
}
