/*
 * Checks the document's hardware profile commands against a test controller: what update, clear
 * and set send, what get stores, and which requests are refused. The profile is the device data
 * kept under JR4HWProfile, with LF line ends in the store and CRLF in the files exchanged with the
 * controller. Get is completed by the import thread, so its test starts that thread first and
 * waits for the data.
 */
#include "ChassisTableArgs.h"
#include "ProgrammingFixture.h"

#include <filesystem>

namespace
{

class CVarcDocHardwareProfileTest : public ProgrammingFixture
{
};

} // namespace

TEST_F(CVarcDocHardwareProfileTest, CommandsSendTheirRequestsToTheController)
{
    ASSERT_EQ(document->dataStore.WriteDeviceData("JR4HWProfile", "[ROUTER_CHASSIS_TABLE]\n[JR4_END]\n"), 1);
    document->UpdateHardwareProfile();
    document->ClearHardwareProfile();
    document->SetHardwareProfile();
    std::vector<std::string> commands = Commands(3);
    // Sorting keeps the check independent of the order in which the commands are returned.
    std::sort(commands.begin(), commands.end());
    EXPECT_EQ(commands, (std::vector<std::string>{
                            "/bin/jr4config chassis clear",
                            "/bin/jr4config chassis update",
                            "/bin/jr4down\r\n/bin/jr4config program_hw temp/vrc260312_143005_4/router.conf",
                        }));
    EXPECT_EQ(ReadWholeFile((dir.Path() / "root/c/qvl/temp/vrc260312_143005_4/router.conf").string()),
              "[ROUTER_CHASSIS_TABLE]\r\n[JR4_END]\r\n");
    EXPECT_TRUE(messages.Texts().empty());
}

TEST_F(CVarcDocHardwareProfileTest, GetStoresTheControllersProfile)
{
    app.encodingImportThread.SetTiming({{std::chrono::milliseconds(2), 2000}, std::chrono::milliseconds(0)});
    ASSERT_TRUE(app.encodingImportThread.Start());
    controller.SetGeneratedContent("[ROUTER_CHASSIS_TABLE]\r\n[JR4_END]\r\n");
    document->GetHardwareProfile();
    // The import may still be running when GetHardwareProfile() returns, so the store is polled
    // until the controller's CRLF text has arrived with LF line ends.
    ASSERT_TRUE(WaitForCondition([&] { return Data("JR4HWProfile") == "[ROUTER_CHASSIS_TABLE]\n[JR4_END]\n"; }));
    EXPECT_EQ(Commands(1), (std::vector<std::string>{"/bin/jr4config genfile_hw temp/vrc260312_143005_0/router.conf"}));
    EXPECT_EQ(TheAppData().hwProfileImportPending, 0);
    app.encodingImportThread.Shutdown();
}

TEST_F(CVarcDocHardwareProfileTest, RefusalsSendNothing)
{
    document->dataStore.DeleteDeviceNoPrompt("JR4HWProfile");
    document->SetHardwareProfile();
    document->PreviewHardwareProfile();
    // With the first discovered entry gone no controller counts as online, which makes both the
    // update and the get below refuse.
    lists.discovered.erase(lists.discovered.begin());
    document->UpdateHardwareProfile();
    document->GetHardwareProfile();
    // Four commands give three messages: the preview is not refused without a stored profile but
    // opens its dialog, view only.
    EXPECT_EQ(messages.Texts(), (std::vector<std::string>{
                                    "You can not Program a Device with no configuration. Program failed.",
                                    "Update JR4 hardware Profile requires a Controller to be Online.",
                                    "Import Hardware Profile requires a Controller on line and a unique name.",
                                }));
    ASSERT_EQ(dialogs.Calls<ChassisTableArgs>().size(), 1u);
    EXPECT_EQ(dialogs.Calls<ChassisTableArgs>()[0].viewOnly, 1);
    EXPECT_TRUE(controller.CommandFiles().empty());
}
