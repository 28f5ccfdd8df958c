#include "BroadcastSubnetArgs.h"
#include "CVarcApp.h"
#include "DocumentFixture.h"

namespace
{

class CVarcAppNetworkSetupTest : public DocumentFixture
{
protected:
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

TEST(CVarcAppBroadcastChoices, EachAddressGivesItsSubnetThenAllOnes)
{
    EXPECT_EQ(CVarcApp::BroadcastChoices({"10.0.0.5", "192.168.4.17"}),
              (std::vector<std::string>{"10.0.0.255", "192.168.4.255", "255.255.255.255"}));
    EXPECT_EQ(CVarcApp::BroadcastChoices({}), (std::vector<std::string>{"255.255.255.255"}));
    const std::vector<std::string> many(24, "10.1.1.1");
    const std::vector<std::string> choices = CVarcApp::BroadcastChoices(many);
    EXPECT_EQ(choices.size(), 23u);
    EXPECT_EQ(choices.back(), "10.1.1.255");
}

TEST_F(CVarcAppNetworkSetupTest, ChosenBroadcastAddressIsSaved)
{
    dialogs.Answer<BroadcastSubnetArgs>(
        [](BroadcastSubnetArgs& args)
        {
            args.address = "127.255.255.255";
            return IDOK;
        });
    app.SetupBroadcastSubnet();
    ASSERT_EQ(dialogs.Calls<BroadcastSubnetArgs>().size(), 1u);
    EXPECT_EQ(dialogs.Calls<BroadcastSubnetArgs>()[0].candidates.back(), "");
    EXPECT_EQ(document->addresses.broadcastAddress, "127.255.255.255");
    EXPECT_NE(ReadWholeFile(ResolvePath(CVarcDoc::SettingsFilePath())).find("127.255.255.255"), std::string::npos);
}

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
