/*
 * Runs menu commands of a CMainFrame by number and checks their effect on the document, the shared
 * settings, the files on disk and the messages shown. The fixture lays out a temporary plant
 * folder; scripted responders answer message boxes and dialogs, and DialogProbe works the modal
 * name dialog. The notes commands start an outside program, so its results come later, as a socket
 * message or the end of the process, and are awaited with PumpUntil. Tests that change the
 * process-wide settings or view name put them back.
 */
#include "CConfNameFormatter.h"
#include "CDeviceNameDlg.h"
#include "CMainFrame.h"
#include "CSingleInstance.h"
#include "CVarcApp.h"
#include "CVarcAppData.h"
#include "CVarcDoc.h"
#include "CVarcSettings.h"
#include "CWorkingViewTable.h"
#include "ClrTempEventsArgs.h"
#include "DialogProbe.h"
#include "EventPump.h"
#include "PathMapping.h"
#include "PluginProgramFolder.h"
#include "ProgramFolder.h"
#include "ScriptedDialogResponder.h"
#include "ScriptedMessageBoxResponder.h"
#include "StandInDesktop.h"
#include "TestTempDir.h"
#include "VarcBuildPaths.h"

#include <QAction>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace
{

namespace fs = std::filesystem;

// A main window over a document "plant/plant.vrc" in the test's folder,
// with its store folder and the store's working copy beside it.
class CMainFrameFileCommandsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Environment and folders are prepared before the document is made new and given its path,
        // and the frame comes last, built over the finished document.
        setenv("VARC_ROOT", (dir.Path() / "root").c_str(), 1);
        fs::create_directories(Plant() / "varcdatastore");
        fs::create_directories(Plant() / "varcdatastore_copy");
        UsePluginProgramFolder(dir.Path() / "program");
        setenv("NOTES_RECORD", dir.File("record").c_str(), 1);
        ASSERT_TRUE(document.OnNewDocument());
        document.SetPathName((Plant() / "plant.vrc").string());
        frame = std::make_unique<CMainFrame>(&document, CWorkingViewTable());
    }

    void TearDown() override
    {
        // The frame was given the document's address, so it goes before the document is closed.
        frame.reset();
        document.OnCloseDocument();
        ProgramFolder::Override("");
        // The environment belongs to the whole process, so a socket path left set would be passed
        // on to programs started by later tests.
        unsetenv("NOTES_SOCKET");
    }

    fs::path Plant() const { return dir.Path() / "plant"; }

    // The desktop's opener is the notes editor stand-in.
    void InstallNotesEditor() const
    {
        fs::create_symlink(fs::path(varc_build::kTestBinDir) / "notes_editor_stand_in",
                           dir.Path() / "desktop" / "xdg-open");
    }

    std::string NotesFile() const { return (Plant() / "varcdatastore" / "VarcNotes.txt").string(); }

    std::string Read(const fs::path& path) const
    {
        std::ifstream file(path);
        std::ostringstream text;
        text << file.rdbuf();
        return text.str();
    }

    // The initialiser of desktop reads dir, so dir has to be declared before it.
    TestTempDir dir;
    StandInDesktop desktop{dir.Path() / "desktop"};
    ScriptedMessageBoxResponder messages;
    ScriptedDialogResponder dialogs;
    CVarcApp app;
    CVarcDoc document;
    std::unique_ptr<CMainFrame> frame;
};

} // namespace

TEST_F(CMainFrameFileCommandsTest, NotesEditorGetsItsArgumentsAndItsSaveReachesTheCopy)
{
    InstallNotesEditor();
    CSingleInstance instance("NotesTest");
    ASSERT_TRUE(instance.Claim());
    std::string received;
    // Plays the application's part: a message from the socket is passed on to the frame as
    // kNotesSaved, on which the frame brings the saved notes into the store's working copy.
    instance.SetMessageHandler(
        [&](const std::string& message)
        {
            received = message;
            frame->MessageTarget().SendMessage(CMainFrame::kNotesSaved, 0, 0);
        });
    // Set before the command runs, because a program takes over the environment as it is when it
    // is launched.
    setenv("NOTES_SOCKET", instance.SocketPath().c_str(), 1);

    EXPECT_TRUE(frame->OnCommand(32812));
    ASSERT_TRUE(PumpUntil([&] { return !received.empty(); }));

    EXPECT_EQ(received, "notes-saved");
    EXPECT_EQ(Read(dir.File("record")), "xdg-open\n" + NotesFile() + "\n");
    EXPECT_EQ(Read(Plant() / "varcdatastore_copy" / "VarcNotes.txt"), "notes of the day\n");
    EXPECT_TRUE(messages.Texts().empty());
}

TEST_F(CMainFrameFileCommandsTest, NotesFailuresAreReported)
{
    // No opener is installed here. The command still counts as handled, since the failure is told
    // in a message and not by the return value.
    EXPECT_TRUE(frame->OnCommand(32817));
    EXPECT_TRUE(fs::exists(NotesFile())) << "created before the launch";
    fs::remove(NotesFile());
    // The notes file is gone when its save is announced, so the frame reports that it cannot read
    // it and creates no copy.
    frame->MessageTarget().SendMessage(CMainFrame::kNotesSaved, 0, 0);
    EXPECT_EQ(messages.Texts(),
              (std::vector<std::string>{"The notes file " + NotesFile() +
                                            " cannot be opened: xdg-open is not installed, and neither VISUAL nor "
                                            "EDITOR names a text editor.",
                                        "Unable to read temp working notes file."}));
    EXPECT_FALSE(fs::exists(Plant() / "varcdatastore_copy" / "VarcNotes.txt"));
}

// An opener that finds no program for text files ends at once with an
// error: the user is told, once it has ended.
TEST_F(CMainFrameFileCommandsTest, AnOpenerThatFailsIsReported)
{
    // This opener does start, then ends with status 3. OnCommand has returned true by then, so the
    // message has to be waited for.
    desktop.Install("xdg-open", 3);
    EXPECT_TRUE(frame->OnCommand(32812));
    ASSERT_TRUE(PumpUntil([&] { return !messages.Texts().empty(); }));
    EXPECT_EQ(messages.Texts(), std::vector<std::string>{"The notes file " + NotesFile() +
                                                         " was not opened: xdg-open ended with exit status 3."});
    EXPECT_EQ(desktop.ArgumentsOf("xdg-open"), std::vector<std::string>{NotesFile()});
}

TEST_F(CMainFrameFileCommandsTest, ViewTogglesFlipTheirFlagAndCheckMark)
{
    const int before = CConfNameFormatter::GetSmallIcons();
    QAction* item = frame->findChild<QAction*>("id32784");
    ASSERT_NE(item, nullptr);
    // Each toggle runs twice: the first run must change the flag, and the second restores the
    // value, which outlives this test.
    frame->OnCommand(32784);
    EXPECT_NE(CConfNameFormatter::GetSmallIcons(), before);
    EXPECT_EQ(item->isChecked(), CConfNameFormatter::GetSmallIcons() != 0);
    frame->OnCommand(32784);
    EXPECT_EQ(CConfNameFormatter::GetSmallIcons(), before);
    EXPECT_TRUE(fs::exists(ResolvePath(CVarcDoc::SettingsFilePath())));

    const int tips = TheSettings().deviceTooltip;
    frame->OnCommand(32801);
    EXPECT_NE(TheSettings().deviceTooltip, tips);
    frame->OnCommand(32801);
}

TEST_F(CMainFrameFileCommandsTest, TempFileSettingsAreCopiedBackOnlyOnOk)
{
    TheSettings().tempFileEvents[0].active = "1";
    // Both answers change the arguments in the same way and differ in the button they return, so
    // it is the button that decides whether the setting changes.
    dialogs.Answer<ClrTempEventsArgs>(
        [](ClrTempEventsArgs& args)
        {
            args.events[0].active = "0";
            return IDCANCEL;
        });
    frame->OnCommand(32832);
    EXPECT_EQ(TheSettings().tempFileEvents[0].active, "1");

    dialogs.Answer<ClrTempEventsArgs>(
        [](ClrTempEventsArgs& args)
        {
            args.events[0].active = "0";
            return IDOK;
        });
    frame->OnCommand(32832);
    EXPECT_EQ(TheSettings().tempFileEvents[0].active, "0");
    EXPECT_FALSE(frame->OnCommand(32834)) << "Delete Temp Files follows the first event";
    TheSettings().tempFileEvents[0].active = "1";
}

TEST_F(CMainFrameFileCommandsTest, AddControllerCreatesTheControllerOnceAndRefusesASecond)
{
    // Armed before the command, because OnCommand does not return until the modal dialog has been
    // closed.
    DialogProbe::WhenModalShown(
        [](DialogProbe& name)
        {
            EXPECT_EQ(name.Text(CDeviceNameDlg::kPrompt), "Enter name for New JR-4 device");
            name.Edit(CDeviceNameDlg::kName, "CORE");
            name.Click(IDOK);
        });
    EXPECT_TRUE(frame->OnCommand(32803));
    // A result of 0 or more is the index of a device that was found.
    ASSERT_GE(document.dataStore.FindDevice("CORE"), 0);
    EXPECT_EQ(document.dataStore.GetDeviceType("CORE"), 1);
    EXPECT_EQ(document.dataStore.GetDeviceModel("CORE"), "JR4-REV-02");

    // The second run finds the stored CORE, names it in the message and adds nothing, so the count
    // stays at 1.
    EXPECT_TRUE(frame->OnCommand(32803));
    ASSERT_EQ(messages.Texts().size(), 1u);
    EXPECT_EQ(messages.Texts()[0], "JR-4 device CORE already exists in document.  Currently, only one JR-4 is "
                                   "allowed in a configuration");
    EXPECT_EQ(document.dataStore.GetDeviceCount(), 1);
}

TEST_F(CMainFrameFileCommandsTest, AddPanelAsksForANameOnlyOnTheSystemTab)
{
    const std::string savedView = TheAppData().currentView;
    TheAppData().currentView = "KOR-32";
    bool asked = false;
    // Stays armed through the first command, which opens no dialog, and cancels the dialog of the
    // second, so no device is added in either case.
    DialogProbe::WhenModalShown(
        [&asked](DialogProbe& name)
        {
            asked = true;
            name.Click(IDCANCEL);
        });
    frame->OnCommand(32804);
    EXPECT_FALSE(asked) << "outside the system view nothing happens";
    EXPECT_TRUE(messages.Texts().empty());

    TheAppData().currentView = "mainview";
    frame->OnCommand(32804);
    EXPECT_TRUE(asked);
    EXPECT_EQ(document.dataStore.GetDeviceCount(), 0);
    TheAppData().currentView = savedView;
}
