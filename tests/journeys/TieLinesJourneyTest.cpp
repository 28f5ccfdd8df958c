/*
 * Drives the tie-line dialogs of a controller through mouse and keyboard and checks what the lists
 * and message boxes show. Each test works inside InTieLines, which opens the tie-line window from
 * the controller's configuration and ends it with OK. A window is handled by a function given to
 * WhenShown before the click that opens it, and the helpers nest this for the pool, tie-line and
 * replication windows. Names and Cell read the result back from the shown table, where a tie line
 * takes two rows: its output first, then its input.
 */
#include "CAddTiePool.h"
#include "CAddTielineDlg.h"
#include "CJR4EditDlg.h"
#include "CQVListCtrl.h"
#include "CReplicateTielineDlg.h"
#include "CSampleInstallation.h"
#include "CTielinesEditDlg.h"
#include "CWorkingView.h"
#include "DialogHands.h"
#include "EditorJourney.h"
#include "MessageBox.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QTableWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

namespace
{

using Strings = std::vector<std::string>;

// The controller's tie lines and pools, reached from the main window with
// the mouse and filled in with the keyboard as a user does.
class TieLinesJourney : public ::testing::Test, protected DialogHands
{
protected:
    void SetUp() override
    {
        ASSERT_FALSE(journey.StartedOn().empty()) << journey.MessageTexts();
        journey.Frame().resize(1200, 900);
        journey.ShowDialogs();
        ASSERT_TRUE(journey.DoubleClickDevice(CSampleInstallation::kController));
        // The double click alone does not prove that the configuration window is up; InTieLines
        // needs ShownController to be non-null, so the set-up waits for it here.
        ASSERT_TRUE(journey.Settle([&] { return journey.ShownController() != nullptr; }));
    }

    static void Tick(QWidget& dialog, int id, const QString& level)
    {
        // A fatal failure here returns from Tick only and its caller goes on; the
        // ASSERT_NO_FATAL_FAILURE around InTieLines is what ends the test afterwards.
        ASSERT_TRUE(Toggle(Control<QListWidget>(dialog, id), level)) << level.toStdString();
    }

    // Clicks the port cell of the row and types the port.
    static void TypePort(CQVListCtrl& list, int row, const QString& port)
    {
        ClickCell(list, row, 1);
        // The box is looked up after the click because the click is what opens it. Hidden boxes in
        // the viewport are passed over; with several visible ones the last found would be used.
        QLineEdit* cell = nullptr;
        for (QLineEdit* shown : list.viewport()->findChildren<QLineEdit*>())
            if (shown->isVisible())
                cell = shown;
        ASSERT_NE(cell, nullptr) << "the cell's edit box opens";
        // Selecting all first makes the typed port replace the old one; without it the digits
        // would be joined to what the cell already holds.
        QTest::keyClick(cell, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(cell, port);
        QTest::keyClick(cell, Qt::Key_Return);
    }

    // Clicks "Tie Lines" in the controller's configuration; the work runs in
    // the tie-line window, which it ends with OK.
    void InTieLines(const std::function<void(CTielinesEditDlg&)>& work)
    {
        // Set as the handler's last step, so it stays false when the window never came up as well
        // as when the handler was left early by an exception.
        bool ran = false;
        // The handler has to be in place before the Tie Lines button is clicked further down. It
        // holds work and ran by reference, which is sound because ran is checked, and this method
        // left, only after that click has returned.
        WhenShown("Tielines",
                  [&](QWidget& shown)
                  {
                      auto& dialog = dynamic_cast<CTielinesEditDlg&>(shown);
                      // A fatal assertion inside work leaves only that function, so the OK below
                      // is still clicked and the window does not stay open after a failed check.
                      work(dialog);
                      Click(dialog, IDOK);
                      ran = true;
                  });
        CJR4EditDlg* controller = journey.ShownController();
        ASSERT_NE(controller, nullptr);
        Click(*controller, CJR4EditDlg::kTieLines);
        ASSERT_TRUE(ran) << journey.MessageTexts();
    }

    // Pools > Add: a pool from the first level to the second one.
    static void AddPool(CTielinesEditDlg& dialog, const QString& name)
    {
        WhenShown("Tieline Pool Definition",
                  [name](QWidget& pool)
                  {
                      Type(pool, CAddTiePool::kName, name);
                      // The alarm has to lie between 1 and the capacity, so 2 fits a capacity of
                      // 4. The capacity also leaves room for the three tie lines that the
                      // replication tests end up with.
                      Type(pool, CAddTiePool::kCapacity, "4");
                      Type(pool, CAddTiePool::kAlarm, "2");
                      // One level on each side fixes where later checks look: a tie line's output
                      // stands under VIDEO in its first row, its input under AUDIO L in its
                      // second.
                      Tick(pool, CAddTiePool::kFromLevels, "VIDEO");
                      Tick(pool, CAddTiePool::kToLevels, "AUDIO L");
                      Click(pool, IDOK);
                  });
        Click(dialog, CTielinesEditDlg::kAddPool);
    }

    // TieLines > Add: the name typed, the ports typed or found.
    static void AddTieLine(CTielinesEditDlg& dialog, const QString& name, const QString& output = {},
                           const QString& input = {})
    {
        // InTieLines waits for the list window under this same title, so the title alone does not
        // tell the two windows apart. The cast to a reference throws if the wrong one is handed
        // in.
        WhenShown(
            "Tielines",
            [&](QWidget& shown)
            {
                auto& line = dynamic_cast<CAddTielineDlg&>(shown);
                Type(line, CAddTielineDlg::kName, name);
                // An empty output selects Find for both ports, and an input given without an
                // output is ignored. Otherwise both are typed into row 0, the row of the single
                // level that AddPool ticks on each side.
                if (output.isEmpty())
                    Click(line, CAddTielineDlg::kFind);
                else
                {
                    TypePort(line.List(CAddTielineDlg::kFromTag), 0, output);
                    TypePort(line.List(CAddTielineDlg::kToTag), 0, input);
                }
                Click(line, IDOK);
            },
            &dialog);
        Click(dialog, CTielinesEditDlg::kAddTieLine);
    }

    static QTableWidget& ShownTieLines(CTielinesEditDlg& dialog)
    {
        return Control<QTableWidget>(dialog, CTielinesEditDlg::kTieLineList);
    }

    // Reads the name from the first row of each pair, so three tie lines are read from rows 0, 2
    // and 4. The row count comes from the editor's list but the text from the table on screen, so
    // both must hold the same rows when this is called.
    static Strings Names(CTielinesEditDlg& dialog)
    {
        Strings names;
        const TieLineList& list = dialog.Editor().list;
        for (int row = 0; row < list.RowCount(); row += 2)
            names.push_back(ShownTieLines(dialog).item(row, TieLineList::kName)->text().toStdString());
        return names;
    }

    // The cell of the level's column in the row as the list shows it.
    static std::string Cell(CTielinesEditDlg& dialog, int row, const std::string& level)
    {
        QTableWidget& list = ShownTieLines(dialog);
        // The column is found by its heading, so the tests do not depend on the order of the
        // levels. Each heading up to the match must have an item, as its text is read without a
        // null check.
        for (int column = 0; column < list.columnCount(); ++column)
            if (list.horizontalHeaderItem(column)->text().toStdString() == level)
                return list.item(row, column)->text().toStdString();
        // Records the failure without stopping the test; the empty string returned then also fails
        // the checks that expect a port.
        ADD_FAILURE() << "no column " << level;
        return {};
    }

    EditorJourney journey;
};

// All refusals are played in one pool window: a refused OK leaves it open, so the next row can be
// typed over the last.
TEST_F(TieLinesJourney, ARefusedPoolKeepsWhatTheUserTypedAndPutsTheFocusOnTheField)
{
    struct Refusal
    {
        const char* index;
        const char* name;
        const char* capacity;
        const char* alarm;
        const char* message;
        int field;
    };
    // Each row mends what the one before was refused for and meets the next check, which also pins
    // the order of the checks. The first row has an alarm of 50 above its capacity of 4, yet the
    // index 0 is what gets reported; the last has a valid alarm of 3 and fails only because no
    // level is ticked.
    const Refusal refusals[] = {
        {"0", "POOLA", "4", "50", "Index number has to be between 1 and 32", CAddTiePool::kIndex},
        {"1", "POOLA", "600", "50", "Pool Capacity  has to be between 1 and 500", CAddTiePool::kCapacity},
        {"1", "POOLA", "4", "50", "Pool Alarm  has to be between 1 and capacity", CAddTiePool::kAlarm},
        {"1", "POOLA", "4", "3", " You have to select at least 1 From (Dest) level.", CAddTiePool::kFromLevels},
    };
    ASSERT_NO_FATAL_FAILURE(InTieLines(
        [&](CTielinesEditDlg& dialog)
        {
            WhenShown("Tieline Pool Definition",
                      [&](QWidget& pool)
                      {
                          for (const Refusal& refusal : refusals)
                          {
                              Type(pool, CAddTiePool::kIndex, refusal.index);
                              Type(pool, CAddTiePool::kName, refusal.name);
                              Type(pool, CAddTiePool::kCapacity, refusal.capacity);
                              Type(pool, CAddTiePool::kAlarm, refusal.alarm);
                              Click(pool, IDOK);
                              EXPECT_EQ(journey.Messages().Texts().back(), refusal.message);
                              // Comparing the four fields as one list shows them all when a single
                              // one was changed or cleared by the refusal.
                              EXPECT_EQ(Strings({Text(pool, CAddTiePool::kIndex).toStdString(),
                                                 Text(pool, CAddTiePool::kName).toStdString(),
                                                 Text(pool, CAddTiePool::kCapacity).toStdString(),
                                                 Text(pool, CAddTiePool::kAlarm).toStdString()}),
                                        Strings({refusal.index, refusal.name, refusal.capacity, refusal.alarm}))
                                  << refusal.message;
                              // Compares the widgets' addresses, so the focus must be on the
                              // refused field itself and not on another one with equal text.
                              EXPECT_EQ(pool.focusWidget(), &Control(pool, refusal.field)) << refusal.message;
                          }
                          // Mended where it was refused, the typed pool is taken.
                          Tick(pool, CAddTiePool::kFromLevels, "VIDEO");
                          Tick(pool, CAddTiePool::kToLevels, "AUDIO L");
                          Click(pool, IDOK);
                      });
            Click(dialog, CTielinesEditDlg::kAddPool);
            // A size of 1 after five clicks on OK shows that none of the four refused ones added a
            // pool. The alarm of 3 below comes from the last row typed.
            ASSERT_EQ(dialog.Editor().pools.size(), 1U) << journey.MessageTexts();
            EXPECT_EQ(dialog.Editor().pools[0].name, "POOLA");
            EXPECT_EQ(dialog.Editor().pools[0].capacity, "4");
            EXPECT_EQ(dialog.Editor().pools[0].alarm, "3");
        }));
}

// A tie line not yet saved stays in the list whatever the user shows:
// the all-pools view lists it, Save there stores it, and going back to its
// pool asks by the pool's name and stores it on Yes.
TEST_F(TieLinesJourney, AnUnsavedTieLineStaysThroughViewAllAndIsStoredWhenItsPoolIsChosenAgain)
{
    ASSERT_NO_FATAL_FAILURE(InTieLines(
        [&](CTielinesEditDlg& dialog)
        {
            AddPool(dialog, "POOL1");
            // No ports are given, so they are found; the check on the VIDEO cell further down
            // therefore asks only that there is one, not which.
            AddTieLine(dialog, "TLX");
            ASSERT_EQ(Names(dialog), Strings{"TLX"}) << journey.MessageTexts();

            ClickMark(dialog, CTielinesEditDlg::kViewAll);
            ASSERT_TRUE(Control<QCheckBox>(dialog, CTielinesEditDlg::kViewAll).isChecked());
            EXPECT_EQ(Names(dialog), Strings{"TLX"}) << "the all-pools view lists the unsaved tie line";
            EXPECT_FALSE(Cell(dialog, 0, "VIDEO").empty()) << "with its ports";

            // The answer is queued before the click that raises the question, since the box is
            // answered while that click is still being handled.
            journey.Messages().Push(IDYES);
            ClickCell(Control<QTableWidget>(dialog, CTielinesEditDlg::kPoolList), 0, 1);
            EXPECT_EQ(journey.Messages().Texts().back(), "Do you want to save the changes in POOL1 tieline(s)?");
            EXPECT_EQ(Names(dialog), Strings{"TLX"}) << "POOL1 lists its stored tie line";
        }));
    // Opens the tie-line window a second time, so the name must come from what the first visit
    // stored and not from that window's own list.
    ASSERT_NO_FATAL_FAILURE(
        InTieLines([&](CTielinesEditDlg& dialog)
                   { EXPECT_EQ(Names(dialog), Strings{"TLX"}) << "the tie line was stored with the pool"; }));
}

TEST_F(TieLinesJourney, SaveInTheAllPoolsViewStoresTheTieLineAddedInItsPool)
{
    ASSERT_NO_FATAL_FAILURE(InTieLines(
        [&](CTielinesEditDlg& dialog)
        {
            AddPool(dialog, "POOL1");
            AddTieLine(dialog, "TLX");
            ClickMark(dialog, CTielinesEditDlg::kViewAll);
            // Unlike the test before, the tie line is saved while all pools are shown, and no
            // answer is queued for the way back to the pool.
            Click(dialog, CTielinesEditDlg::kSave);
            ClickMark(dialog, CTielinesEditDlg::kViewAll);
            // Confirms that the second click took the mark off again; otherwise the names below
            // would be read from the all-pools view and say nothing about the pool.
            EXPECT_FALSE(Control<QCheckBox>(dialog, CTielinesEditDlg::kViewAll).isChecked());
            EXPECT_EQ(Names(dialog), Strings{"TLX"}) << journey.MessageTexts();
        }));
}

// Each copy made with Find gets the ports found for it, a port 0 included,
// and the last copy the ones the replication window showed.
TEST_F(TieLinesJourney, EveryCopyMadeWithFindGetsItsOwnFoundPorts)
{
    // Two copies of TL1 give six rows: TL1 in 0 and 1, TL2 in 2 and 3, TL3 in 4 and 5. Inputs are
    // thus read from rows 3 and 5, outputs from rows 2 and 4.
    ASSERT_NO_FATAL_FAILURE(InTieLines(
        [&](CTielinesEditDlg& dialog)
        {
            AddPool(dialog, "POOL1");
            AddTieLine(dialog, "TL1", "5", "100");
            ASSERT_EQ(Cell(dialog, 0, "VIDEO"), "5") << journey.MessageTexts();
            ASSERT_EQ(Cell(dialog, 1, "AUDIO L"), "100");
            // Kept outside the handler because it is compared after the replication window has
            // closed. It is read once Find is ticked and before OK, while the window still shows
            // the port.
            std::string shownInput;
            WhenShown("Tieline Replication",
                      [&](QWidget& replication)
                      {
                          Type(replication, CReplicateTielineDlg::kCount, "2");
                          ClickMark(replication, CReplicateTielineDlg::kFind);
                          auto& copy = dynamic_cast<CReplicateTielineDlg&>(replication);
                          shownInput =
                              copy.List(CReplicateTielineDlg::kToTag).CellText(0, CReplicateTielineDlg::kPortColumn);
                          Click(replication, IDOK);
                      });
            // The clicked row decides which tie line is replicated, so this comes before the
            // Replicate button.
            ClickCell(ShownTieLines(dialog), 0, 0);
            Click(dialog, CTielinesEditDlg::kReplicate);
            ASSERT_EQ(Names(dialog), (Strings{"TL1", "TL2", "TL3"})) << journey.MessageTexts();
            const std::string first = Cell(dialog, 3, "AUDIO L");
            EXPECT_FALSE(first.empty()) << "the first copy's input";
            EXPECT_NE(first, shownInput) << "the first copy's input is its own";
            EXPECT_EQ(Cell(dialog, 5, "AUDIO L"), shownInput) << "the second copy's is the one shown";
            // Only emptiness is tested, because a found output of 0 is a valid port and shows as
            // the text "0".
            EXPECT_FALSE(Cell(dialog, 2, "VIDEO").empty());
            EXPECT_FALSE(Cell(dialog, 4, "VIDEO").empty());
        }));
}

// Copies made with Auto Increment as the replication window opens count the
// name's number on in the base the names are read in (hexadecimal here:
// "E1" goes on as "E2") and step each port by the window's step of 1.
TEST_F(TieLinesJourney, AutoIncrementCopiesCountTheNameOnAndStepThePortsByOne)
{
    ASSERT_NO_FATAL_FAILURE(InTieLines(
        [&](CTielinesEditDlg& dialog)
        {
            AddPool(dialog, "POOL1");
            AddTieLine(dialog, "TIE1", "10", "20");
            ASSERT_EQ(Names(dialog), Strings{"TIE1"}) << journey.MessageTexts();
            WhenShown("Tieline Replication",
                      [&](QWidget& replication)
                      {
                          // Only the count is typed; the steps and the mode stay as the window
                          // opens with them, which is what this test is about.
                          Type(replication, CReplicateTielineDlg::kCount, "2");
                          Click(replication, IDOK);
                      });
            ClickCell(ShownTieLines(dialog), 0, 0);
            Click(dialog, CTielinesEditDlg::kReplicate);
            EXPECT_EQ(Names(dialog), (Strings{"TIE1", "TIE2", "TIE3"})) << journey.MessageTexts();
            // From output 10 the copies get 10 + 1 = 11 and 10 + 2 = 12, and from input 20 they
            // get 21 and 22: the step counts on from copy to copy.
            EXPECT_EQ((Strings{Cell(dialog, 2, "VIDEO"), Cell(dialog, 4, "VIDEO")}), (Strings{"11", "12"}));
            EXPECT_EQ((Strings{Cell(dialog, 3, "AUDIO L"), Cell(dialog, 5, "AUDIO L")}), (Strings{"21", "22"}));
        }));
}

// Two tie lines of the pool from VIDEO to AUDIO L: TIE1 on output 10 and
// input 20, TIE2 on output 13 and input 23; the router has 128 inputs and
// 64 outputs.
class TakenTieLinePorts : public TieLinesJourney
{
protected:
    // Callers wrap this in ASSERT_NO_FATAL_FAILURE, since a failed check here would otherwise let
    // them go on without the two tie lines they rely on.
    void AddTwoTieLines(CTielinesEditDlg& dialog)
    {
        AddPool(dialog, "POOL1");
        AddTieLine(dialog, "TIE1", "10", "20");
        AddTieLine(dialog, "TIE2", "13", "23");
        ASSERT_EQ(Names(dialog), (Strings{"TIE1", "TIE2"})) << journey.MessageTexts();
    }

    // Replicates TIE1 once with the steps typed into the replication
    // window's rows.
    void ReplicateFirst(CTielinesEditDlg& dialog, const QString& outputStep, const QString& inputStep)
    {
        WhenShown("Tieline Replication",
                  [&](QWidget& replication)
                  {
                      auto& copy = dynamic_cast<CReplicateTielineDlg&>(replication);
                      Type(replication, CReplicateTielineDlg::kCount, "1");
                      // TypePort serves for the steps too: in this window the cell takes the
                      // distance from TIE1's port, so 60 asks for output 10 + 60 = 70.
                      TypePort(copy.List(CReplicateTielineDlg::kFromTag), 0, outputStep);
                      TypePort(copy.List(CReplicateTielineDlg::kToTag), 0, inputStep);
                      Click(replication, IDOK);
                  });
        ClickCell(ShownTieLines(dialog), 0, 0);
        Click(dialog, CTielinesEditDlg::kReplicate);
    }

    // The names show that no third tie line was added, the four ports that neither existing one
    // was moved.
    void ExpectOnlyTheTwoTieLines(CTielinesEditDlg& dialog)
    {
        EXPECT_EQ(Names(dialog), (Strings{"TIE1", "TIE2"}));
        EXPECT_EQ((Strings{Cell(dialog, 0, "VIDEO"), Cell(dialog, 1, "AUDIO L"), Cell(dialog, 2, "VIDEO"),
                           Cell(dialog, 3, "AUDIO L")}),
                  (Strings{"10", "20", "13", "23"}));
    }
};

TEST_F(TakenTieLinePorts, ReplicatingWithStepsOfZeroOrPastTheRoutersEndMakesNoCopyAndSaysWhy)
{
    // With steps of 0 the copy would land on TIE1's own ports, and the message names input 20.
    // With 60 the output becomes 70, past the last output 63, while input 20 + 1 = 21 is free and
    // in range, so only the output can be the reason.
    const struct
    {
        const char* outputStep;
        const char* inputStep;
        const char* message;
    } cases[] = {
        {"0", "0",
         "Replication stopped after 0 of 1 tielines: The physical input: 20 already exists in tielines in level: "
         "AUDIO L. A step of 0 cannot move a copy off it."},
        {"60", "1",
         "Replication stopped after 0 of 1 tielines: The physical output: 70 is outside the router's outputs 0 to 63 "
         "in level: VIDEO."},
    };
    ASSERT_NO_FATAL_FAILURE(InTieLines(
        [&](CTielinesEditDlg& dialog)
        {
            ASSERT_NO_FATAL_FAILURE(AddTwoTieLines(dialog));
            // Both cases run in the same window, so the second starts from the right state only if
            // the first left the two tie lines as they were.
            for (const auto& c : cases)
            {
                ReplicateFirst(dialog, c.outputStep, c.inputStep);
                EXPECT_EQ(journey.Messages().Texts().back(), c.message);
                ExpectOnlyTheTwoTieLines(dialog);
            }
        }));
}

// The output refused as it is typed stays in its cell; OK refuses it again
// and keeps the window open until the user cancels.
TEST_F(TakenTieLinePorts, AnOutputAnotherTieLineUsesIsRefusedAgainOnOk)
{
    const std::string taken = "The physical output: 13 already exists in tielines in level: VIDEO. Choose a different "
                              "one.";
    ASSERT_NO_FATAL_FAILURE(InTieLines(
        [&](CTielinesEditDlg& dialog)
        {
            ASSERT_NO_FATAL_FAILURE(AddTwoTieLines(dialog));
            // Starts false and is set only in the handler, so the check at the end also fails if
            // the tie-line window never opened.
            bool stayedOpen = false;
            WhenShown(
                "Tielines",
                [&](QWidget& shown)
                {
                    auto& line = dynamic_cast<CAddTielineDlg&>(shown);
                    Type(line, CAddTielineDlg::kName, "TIEY");
                    TypePort(line.List(CAddTielineDlg::kFromTag), 0, "13");
                    EXPECT_EQ(journey.Messages().Texts().back(), taken);
                    // Input 30 is used by neither tie line, which leaves output 13 as the only
                    // ground for refusing OK.
                    TypePort(line.List(CAddTielineDlg::kToTag), 0, "30");
                    // The refusal on OK has the same text as the one on typing, so the last
                    // message alone could not show that a second box came; the count has to grow
                    // by exactly one.
                    const size_t shownBefore = journey.Messages().Texts().size();
                    Click(line, IDOK);
                    EXPECT_EQ(journey.Messages().Texts().size(), shownBefore + 1);
                    EXPECT_EQ(journey.Messages().Texts().back(), taken);
                    // Read before Cancel, which closes the window and lets the click on Add below
                    // return.
                    stayedOpen = line.isVisible();
                    Click(line, IDCANCEL);
                },
                &dialog);
            Click(dialog, CTielinesEditDlg::kAddTieLine);
            EXPECT_TRUE(stayedOpen);
            ExpectOnlyTheTwoTieLines(dialog);
        }));
}

} // namespace
