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
        TheAppData().expanderControllers = {};
        DocumentFixture::TearDown();
    }

    // The controller "Router" with one router, stored.
    void StoreController()
    {
        ASSERT_EQ(document->dataStore.AddDeviceByFields("Router", 1, 1, "JR4-REV-02"), 1);
        CJR4Editor model;
        RouterConfigData router{0, "MAIN", "HD Video", "Quorvale 400", 1, 0, 0, -1};
        model.AddRouter(router);
        ASSERT_EQ(model.SaveToStore("Router"), 1);
    }

    CVarcApp app;
};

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
    TheSettings().preConfiguredControllers[5] = Controller("Old", 1);
    std::vector<PreConfiguredController> rows = CVarcApp::PreDefinedRows();
    ASSERT_EQ(rows.size(), size_t(CVarcSettings::kPreConfiguredControllerCount));
    EXPECT_EQ(rows[5].name, "Old");
    EXPECT_EQ(rows[0].portN, -1);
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
            args.entries[2] = Controller("Third", 5);
            return IDOK;
        });
    app.SetupPreDefined();
    ASSERT_EQ(dialogs.Calls<PreDefinedArgs>().size(), 1u);
    EXPECT_EQ(dialogs.Calls<PreDefinedArgs>()[0].controllerName, "");
    EXPECT_EQ(dialogs.Calls<PreDefinedArgs>()[0].entries[0].name, "Kept");
    const auto& table = TheSettings().preConfiguredControllers;
    EXPECT_EQ(table[0].name, "Kept");
    EXPECT_EQ(table[1].name, "Third");
    EXPECT_EQ(table[1].portN, 5);
    EXPECT_EQ(table[2].name, "");
    EXPECT_NE(ReadWholeFile(ResolvePath(CVarcDoc::SettingsFilePath())).find("Third"), std::string::npos);
}

TEST_F(CVarcAppNetworkSetupTest, ExpansionListIsStoredWithTheWholeControllerText)
{
    StoreController();
    TheAppData().expanderControllers[3] = {5002, "127.0.0.3", "OLD"};
    dialogs.Answer<ExpansionDevicesArgs>(
        [](ExpansionDevicesArgs& args)
        {
            args.entries[5] = {5001, "127.0.0.2", "EXP1"};
            return IDOK;
        });
    // A model that holds nothing yet: the controller's text is read first.
    CJR4Editor workingModel;
    app.SetupExpansionDevices(workingModel);

    ASSERT_EQ(dialogs.Calls<ExpansionDevicesArgs>().size(), 1u);
    EXPECT_EQ(dialogs.Calls<ExpansionDevicesArgs>()[0].entries[0].port, -1);
    EXPECT_EQ(TheAppData().expanderControllers[0].name, "OLD");
    EXPECT_EQ(TheAppData().expanderControllers[1].name, "EXP1");
    EXPECT_EQ(TheAppData().expanderControllers[2].name, "");
    const std::string stored = Data("Router");
    EXPECT_NE(stored.find("127.0.0.2, 5001"), std::string::npos) << stored;
    EXPECT_NE(stored.find("EXP1"), std::string::npos) << stored;
    EXPECT_NE(stored.find("MAIN"), std::string::npos) << stored;
    EXPECT_EQ(TheAppData().srcDestChangedSinceExport, 1);
    EXPECT_TRUE(document->IsModified());
}

TEST_F(CVarcAppNetworkSetupTest, ExpansionCancelOrNoControllerChangesNothing)
{
    CJR4Editor workingModel;
    app.SetupExpansionDevices(workingModel);
    EXPECT_TRUE(dialogs.Calls<ExpansionDevicesArgs>().empty());

    StoreController();
    const std::string before = Data("Router");
    dialogs.Answer<ExpansionDevicesArgs>(
        [](ExpansionDevicesArgs& args)
        {
            args.entries[0] = {5001, "127.0.0.2", "EXP1"};
            return IDCANCEL;
        });
    app.SetupExpansionDevices(workingModel);
    EXPECT_EQ(TheAppData().expanderControllers[0].name, "");
    EXPECT_EQ(Data("Router"), before);
    EXPECT_EQ(TheAppData().srcDestChangedSinceExport, 0);
}
