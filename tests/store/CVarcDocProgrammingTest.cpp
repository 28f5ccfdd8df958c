/*
 * Drives the document's commands that program, verify, rename and locate devices, singly or all
 * together, and checks what reaches the controller. The tests start from the fixture's
 * installation, call the document and then compare results such as the command files, the
 * connections used, the messages and the QJ queue. The number at the end of a transfer folder's
 * name grows from one transfer to the next, so it shows which files travelled together.
 */
#include "ProgrammingFixture.h"

#include <algorithm>

namespace
{

class CVarcDocProgrammingTest : public ProgrammingFixture
{
};

} // namespace

TEST_F(CVarcDocProgrammingTest, ProgrammedPanelGoesToTheControllerWithItsRefreshedText)
{
    // The 1 returned here does not by itself mean success: the refusals of Ghost and Empty return
    // 1 too, while the QJ panel Desk gives 0.
    EXPECT_EQ(document->ProgramDevice("Studio"), 1);
    EXPECT_EQ(Commands(1), (std::vector<std::string>{"/bin/zebconfig program temp/vrc260312_143005_0/studio.conf"}));
    EXPECT_EQ(refreshed, (std::vector<std::string>{"Studio"}));
    EXPECT_EQ(ReadWholeFile(TransferFolder() + "/studio.conf"), "[PANEL]\r\nkeys\r\n");
    EXPECT_TRUE(messages.Texts().empty());
}

TEST_F(CVarcDocProgrammingTest, SingleProgramRefusalsAndQJPanels)
{
    struct Case
    {
        const char* name;
        int result;
        const char* message;
    } cases[] = {
        {"Ghost", 1, "The device: Ghost is NOT ACTIVE or there is a DUPLICATE NAME. Program failed."},
        {"Empty", 1, "You can not Program a Device with no configuration. Program failed."},
        {"Desk", 0, nullptr},
    };
    for (const Case& test : cases)
    {
        // Messages pile up over the cases, so only those past this count belong to the case at
        // hand. Desk expects none, so its list must be empty.
        const size_t before = messages.Texts().size();
        EXPECT_EQ(document->ProgramDevice(test.name), test.result) << test.name;
        const std::vector<std::string> texts = messages.Texts();
        const std::vector<std::string> expected =
            test.message ? std::vector<std::string>{test.message} : std::vector<std::string>{};
        EXPECT_EQ(std::vector<std::string>(texts.begin() + long(before), texts.end()), expected) << test.name;
    }
    EXPECT_EQ(app.qjManager.QueuedCount(), 1u);
    EXPECT_EQ(document->VerifyDevice("Meter"), 0);
    EXPECT_EQ(document->VerifyDevice("Router"), 0);
    EXPECT_EQ(document->VerifyDevice("Studio"), 1);
    // The 4 in the folder name shows that numbers 0 to 3 were used up by the earlier calls,
    // although none of them sent a command file.
    EXPECT_EQ(Commands(1), (std::vector<std::string>{"/bin/zebconfig compare temp/vrc260312_143005_4/studio.conf"}));
}

TEST_F(CVarcDocProgrammingTest, RenameAndLocateNameFilesTheyDoNotWrite)
{
    document->RenameControllerOnDevice("Router", "MainRouter", "127.0.0.1", controller.Port());
    // The final 1 becomes ON in the command, and the 7 is passed through as it is.
    document->SendLocateCommand("Studio", 7, "127.0.0.1", controller.Port(), 1);
    document->RenamePanelOnDevice("Studio", "Studio", kPanelModel, "Studio2", 7);
    // Three requests, three connections, read in any order.
    std::vector<std::string> commands = Commands(3);
    std::sort(commands.begin(), commands.end());
    EXPECT_EQ(commands, (std::vector<std::string>{"/bin/jr4config name MainRouter", "/bin/zebconfig locate 7 ON",
                                                  "/bin/zebconfig name Studio2 7 Studio ZEB-36-2"}));
    // These commands carry their arguments in the command line, so no configuration file may
    // appear in the transfer folder.
    EXPECT_FALSE(std::filesystem::exists(TransferFolder() + "/router.conf"));
    EXPECT_TRUE(messages.Texts().empty());
}

TEST_F(CVarcDocProgrammingTest, ProgramAllSendsTheControllerFirstThenAllPanelsInOnePacket)
{
    EXPECT_EQ(document->ProgramAll(), 1);
    // The controller's request comes first, alone; then one request for
    // the panels with a stored text (Empty has none, Desk is a QJ panel).
    // The stand-in may read the two connections' command files in either
    // order.
    std::vector<std::string> commands = Commands(4);
    std::sort(commands.begin(), commands.end());
    EXPECT_EQ(commands,
              (std::vector<std::string>{"/bin/jr4down\r\n/bin/jr4config program temp/vrc260312_143005_0/router.conf",
                                        "/bin/zebconfig program temp/vrc260312_143005_1/booth.conf",
                                        "/bin/zebconfig program temp/vrc260312_143005_1/meter.conf",
                                        "/bin/zebconfig program temp/vrc260312_143005_1/studio.conf"}));
    EXPECT_EQ(controller.Connections().size(), 2u);
    EXPECT_EQ(ReadWholeFile(TransferFolder() + "/router.conf"), "[JR4]\r\nrouters\r\n");
    EXPECT_EQ(app.qjManager.QueuedCount(), 1u);
    EXPECT_TRUE(messages.Texts().empty());
    // The transfers' own status lines may come in between.
    std::vector<std::string> submitted;
    ASSERT_TRUE(WaitForCondition(
        [&]
        {
            // Each poll goes through all status lines again, so the list is rebuilt; otherwise
            // lines seen before would be counted twice.
            submitted.clear();
            for (const std::string& line : StatusLines())
                if (line.rfind("Submitting", 0) == 0)
                    submitted.push_back(line);
            return submitted.size() >= 4;
        }));
    // Order counts here: the QJ panel is submitted last, and neither Router nor Empty gets a line.
    EXPECT_EQ(submitted, (std::vector<std::string>{
                             "Submitting device for programming: Studio", "Submitting device for programming: Booth",
                             "Submitting device for programming: Meter", "Submitting device for programming: Desk"}));
}

TEST_F(CVarcDocProgrammingTest, OffLineControllerStopsTheRunWithNothingQueued)
{
    lists.discovered.erase(lists.discovered.begin());
    // The stopped run still returns 1, so the message and the empty queues are what show that it
    // stopped.
    EXPECT_EQ(document->ProgramAllDevices(0), 1);
    EXPECT_EQ(messages.Texts(), (std::vector<std::string>{"Program requires a Controller on line and a unique name."}));
    EXPECT_EQ(app.qjManager.QueuedCount(), 0u);
    EXPECT_TRUE(document->qjRequests.empty());
}

TEST_F(CVarcDocProgrammingTest, VerifyAllComparesThePanelsButNotTheControllerOrMeters)
{
    EXPECT_EQ(document->VerifyAllPanels(), 1);
    // One request carries both files, and the list is compared unsorted, so booth must come before
    // studio. Meter is missing although ProgramAll does program it, and folder number 0 is used up
    // without a command.
    EXPECT_EQ(Commands(2), (std::vector<std::string>{"/bin/zebconfig compare temp/vrc260312_143005_1/booth.conf",
                                                     "/bin/zebconfig compare temp/vrc260312_143005_1/studio.conf"}));
    EXPECT_EQ(controller.Connections().size(), 1u);
    EXPECT_TRUE(messages.Texts().empty());
}
