/*
 * Runs two application commands on a test document: choosing the broadcast subnet and opening the
 * master control configuration. A dialog's answer is a callback, set before the command runs, that
 * edits the arguments and returns the button pressed. The recorded calls keep the arguments as
 * they were offered, before that edit. Results are checked in the document and in the bytes of the
 * settings file.
 */
#include "BroadcastSubnetArgs.h"
#include "CJR4Editor.h"
#include "CVarcApp.h"
#include "ConfigFENArgs.h"
#include "DocumentFixture.h"

#include <fstream>
#include <sstream>

namespace
{

class CVarcAppMainCommandsTest : public DocumentFixture
{
protected:
    // Reads raw bytes so that two snapshots can be compared exactly; a file that cannot be opened
    // gives an empty string.
    static std::string SettingsBytes()
    {
        std::ifstream file(ResolvePath(CVarcDoc::SettingsFilePath()), std::ios::binary);
        std::ostringstream bytes;
        bytes << file.rdbuf();
        return bytes.str();
    }

    // The controller "JR4" in the data store, stored from an empty model.
    void StoreController()
    {
        ASSERT_GE(document->dataStore.AddDevice("JR4", "JR4-REV-02"), 1);
        CJR4Editor model;
        ASSERT_EQ(model.SaveToStore("JR4"), 1);
    }
    std::string StoredText(const std::string& name)
    {
        std::string text;
        document->dataStore.ReadDeviceData(name, text);
        return text;
    }

    CVarcApp app;
};

} // namespace

TEST_F(CVarcAppMainCommandsTest, BroadcastSubnetOffersTheSubnetAndAllOnes)
{
    document->addresses.broadcastAddress.clear();
    dialogs.Answer<BroadcastSubnetArgs>(
        [](BroadcastSubnetArgs& args)
        {
            args.address = "192.168.5.255";
            return IDOK;
        });
    app.ChooseBroadcastSubnet({"192.168.5.40"});

    const auto asked = dialogs.Calls<BroadcastSubnetArgs>();
    ASSERT_EQ(asked.size(), 1u);
    ASSERT_GE(asked[0].candidates.size(), 2u);
    EXPECT_EQ(asked[0].candidates[0], "192.168.5.255");
    EXPECT_EQ(asked[0].candidates[1], "255.255.255.255");
    // The list may end after two entries or be padded with empty ones; either way no third address
    // is offered.
    EXPECT_TRUE(asked[0].candidates.size() == 2 || asked[0].candidates[2].empty());
    EXPECT_EQ(asked[0].address, "192.168.5.255");
    EXPECT_EQ(document->addresses.broadcastAddress, "192.168.5.255");
    EXPECT_EQ(document->defaultBroadcastAddress, "192.168.5.255");
    // The command writes the settings file itself, as the test makes no call to save it.
    EXPECT_NE(SettingsBytes().find("192.168.5.255"), std::string::npos);
}

TEST_F(CVarcAppMainCommandsTest, BroadcastSubnetProposesTheDocumentsAddressAndCancelChangesNothing)
{
    document->addresses.broadcastAddress = "10.9.9.255";
    document->WriteSettingsFile();
    const std::string before = SettingsBytes();
    dialogs.Answer<BroadcastSubnetArgs>(
        [](BroadcastSubnetArgs& args)
        {
            // The arguments are edited although the answer is Cancel, so the command must go by
            // the returned button.
            args.address = "1.2.3.255";
            return IDCANCEL;
        });
    app.ChooseBroadcastSubnet({});

    ASSERT_EQ(dialogs.Calls<BroadcastSubnetArgs>().size(), 1u);
    EXPECT_EQ(dialogs.Calls<BroadcastSubnetArgs>()[0].address, "10.9.9.255");
    EXPECT_EQ(document->addresses.broadcastAddress, "10.9.9.255");
    EXPECT_EQ(SettingsBytes(), before);
}

TEST_F(CVarcAppMainCommandsTest, MasterControlNeedsAController)
{
    app.OnMasterControlConfig();
    EXPECT_EQ(messages.Texts(), std::vector<std::string>{"There is not an JR-4 defined"});
}

TEST_F(CVarcAppMainCommandsTest, MasterControlOpensTheConfigurationDialogWithAController)
{
    // A controller stored from an empty model is enough to get past the message.
    StoreController();
    app.OnMasterControlConfig();
    EXPECT_TRUE(messages.Texts().empty());
    EXPECT_EQ(dialogs.Calls<ConfigFENArgs>().size(), 1u);
}
