#include "CTieLineEditor.h"
#include "ScopedHexMode.h"
#include "ScriptedMessageBoxResponder.h"
#include "TieLineFixture.h"

using Strings = std::vector<std::string>;

class CTieLineEditorTest : public TieLineFixture
{
protected:
    CTieLineEditor& Opened()
    {
        editor.Open();
        return editor;
    }

    Strings Column(int column) const
    {
        Strings texts;
        for (int row = 0; row < editor.list.RowCount(); ++row)
            texts.push_back(editor.list.Text(row, column));
        return texts;
    }

    CTieLineEditor editor{model, levels, 16, 16};
};

TEST_F(CTieLineEditorTest, OpeningListsThePoolsAndEveryStoredTieLine)
{
    StorePool(0, 1, "P1", 4);
    model.TiePools().pools[0].SetAlarmPercent(20);
    StoreTieLine(1, 1, "TL01", 5, 6);
    StoreTieLine(2, 1, "TL02", -1, 7);
    Opened();
    ASSERT_EQ(editor.pools.size(), 1U);
    EXPECT_EQ(CTieLineEditor::PoolTexts(editor.pools[0]), (Strings{"1", "P1", "4", "20%", "2", "1", "2"}));
    EXPECT_EQ(editor.list.titles, (Strings{"Index", "Pool Name", "Name", "Connection", "VIDEO", "KEY"}));
    EXPECT_EQ(editor.list.rows[0], (Strings{"1", "P1", "TL01", "From (Dst level)", "_", "5"}));
    EXPECT_EQ(editor.list.rows[1], (Strings{"", "", "", "To (Src level)", "6", "_"}));
    EXPECT_EQ(editor.list.rows[2][5], "") << "no output";
    EXPECT_EQ(editor.Current().index, -1);
}

TEST_F(CTieLineEditorTest, WithoutPoolsAddIsRefusedAndOtherPoolsNeedASelection)
{
    ScriptedMessageBoxResponder boxes;
    EXPECT_FALSE(Opened().CheckAdd());
    StorePool(0, 5, "P5", 2);
    StoreTieLine(1, 5, "A", 1, 1);
    StoreTieLine(2, 5, "B", 3, 3);
    Opened();
    EXPECT_FALSE(editor.CheckAdd());
    editor.ShowPool(0);
    EXPECT_FALSE(editor.CheckAdd()) << "pool 5 at row 0 is full";
    EXPECT_EQ(boxes.Texts(), (Strings{"The pool has to be declared first", "Select a Pool first",
                                      "Already reach the capacity limit for this pool"}));
}

TEST_F(CTieLineEditorTest, StoringOnePoolLeavesTheOtherPoolsTieLines)
{
    StorePool(0, 1, "P1", 10);
    StorePool(1, 4, "P4", 10, kAudio, kVideo);
    StoreTieLine(1, 1, "A", 1, 1);
    StoreTieLine(2, 4, "B", 2, 2);
    model.TieLines().lines[1].dstOutput[2] = 9;
    Opened().ShowPool(0);
    const int number = editor.NextTieNumber();
    EXPECT_EQ(number, 3);
    editor.AppendTieLine(number, "C", {"12"}, {"11"});
    EXPECT_TRUE(editor.modified);
    editor.StorePools();
    editor.StoreTieLines();
    const auto& lines = model.TieLines().lines;
    ASSERT_EQ(lines.size(), 3U);
    EXPECT_EQ(lines[1].name, "B");
    EXPECT_EQ(lines[1].dstOutput[2], 9);
    EXPECT_EQ(lines[2].index, 3);
    EXPECT_EQ(lines[2].pool, 1);
    EXPECT_EQ(lines[2].dstOutput[1], 11);
    EXPECT_EQ(lines[2].srcInput[0], 12);
    EXPECT_EQ(lines[2].srcInput[1], -1);
    EXPECT_EQ(lines[2].levelCount, 3);
    EXPECT_FALSE(editor.modified);
}

TEST_F(CTieLineEditorTest, ADeletedNumberIsHandedOutAgainBeforeAndAfterTheStore)
{
    StorePool(0, 1, "P1", 10);
    for (int number = 1; number <= 5; ++number)
        StoreTieLine(number, 1, "T" + std::to_string(number), number, number);
    Opened().ShowPool(0);
    ScriptedMessageBoxResponder boxes{IDYES};
    ASSERT_TRUE(editor.DeleteTieLines({4, 5}));
    EXPECT_EQ(Column(TieLineList::kIndex), (Strings{"1", "", "2", "", "4", "", "5", ""}));
    EXPECT_EQ(editor.NextTieNumber(), 3);
    editor.StoreTieLines();
    EXPECT_EQ(model.TieLines().lines[2].index, -1);
    EXPECT_EQ(editor.NextTieNumber(), 3);
    EXPECT_EQ(boxes.Texts(), Strings{"Do you want to delete this Tieline?"});
}

TEST_F(CTieLineEditorTest, AnEmptyTableNumbersFromOne)
{
    StorePool(0, 1, "P1", 10);
    Opened().ShowPool(0);
    EXPECT_EQ(editor.NextTieNumber(), 1);
    editor.AppendTieLine(1, "A", {"1"}, {"1"});
    EXPECT_EQ(editor.NextTieNumber(), 2);
}

TEST_F(CTieLineEditorTest, ReplicasCountTheNameUpAndStepPastPortsOfDevices)
{
    StorePool(0, 1, "P1", 10);
    StoreTieLine(1, 1, "TL09", 1, 7);
    Opened().ShowPool(0);
    TieReplicaPlan plan;
    plan.count = 3;
    plan.inputs = {"1"};
    plan.outputs = {"1"};
    editor.Replicate(0, plan);
    EXPECT_EQ(Column(TieLineList::kName), (Strings{"TL09", "", "TL10", "", "TL11", "", "TL12", ""}));
    EXPECT_EQ(Column(TieLineList::kIndex), (Strings{"1", "", "2", "", "3", "", "4", ""}));
    // VIDEO input 8 and KEY output 2 belong to devices.
    EXPECT_EQ(Column(4), (Strings{"_", "7", "_", "9", "_", "10", "_", "11"}));
    EXPECT_EQ(Column(5), (Strings{"1", "_", "3", "_", "4", "_", "5", "_"}));
}

// A found port 0 is a port like any other; a port the search could not
// find stays empty.
TEST_F(CTieLineEditorTest, FindModeReplicasTakeTheFoundPortsInTurn)
{
    StorePool(0, 1, "P1", 10);
    StoreTieLine(1, 1, "TIELINE999", 1, 0);
    Opened().ShowPool(0);
    TieReplicaPlan plan{3, TieReplicaPlan::kFind, {"0", "4", ""}, {"6"}};
    editor.Replicate(0, plan);
    EXPECT_EQ(Column(TieLineList::kName),
              (Strings{"TIELINE999", "", "TIELIN1000", "", "TIELIN1001", "", "TIELIN1002", ""}));
    EXPECT_EQ(Column(4), (Strings{"_", "0", "_", "0", "_", "4", "_", ""}));
    EXPECT_EQ(Column(5), (Strings{"1", "_", "6", "_", "", "_", "", "_"}));
}

TEST_F(CTieLineEditorTest, NamesKeepTheirNumbersWidthAndPadding)
{
    StorePool(0, 1, "P1", 10);
    StoreTieLine(1, 1, "TL 7", 1, 1);
    StoreTieLine(2, 1, "X007", 1, 1);
    Opened().ShowPool(0);
    EXPECT_EQ(editor.NextFreeName("TL 7"), "TL 8");
    EXPECT_EQ(editor.NextFreeName("X007"), "X008");
    EXPECT_EQ(editor.NextFreeName("X009"), "X009");
}

// The number is read and written on in the base the names are read in:
// with hexadecimal names the last one to three hexadecimal digits.
TEST_F(CTieLineEditorTest, NamesCountOnInTheBaseTheirNumberWasReadIn)
{
    StorePool(0, 1, "P1", 10);
    int number = 1;
    for (const char* taken : {"TIE1", "TIE2", "TL09", "TL0F", "X FFF", "T 9"})
    {
        StoreTieLine(number, 1, taken, number, number);
        ++number;
    }
    Opened().ShowPool(0);
    const struct
    {
        int hex;
        const char* name;
        const char* next;
    } cases[] = {
        {1, "TIE1", "TIE3"}, {1, "TL09", "TL0A"}, {1, "TL0F", "TL10"}, {1, "X FFF", "X 1000"},
        {1, "T 9", "T A"},   {0, "TIE1", "TIE3"}, {0, "TL09", "TL10"},
    };
    for (const auto& c : cases)
    {
        const ScopedHexMode mode(c.hex);
        EXPECT_EQ(editor.NextFreeName(c.name), c.next) << c.name << (c.hex ? " hexadecimal" : " decimal");
    }
}

TEST_F(CTieLineEditorTest, FindFillsOnlyEmptyOrBlankCells)
{
    StorePool(0, 1, "P1", 10);
    StoreTieLine(1, 1, "A", 0, 0);
    Opened().ShowPool(0);
    editor.AppendTieLine(2, "B", {" "}, {""});
    editor.AppendTieLine(3, "C", {"5"}, {""});
    editor.modified = false;
    editor.FindFreePorts();
    // KEY: 0 is tie line A's, 2 a destination's; VIDEO: 0 is A's.
    EXPECT_EQ(Column(5), (Strings{"0", "_", "1", "_", "3", "_"}));
    EXPECT_EQ(Column(4), (Strings{"_", "0", "_", "1", "_", "5"}));
    EXPECT_TRUE(editor.modified);
}

TEST_F(CTieLineEditorTest, MaxSearchAcceptsOneToTen)
{
    const struct
    {
        const char* text;
        const char* message;
    } cases[] = {{"", "Max. Tieline Search can't be blank"},
                 {"0", "Max. Tieline Search value has to be between 1 and 10"},
                 {"11", "Max. Tieline Search value has to be between 1 and 10"},
                 {"10", nullptr}};
    for (const auto& c : cases)
    {
        ScriptedMessageBoxResponder boxes;
        EXPECT_EQ(editor.CheckMaxSearch(c.text), c.message == nullptr) << c.text;
        EXPECT_EQ(boxes.Texts(), c.message == nullptr ? Strings{} : Strings{c.message}) << c.text;
    }
    EXPECT_EQ(editor.maxTieSearch, 10);
    EXPECT_EQ(model.GetMaxTieSearch(), 1) << "the opener takes it back";
}

TEST_F(CTieLineEditorTest, PoolsStoreTheirAlarmAsACountAndSumTheirCapacities)
{
    Opened();
    editor.AppendPool({"1", "A", "9", "20%", "2", "1", kVideo, kKey});
    editor.AppendPool({"2", "B", "250", "3", "2", "1", kVideo, kKey});
    editor.AppendPool({"3", "C", "", "3", "2", "1", kVideo, kKey});
    EXPECT_EQ(editor.RecomputeMaxTieLines(), "259");
    editor.StorePools();
    const poolentry& first = model.TiePools().pools[0];
    EXPECT_EQ(first.alarmThreshold, 1);
    EXPECT_EQ(first.alarmPercent, 20);
    EXPECT_EQ(first.toLevels, kVideo);
    EXPECT_EQ(model.TiePools().pools[1].alarmPercent, -1);
    EXPECT_EQ(model.TiePools().pools[2].capacity, 1) << "at least 1";
    EXPECT_EQ(model.TiePools().pools[3].name, "");
    EXPECT_EQ(editor.maxTieLines, 259);
}

TEST_F(CTieLineEditorTest, DeletingAPoolAndKeepingItStillShowsAllPools)
{
    StorePool(0, 1, "P1", 10);
    StoreTieLine(1, 1, "A", 1, 1);
    Opened().ShowPool(0);
    ScriptedMessageBoxResponder boxes{IDYES, IDNO};
    EXPECT_TRUE(editor.DeletePool(0));
    EXPECT_EQ(editor.pools.size(), 1U);
    EXPECT_TRUE(editor.viewAll);
    EXPECT_EQ(editor.list.RowCount(), 2);
    EXPECT_EQ(boxes.Texts(), (Strings{"Do you want to delete this Pool?",
                                      "The Pool: P1  has 1 tielines, Do you want to delete it anyway?"}));
    boxes.Push(IDYES);
    boxes.Push(IDYES);
    editor.DeletePool(0);
    EXPECT_TRUE(editor.pools.empty());
    EXPECT_EQ(editor.DeletedNumbers(), std::vector<int>{1});
}

TEST_F(CTieLineEditorTest, ChangingThePoolAsksAboutUnsavedTieLinesAndNoBringsTheStoredBack)
{
    StorePool(0, 1, "P1", 10);
    StorePool(1, 2, "P2", 10);
    StoreTieLine(1, 1, "A", 1, 1);
    Opened().ShowPool(0);
    ScriptedMessageBoxResponder boxes{IDYES, IDNO};
    editor.DeleteTieLines({0});
    editor.OnPoolSelected(1);
    editor.OnPoolSelected(0);
    EXPECT_EQ(Column(TieLineList::kName), (Strings{"A", ""}));
    EXPECT_EQ(boxes.Texts().back(), "Do you want to save the changes in P1 tieline(s)?");
}

// The all-pools view lists the tie lines not yet stored in place of their
// pool's stored ones; going back to a pool asks by the changed pool's name
// and stores them.
TEST_F(CTieLineEditorTest, ViewAllKeepsTheShownPoolsUnsavedTieLinesAndChoosingAPoolStoresThem)
{
    StorePool(0, 1, "P1", 10);
    StorePool(1, 4, "P4", 10, kAudio, kVideo);
    StoreTieLine(1, 4, "B", -1, 2);
    model.TieLines().lines[0].dstOutput[2] = 9;
    Opened().ShowPool(0);
    editor.AppendTieLine(2, "C", {"12"}, {"11"});

    EXPECT_EQ(editor.SetViewAll(true, 0), -1);
    EXPECT_EQ(editor.list.titles, (Strings{"Index", "Pool Name", "Name", "Connection", "VIDEO", "KEY", "AUDIO"}));
    EXPECT_EQ(Column(TieLineList::kName), (Strings{"C", "", "B", ""}));
    EXPECT_EQ(Column(TieLineList::kPoolName), (Strings{"P1", "", "P4", ""}));
    EXPECT_EQ(Column(4), (Strings{"_", "12", "_", "2"}));
    EXPECT_EQ(Column(5), (Strings{"11", "_", "__", "__"}));
    EXPECT_EQ(Column(6), (Strings{"__", "__", "9", "_"}));
    EXPECT_TRUE(editor.modified);

    ScriptedMessageBoxResponder boxes{IDYES};
    editor.OnPoolSelected(1);
    EXPECT_EQ(boxes.Texts(), Strings{"Do you want to save the changes in P1 tieline(s)?"});
    EXPECT_EQ(Column(TieLineList::kName), (Strings{"B", ""}));
    const auto& lines = model.TieLines().lines;
    ASSERT_EQ(lines.size(), 2U);
    EXPECT_EQ(lines[1].name, "C");
    EXPECT_EQ(lines[1].pool, 1);
    EXPECT_EQ(lines[1].dstOutput[1], 11);
    EXPECT_EQ(lines[0].name, "B");
}

// Changes made in the all-pools view are answered for when it is left:
// by choosing a pool (Yes stores every pool's tie lines as shown) or by
// turning the view off (No brings the stored ones back).
TEST_F(CTieLineEditorTest, LeavingTheAllPoolsViewAsksAboutItsChanges)
{
    struct Case
    {
        const char* how;
        int answer;
        Strings namesAfter; // of P1, shown after leaving
        int storedIndexOfA;
    };
    const Case cases[] = {
        {"choosing P1", IDYES, {}, -1},
        {"turning the view off", IDNO, {"A", ""}, 1},
    };
    for (const Case& c : cases)
    {
        model.TieLines().lines.clear();
        StorePool(0, 1, "P1", 10);
        StorePool(1, 4, "P4", 10, kAudio, kVideo);
        StoreTieLine(1, 1, "A", 1, 1);
        StoreTieLine(2, 4, "B", -1, 2);
        CTieLineEditor shown(model, levels, 16, 16);
        shown.Open();
        shown.SetViewAll(true, -1);
        ScriptedMessageBoxResponder boxes{IDYES, c.answer};
        ASSERT_TRUE(shown.DeleteTieLines({0, 1})) << c.how;
        if (c.answer == IDYES)
            shown.OnPoolSelected(0);
        else
            shown.SetViewAll(false, -1);
        EXPECT_EQ(boxes.Texts().back(), "Do you want to save the changes in P1 tieline(s)?") << c.how;
        EXPECT_FALSE(shown.modified) << c.how;
        Strings names;
        for (int row = 0; row < shown.list.RowCount(); ++row)
            names.push_back(shown.list.Text(row, TieLineList::kName));
        EXPECT_EQ(names, c.namesAfter) << c.how;
        EXPECT_EQ(model.TieLines().lines[0].index, c.storedIndexOfA) << c.how;
        EXPECT_EQ(model.TieLines().lines[1].name, "B") << c.how;
    }
}

TEST_F(CTieLineEditorTest, EditingAPoolKeepsItsUnsavedTieLinesInItsNewLevels)
{
    StorePool(0, 1, "P1", 10);
    Opened().ShowPool(0);
    editor.AppendTieLine(1, "C", {"12"}, {"11"});
    TiePoolRow renamed = editor.pools[0];
    renamed.name = "Q1";
    renamed.fromSet = kKey | kAudio;
    editor.ReplacePool(0, renamed);
    EXPECT_EQ(editor.list.titles, (Strings{"Index", "Pool Name", "Name", "Connection", "VIDEO", "KEY", "AUDIO"}));
    EXPECT_EQ(Column(TieLineList::kName), (Strings{"C", ""}));
    EXPECT_EQ(Column(TieLineList::kPoolName), (Strings{"Q1", ""}));
    EXPECT_EQ(Column(4), (Strings{"_", "12"}));
    EXPECT_EQ(Column(5), (Strings{"11", "_"}));
    EXPECT_EQ(Column(6), (Strings{"", "_"})) << "the new level waits for its port";
    ScriptedMessageBoxResponder boxes{IDNO};
    editor.OnPoolSelected(0);
    EXPECT_EQ(boxes.Texts(), Strings{"Do you want to save the changes in Q1 tieline(s)?"});
}
