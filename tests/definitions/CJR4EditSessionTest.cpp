/*
 * Drives CJR4EditSession from a stored JR4 controller through editing and back to the store. The
 * fixture supplies the model and the stores; Open fills the router and level rows and the number
 * texts, tests change these directly, and Commit writes them back as the stored entry.
 * StoreEditSession keeps unfinished work without ending the edit, so the level journal survives it
 * and is emptied by Commit. Questions to the user are answered by scripted message boxes, and the
 * export-pending flag lives in the global application data.
 */
#include "CJR4EditSession.h"
#include "JR4ListRows.h"
#include "JR4SessionFixture.h"
#include "ProgramFolder.h"
#include "TestTempDir.h"
#include "VarcBuildPaths.h"
#include "ScriptedMessageBoxResponder.h"

using JR4EditSession = JR4SessionFixture;

TEST_F(JR4EditSession, OpeningTheEditCopyRemovesItOnlyForThatSelector)
{
    const struct
    {
        int selector;
        bool copyKept;
    } cases[] = {{CVarcEditor::kReadEditCopy, false}, {0x1234, true}, {CVarcEditor::kReadStoredEntry, true}};
    for (const auto& c : cases)
    {
        // Stored again for each case, because the first one removes the edit copy that the next
        // ones expect to find.
        Store();
        CJR4EditSession session;
        EXPECT_EQ(session.Open("JR4", c.selector, false), 1);
        EXPECT_EQ(store.Has(SessionKey()), c.copyKept) << c.selector;
        EXPECT_EQ(session.Routers().Count(), 2);
    }
}

TEST_F(JR4EditSession, LoadShowsRouterNamesAndStoresUnknownRoutersAsNone)
{
    CJR4EditSession session;
    session.Open("JR4", CVarcEditor::kReadStoredEntry, false);
    EXPECT_EQ(session.Routers().Text(1, JR4ListRows::kRouterIndex), "3");
    EXPECT_EQ(session.Levels().Text(1, JR4ListRows::kLevelRouter), "AUX");
    EXPECT_EQ(session.Levels().Text(1, JR4ListRows::kLevelDiscInput), "12");
    // This level names a router that is not in the list. It shows as blank, and after the commit
    // it reads back as -1 instead of the unknown number.
    EXPECT_EQ(session.Levels().Text(2, JR4ListRows::kLevelRouter), "");
    EXPECT_EQ(session.numbers[CJR4EditSession::kMaxInputs], "64");

    ASSERT_EQ(session.Commit(), 1);
    LevelConfigData level;
    const CJR4Editor& saved = Stored("JR4");
    // GetLevel goes by row position here: 1 is the row that showed AUX, which is router 3.
    saved.GetLevel(2, level);
    EXPECT_EQ(IndexedRows::NumberOr(level.router, -1), -1);
    saved.GetLevel(1, level);
    EXPECT_EQ(IndexedRows::NumberOr(level.router, -1), 3);
    EXPECT_EQ(level.signalType, 6);
}

TEST_F(JR4EditSession, ASecondRouterOrLevelOfTheSameNameIsNotLoaded)
{
    // The router and the level added here repeat names already in the model under new indexes, 5
    // and 4. The counts stay at 2 and 3 and the first rows keep index 1, so the earlier entry
    // wins.
    model.AddRouter({5, "MAIN", "Data", "Quorvale 300", 4, 0, 1, -1});
    model.AddLevel({4, "VIDEO", "Data (Auto-disconnect)", 8, "5", "", -1});
    Store();
    CJR4EditSession session;
    session.Open("JR4", CVarcEditor::kReadStoredEntry, false);
    ASSERT_EQ(session.Routers().Count(), 2);
    EXPECT_EQ(session.Routers().Text(0, JR4ListRows::kRouterIndex), "1");
    ASSERT_EQ(session.Levels().Count(), 3);
    EXPECT_EQ(session.Levels().Text(0, JR4ListRows::kLevelIndex), "1");
}

TEST_F(JR4EditSession, AMissingDeviceIsReported)
{
    ScriptedMessageBoxResponder boxes;
    CJR4EditSession session;
    EXPECT_EQ(session.Open("GONE", CVarcEditor::kReadStoredEntry, false), 0);
    EXPECT_EQ(boxes.Texts(), std::vector<std::string>{"Data could not be loaded for device GONE"});
}

TEST_F(JR4EditSession, SavingAChangedMaxOutputsSetsExportPending)
{
    CJR4EditSession session;
    session.Open("JR4", CVarcEditor::kReadStoredEntry, false);
    // A first commit without changes shows that saving alone does not raise the flag; only the
    // changed maximum of 48 does so below.
    session.Commit();
    EXPECT_EQ(TheAppData().srcDestChangedSinceExport, 0);
    session.numbers[CJR4EditSession::kMaxOutputs] = "48";
    // A text that is not a number does not block the save; it is stored as -1.
    session.numbers[CJR4EditSession::kPartylineMaxPanels] = "x";
    session.Commit();
    EXPECT_EQ(TheAppData().srcDestChangedSinceExport, 1);
    EXPECT_EQ(session.changed, 0);
    EXPECT_EQ(Stored("JR4").GetMxMaxOutputs(), 48);
    EXPECT_EQ(Stored("JR4").GetPlMaxPanels(), -1);
}

TEST_F(JR4EditSession, LevelsWithoutRouterAreQuestioned)
{
    CJR4EditSession session;
    session.Open("JR4", CVarcEditor::kReadStoredEntry, false);
    ScriptedMessageBoxResponder one{IDYES};
    EXPECT_TRUE(session.ConfirmLevelsWithoutRouter());
    // DATA already has no router, so blanking the first row makes two. The question then changes
    // from naming the level to giving the count.
    session.Levels().SetText(0, JR4ListRows::kLevelRouter, "");
    // The first responder is still alive, but the newer one receives this question, so each holds
    // exactly one text at the end.
    ScriptedMessageBoxResponder two{IDNO};
    EXPECT_FALSE(session.ConfirmLevelsWithoutRouter());
    EXPECT_EQ(one.Texts(),
              std::vector<std::string>{"Level DATA doesn't have a router assigned. Do you want to save it anyway?"});
    EXPECT_EQ(two.Texts(),
              std::vector<std::string>{" 2 Levels don't have a router assigned. Do you want to save them anyway?"});
}

TEST_F(JR4EditSession, OldDisconnectInputsMoveIntoTheLevelsOnYes)
{
    CJR4EditSession session;
    session.Open("JR4", CVarcEditor::kReadStoredEntry, false);
    session.Model().SetRouterDiscInputsRead(1);
    session.Model().ClearRouters();
    session.Model().AddRouter({1, "MAIN", "HD Video", "Quorvale 400", 0, 0, 1, 5});
    // The last value is the router's disconnect input. On yes, levels take the input of their
    // router: the MAIN level gets 5, and the AUX level loses its earlier 12 because this router
    // has -1.
    session.Model().AddRouter({3, "AUX", "Analog Audio", "Quorvale 300", 2, 1, 0, -1});
    ScriptedMessageBoxResponder boxes{IDYES};
    session.AskMoveDiscInputToLevels();
    EXPECT_EQ(session.Levels().Text(0, JR4ListRows::kLevelDiscInput), "5");
    EXPECT_EQ(session.Levels().Text(1, JR4ListRows::kLevelDiscInput), "");
    EXPECT_EQ(session.changed, 1);
}

TEST_F(JR4EditSession, TheLevelJournalCollectsRemovalsUntilTheSave)
{
    CJR4EditSession session;
    // The journal is written to the data store without an open session, and opening one afterwards
    // does not clear it.
    CJR4EditSession::JournalLevelRemoved(2, "AUDIO");
    edit_message entry;
    ASSERT_EQ(dataStore.GetEdit(CJR4EditSession::kLevelJournal, 0, entry), 1);
    EXPECT_EQ(entry.kind, 7);
    EXPECT_EQ(entry.valueA, 2);
    EXPECT_EQ(entry.text, "AUDIO");
    session.Open("JR4", CVarcEditor::kReadStoredEntry, false);
    session.StoreEditSession();
    EXPECT_EQ(dataStore.GetEditCount(CJR4EditSession::kLevelJournal), 1);
    session.Commit();
    EXPECT_EQ(dataStore.GetEditCount(CJR4EditSession::kLevelJournal), 0);
}

// A controller is catalogued as a router-family controller of the current
// model; a name the store refuses creates nothing.
TEST(JR4ControllerCreation, AddsTheControllerWithItsModelOrGivesZero)
{
    // The override is static state that outlasts this test's objects, so it is set again at the
    // end.
    ProgramFolder::Override(varc_build::kBinDir);
    TestTempDir folder;
    CQvlDataStore dataStore;
    ASSERT_GE(dataStore.OpenStore(folder.Path().string() + "/", "varcdatastore", 0), 0);
    CJR4EditSession session;
    EXPECT_EQ(session.CreateJR4ControllerInStore("CORE"), 1);
    EXPECT_EQ(dataStore.GetDeviceModel("CORE"), "JR4-REV-02");
    EXPECT_EQ(dataStore.GetDeviceType("CORE"), 1);
    EXPECT_EQ(dataStore.GetDeviceFamily("CORE"), 1);
    // Seventeen characters are refused by the store, and the lookup below confirms that no entry
    // was left behind.
    EXPECT_EQ(session.CreateJR4ControllerInStore("ABCDEFGHIJKLMNOPQ"), 0);
    EXPECT_LT(dataStore.FindDevice("ABCDEFGHIJKLMNOPQ"), 0);
    ProgramFolder::Override("");
}

// Without a controller the tie-line and salvo buttons do nothing; a stored
// controller without destinations names what cannot be configured.
TEST_F(JR4EditSession, TieLinesAndSalvosNeedTheStoredControllersSourcesAndDestinations)
{
    ScriptedMessageBoxResponder boxes;
    EXPECT_FALSE(CJR4EditSession::StoredControllerHasDevices("Salvos"));
    EXPECT_EQ(boxes.Texts(),
              std::vector<std::string>{"Please Configure Sources and Destinations before trying to configure Salvos"});
    // One record serves both lists, since the check wants sources as well as destinations.
    CSrcDestDeviceDef device;
    device.key = 1;
    device.inUse = 1;
    model.Sources().AddDevice(device);
    model.Destinations().AddDevice(device);
    Store();
    EXPECT_TRUE(CJR4EditSession::StoredControllerHasDevices("Tielines"));
    // With no controller stored the answer is false without a message, so the count of boxes stays
    // at the one shown earlier.
    store.objects.clear();
    EXPECT_FALSE(CJR4EditSession::StoredControllerHasDevices("Tielines"));
    EXPECT_EQ(boxes.Texts().size(), 1U);
}
