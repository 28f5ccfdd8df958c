/*
 * Drives CVarcApp's programming requests and its auto-reprogram dialog, with scripted answers in
 * place of a user. A request leaves its trace in the flags of TheAppData(), which outlive a single
 * test, so the fixture clears them before the base teardown. What the dialog changed is read back
 * from the application's programming worker.
 */
#include "AutoReprogramArgs.h"
#include "CVarcApp.h"
#include "DocumentFixture.h"

namespace
{

class CVarcAppProgrammingTest : public DocumentFixture
{
protected:
    void TearDown() override
    {
        TheAppData().sendAllRequested = 0;
        TheAppData().panelsOnlyRequested = 0;
        DocumentFixture::TearDown();
    }

    CVarcApp app;
};

} // namespace

TEST_F(CVarcAppProgrammingTest, RequestsRaiseTheirFlagAfterTheProgramBackup)
{
    SavedInstallation();
    TheSettings().backupEvents[2].active = "1";
    app.RequestProgramAll(0);
    EXPECT_EQ(TheAppData().sendAllRequested, 1);
    EXPECT_EQ(TheAppData().panelsOnlyRequested, 0);
    EXPECT_EQ(document->programmingUnderWay, 1);
    EXPECT_TRUE(Exists("c:\\qvl\\temp\\varcdatastore\\Backup\\plant_20260312_143005__PGM"));

    // Cleared by hand, so the 1 expected after the second request can only come from that request.
    document->programmingUnderWay = 0;
    app.RequestProgramAll(1);
    EXPECT_EQ(TheAppData().panelsOnlyRequested, 1);
    EXPECT_EQ(document->programmingUnderWay, 1);
}

TEST_F(CVarcAppProgrammingTest, AutoReprogramDialogSwitchesTheWorkersCycle)
{
    dialogs.Answer<AutoReprogramArgs>(
        [](AutoReprogramArgs& args)
        {
            args = {true, 25};
            return IDOK;
        });
    app.SetupAutoReprogram();
    ASSERT_EQ(dialogs.Calls<AutoReprogramArgs>().size(), 1u);
    // The recorded call holds the values the dialog opened with, off and 10 minutes, not the
    // {true, 25} the answer wrote.
    EXPECT_FALSE(dialogs.Calls<AutoReprogramArgs>()[0].enabled);
    EXPECT_EQ(dialogs.Calls<AutoReprogramArgs>()[0].intervalMinutes, 10u);
    EXPECT_TRUE(app.programmingWorker.IsAutoProgramOn());
    EXPECT_EQ(app.programmingWorker.GetInterval(), 25);

    dialogs.Answer<AutoReprogramArgs>(
        [](AutoReprogramArgs& args)
        {
            args = {false, 3};
            return IDCANCEL;
        });
    app.SetupAutoReprogram();
    EXPECT_TRUE(app.programmingWorker.IsAutoProgramOn());
    EXPECT_EQ(app.programmingWorker.GetInterval(), 25);
}
