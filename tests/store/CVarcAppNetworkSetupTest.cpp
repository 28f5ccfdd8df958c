/*
 * Checks two setup commands that fill fixed tables from a dialog: the pre-defined controllers,
 * kept in the settings, and the expansion devices, kept in the application data and in the stored
 * text of a controller. The user may leave gaps between rows; the named rows are moved together at
 * the start of the table. Accepting the first dialog writes the settings file, accepting the
 * second rewrites the controller's text and marks the document modified. Cancel leaves the tables,
 * the file and the text as they were.
 */
#include "CJR4Editor.h"
#include "CVarcApp.h"
#include "DocumentFixture.h"
#include "ExpansionDevicesArgs.h"
#include "PreDefinedArgs.h"

namespace
{

class CVarcAppNetworkSetupTest : public DocumentFixture
{
protected:
    void TearDown() override
    {
        // The expander table is global, so rows left in it would reach the next test, and one test
        // here expects its first entry to be empty.
        TheAppData().expanderControllers = {};
        DocumentFixture::TearDown();
    }

    // The controller "Router" with one router, stored.
    void StoreController()
    {
        ASSERT_EQ(document->dataStore.AddDeviceByFields("Router", 1, 1, "JR4-REV-02"), 1);
        CJR4Editor model;
        // A router gives the stored text some content besides the expanders, so a test can see
        // that the rest of the text is kept.
        RouterConfigData router{0, "MAIN", "HD Video", "Quorvale 400", 1, 0, 0, -1};
        model.AddRouter(router);
        ASSERT_EQ(model.SaveToStore("Router"), 1);
    }

    CVarcApp app;
};

// The name decides whether a row counts as filled; fields not set here keep their defaults.
PreConfiguredController Controller(const std::string& name, int portN)
{
    PreConfiguredController entry;
    entry.name = name;
    entry.model = "PRE-DEFINED";
    entry.ip = "127.0.0.1";
    entry.portN = portN;
    return entry;
}

} // namespace

TEST_F(CVarcAppNetworkSetupTest, PreDefinedRowsWithNamesFillTheTableFromItsStart)
{
    // This row must be empty at the end: applying rows replaces the whole table, even when fewer
    // rows are passed than it has.
    TheSettings().preConfiguredControllers[5] = Controller("Old", 1);
    std::vector<PreConfiguredController> rows = CVarcApp::PreDefinedRows();
    ASSERT_EQ(rows.size(), size_t(CVarcSettings::kPreConfiguredControllerCount));
    EXPECT_EQ(rows[5].name, "Old");
    // A row that was never filled in has -1 as its port.
    EXPECT_EQ(rows[0].portN, -1);
    // The empty row in the middle is dropped, so "Third" moves from index 2 to index 1 and index 2
    // ends up empty.
    rows = {Controller("First", 7), PreConfiguredController{}, Controller("Third", 9)};
    app.ApplyPreDefinedRows(rows);
    const auto& table = TheSettings().preConfiguredControllers;
    EXPECT_EQ(table[0].name, "First");
    EXPECT_EQ(table[1].name, "Third");
    EXPECT_EQ(table[1].portN, 9);
    EXPECT_EQ(table[2].name, "");
    EXPECT_EQ(table[5].name, "");
}

TEST_F(CVarcAppNetworkSetupTest, PreDefinedSetupOffersTheTableWithoutAChoiceAndSavesRowsOneAndThree)
{
    TheSettings().preConfiguredControllers[0] = Controller("Kept", 3);
    dialogs.Answer<PreDefinedArgs>(
        [](PreDefinedArgs& args)
        {
            // Entry 1 stays empty, so the filled entries 0 and 2 are stored at 0 and 1, and "Kept"
            // does not move.
            args.entries[2] = Controller("Third", 5);
            return IDOK;
        });
    app.OnSetupPreDefined();
    ASSERT_EQ(dialogs.Calls<PreDefinedArgs>().size(), 1u);
    EXPECT_EQ(dialogs.Calls<PreDefinedArgs>()[0].controllerName, "");
    EXPECT_EQ(dialogs.Calls<PreDefinedArgs>()[0].entries[0].name, "Kept");
    const auto& table = TheSettings().preConfiguredControllers;
    EXPECT_EQ(table[0].name, "Kept");
    EXPECT_EQ(table[1].name, "Third");
    EXPECT_EQ(table[1].portN, 5);
    EXPECT_EQ(table[2].name, "");
    // The new row reaches the file without a separate save, so the command has written the
    // settings itself.
    EXPECT_NE(ReadWholeFile(ResolvePath(CVarcDoc::SettingsFilePath())).find("Third"), std::string::npos);
}

TEST_F(CVarcAppNetworkSetupTest, ExpanderRowsTwoAndFiveBecomeEntriesOneAndTwoOfTheStoredText)
{
    StoreController();
    dialogs.Answer<ExpansionDevicesArgs>(
        [](ExpansionDevicesArgs& args)
        {
            // Indexes 1 and 4 are the second and fifth rows of the dialog; with the gaps closed
            // they are stored at 0 and 1.
            args.entries[1] = {5002, "127.0.0.2", "EXP2"};
            args.entries[4] = {5005, "127.0.0.5", "EXP5"};
            return IDOK;
        });
    // A model that holds nothing yet: the controller's text is read first.
    CJR4Editor workingModel;
    app.OnSetupExpansion(workingModel);

    ASSERT_EQ(dialogs.Calls<ExpansionDevicesArgs>().size(), 1u);
    EXPECT_EQ(dialogs.Calls<ExpansionDevicesArgs>()[0].entries[0].port, -1);
    const auto& table = TheAppData().expanderControllers;
    EXPECT_EQ(table[0].name, "EXP2");
    EXPECT_EQ(table[1].name, "EXP5");
    EXPECT_EQ(table[2].name, "");
    const std::string stored = Data("Router");
    // Cutting the text at the section header keeps the searches below from matching anything
    // before it. If the header is missing, find gives npos and substr throws std::out_of_range,
    // which also fails the test.
    const std::string expanders = stored.substr(stored.find("[EXPANDER_CNTRL_LIST]"));
    // The text holds the quoted name, the address and then the port, while a dialog entry begins
    // with the port.
    const size_t first = expanders.find("\"EXP2\", 127.0.0.2, 5002");
    const size_t second = expanders.find("\"EXP5\", 127.0.0.5, 5005");
    ASSERT_NE(first, std::string::npos) << expanders;
    ASSERT_NE(second, std::string::npos) << expanders;
    // The order in the text has to follow the order of the table.
    EXPECT_LT(first, second);
    EXPECT_NE(stored.find("MAIN"), std::string::npos) << "the rest of the controller's text stays";
    EXPECT_EQ(TheAppData().srcDestChangedSinceExport, 1);
    EXPECT_TRUE(document->IsModified());
}

TEST_F(CVarcAppNetworkSetupTest, CancelOrNoControllerChangesNothing)
{
    CJR4Editor workingModel;
    // No controller is stored yet, so the dialog must not even open.
    app.OnSetupExpansion(workingModel);
    EXPECT_TRUE(dialogs.Calls<ExpansionDevicesArgs>().empty());

    StoreController();
    // The file and the controller's text are captured after the setup, so that a difference at the
    // end can only come from the two cancelled commands.
    document->WriteSettingsFile();
    const std::string settings = ReadWholeFile(ResolvePath(CVarcDoc::SettingsFilePath()));
    const std::string before = Data("Router");
    dialogs.Answer<ExpansionDevicesArgs>(
        [](ExpansionDevicesArgs& args)
        {
            // Both answers fill the first row before they cancel, so an edit taken over by mistake
            // would appear at index 0 of its table.
            args.entries[0] = {5001, "127.0.0.2", "EXP1"};
            return IDCANCEL;
        });
    dialogs.Answer<PreDefinedArgs>(
        [](PreDefinedArgs& args)
        {
            args.entries[0] = Controller("New", 5);
            return IDCANCEL;
        });
    app.OnSetupExpansion(workingModel);
    app.OnSetupPreDefined();
    EXPECT_EQ(TheAppData().expanderControllers[0].name, "");
    EXPECT_EQ(TheSettings().preConfiguredControllers[0].name, "");
    EXPECT_EQ(Data("Router"), before);
    EXPECT_EQ(TheAppData().srcDestChangedSinceExport, 0);
    EXPECT_EQ(ReadWholeFile(ResolvePath(CVarcDoc::SettingsFilePath())), settings);
}
