/*
 * Checks what a document does around its devices and its own life cycle: deleting devices, editing
 * labels, finding duplicate node ids, dropping crosspoint lists on a save, showing its path in the
 * status bar and offering to end a leftover notes editor. Answers to dialogs and message boxes are
 * queued before the call that raises them, and the recorded texts and calls are compared
 * afterwards. The outside world is replaced by a recording shell, a test name service and a real
 * process started under the editor's name.
 */
#include "CActiveDeviceList.h"
#include "CProcessEnumerator.h"
#include "ConditionWait.h"
#include "MgrNms.h"
#include "NameServiceList.h"
#include "CVarcApp.h"
#include "CXPointListEditor.h"
#include "DocumentFixture.h"
#include "DSObjectDeleteConfirmArgs.h"
#include "EditLabelArgs.h"
#include "IAppShell.h"
#include "MessageBox.h"

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <atomic>
#include <chrono>
#include <thread>

// POSIX leaves the declaration of environ to the program; posix_spawn below passes it on to the
// child.
extern char** environ;

namespace
{
// The application's windowed side, recording the status-bar texts.
class RecordingShell : public IAppShell
{
public:
    bool HandOverToRunningInstance() override { return false; }
    bool ProcessCommandLine() override { return true; }
    void ShowMainWindow() override {}
    // Pane and text are joined into one string, so text "x" in pane 0 is recorded as "0:x".
    void SetStatusPaneText(int pane, const std::string& text) override
    {
        texts.push_back(std::to_string(pane) + ":" + text);
    }

    std::vector<std::string> texts;
};

class CVarcDocHousekeepingTest : public DocumentFixture
{
protected:
    // Stores a marker that no recreated profile equals, so a rewrite can be told from an untouched
    // one. A failing ASSERT in here leaves only this helper, not the calling test.
    void ChangeHardwareProfile() { ASSERT_EQ(document->dataStore.WriteDeviceData("JR4HWProfile", "changed"), 1); }

    // As a member of the derived class it is built after the DocumentFixture part and destroyed
    // before it.
    CVarcApp app;
};

TEST_F(CVarcDocHousekeepingTest, DeletingTheControllerRecreatesTheHardwareProfile)
{
    struct Case
    {
        const char* model;
        bool profileRecreated;
    } cases[] = {{"JR4-REV-02", true}, {"JR4-TOV3", true}, {"PRE-DEFINED", true}, {"KOR-32", false}};
    for (const Case& test : cases)
    {
        // Each round can reuse the name DEV because the round before has deleted it.
        ASSERT_EQ(document->dataStore.AddDevice("DEV", test.model), 1);
        ChangeHardwareProfile();
        dialogs.Answer<DSObjectDeleteConfirmArgs>(IDOK);

        document->DeleteDevice("DEV");

        EXPECT_EQ(document->dataStore.FindDevice("DEV"), -1) << test.model;
        const bool recreated = Data("JR4HWProfile").find("[ROUTER_CHASSIS_TABLE]") != std::string::npos;
        EXPECT_EQ(recreated, test.profileRecreated) << test.model;
    }
}

TEST_F(CVarcDocHousekeepingTest, ADeviceWithAnOpenTabIsNotDeleted)
{
    ASSERT_EQ(document->dataStore.AddDevice("CTRL", "JR4-REV-02"), 1);
    ChangeHardwareProfile();
    app.tabList.AddTab("System");
    app.tabList.AddTab("CTRL");

    document->DeleteDevice("CTRL");

    EXPECT_EQ(messages.Texts(), (std::vector<std::string>{"Cannot delete \"CTRL\" while it is being edited."}));
    // No dialog call means the open tab is checked before the user is asked to confirm.
    EXPECT_EQ(dialogs.CallCount(), 0u);
    EXPECT_GE(document->dataStore.FindDevice("CTRL"), 0);
    EXPECT_EQ(Data("JR4HWProfile"), "changed");
}

TEST_F(CVarcDocHousekeepingTest, ACancelledDeleteKeepsTheControllerAndItsHardwareProfile)
{
    ASSERT_EQ(document->dataStore.AddDevice("CTRL", "JR4-REV-02"), 1);
    ChangeHardwareProfile();
    dialogs.Answer<DSObjectDeleteConfirmArgs>(IDCANCEL);

    // The model is one whose deletion recreates the profile, so the unchanged marker below shows
    // that a cancel stops that step too.
    EXPECT_FALSE(document->DeleteDevice("CTRL"));

    EXPECT_GE(document->dataStore.FindDevice("CTRL"), 0);
    EXPECT_EQ(Data("JR4HWProfile"), "changed");
}

// The labels are the printout's, never the installation's: no answer
// marks the document changed.
TEST_F(CVarcDocHousekeepingTest, EditDeviceLabelsTable)
{
    struct Case
    {
        int answer;
        bool result;
        bool message;
    } cases[] = {{IDOK, true, false}, {IDCANCEL, false, false}, {-1, false, true}};
    // OK gives true, Cancel gives false silently, and -1 stands for a dialog that could not open:
    // false with a message.
    for (const Case& test : cases)
    {
        document->SetModifiedFlag(false);
        ScriptedMessageBoxResponder boxes;
        dialogs.Answer<EditLabelArgs>(test.answer);
        EXPECT_EQ(document->EditDeviceLabels(), test.result) << test.answer;
        EXPECT_FALSE(document->IsModified()) << test.answer;
        const std::vector<std::string> expected =
            test.message ? std::vector<std::string>{"There was a problem opening the edit device labels dialog"}
                         : std::vector<std::string>{};
        EXPECT_EQ(boxes.Texts(), expected) << test.answer;
    }
}

TEST_F(CVarcDocHousekeepingTest, NodeIdDuplicatesAmongTheNameServiceDevices)
{
    NameServiceList service;
    app.nmsThread = &service.names;
    // -5 is a marker no device uses: the id is written only when a duplicate is found, so A yields
    // 12 while B leaves -5 in place. The lowercase "a" shows that names are matched by case.
    int nodeId = -5;
    EXPECT_EQ(document->IsNodeIdDuplicated("A", nodeId), 0) << "link down";
    service.Connect();
    service.Send({{"A", 12}, {"B", 7}, {"C", 12}, {"D", 9}});
    struct Case
    {
        const char* name;
        int result;
        int nodeId;
    } cases[] = {{"A", 1, 12}, {"C", 1, 12}, {"B", 0, -5}, {"D", 0, -5}, {"a", 0, -5}, {"NONE", 0, -5}};
    for (const Case& test : cases)
    {
        nodeId = -5;
        EXPECT_EQ(document->IsNodeIdDuplicated(test.name, nodeId), test.result) << test.name;
        EXPECT_EQ(nodeId, test.nodeId) << test.name;
    }
    // The pointer leads to a local object that app outlives, so it is cleared before the test
    // ends; this also sets up the last case.
    app.nmsThread = nullptr;
    EXPECT_EQ(document->IsNodeIdDuplicated("A", nodeId), 0) << "no name service";
}

TEST_F(CVarcDocHousekeepingTest, CrosspointListsDeletedBeforeASaveAreGoneFromTheStore)
{
    const std::string path = SavedInstallation();
    document->GetCrosspointLists()->StoreList(CXPointList::kSources, {{"CAM1", 12}, {"VTR", 3}});
    ASSERT_TRUE(document->OnSaveDocument(path));
    ASSERT_TRUE(document->OnOpenDocument(path));
    // Finding the list after a reopen proves that it reached the store; otherwise its absence at
    // the end would prove nothing.
    ASSERT_NE(document->GetCrosspointLists()->FindList(CXPointList::kSources), nullptr);

    // Reset() empties only the lists in memory, so the next save has to remove the stored ones, or
    // the reopen would bring them back.
    document->GetCrosspointLists()->Reset();
    ASSERT_TRUE(document->OnSaveDocument(path));
    ASSERT_TRUE(document->OnOpenDocument(path));
    EXPECT_EQ(document->GetCrosspointLists()->HeaderCount(), 0);
    EXPECT_EQ(document->GetCrosspointLists()->FindList(CXPointList::kSources), nullptr);
}

TEST_F(CVarcDocHousekeepingTest, OpenAndSaveShowTheDocumentPathInTheStatusBar)
{
    RecordingShell shell;
    // The call is expected to fail, yet it is needed: it hands the shell to the app, which goes on
    // sending it status texts.
    ASSERT_FALSE(app.InitInstance(shell)) << "no definition files in the test's program folder";
    shell.texts.clear();
    const std::string path = SavedInstallation();
    ASSERT_TRUE(document->OnOpenDocument(path));
    // The record was cleared before SavedInstallation(), so the three entries cover its work and
    // the open together.
    EXPECT_EQ(shell.texts, (std::vector<std::string>{"0:" + path, "0:" + path, "0:" + path}));
}
constexpr const char* kNotesEditor = "VarcED";
constexpr const char* kEndNotesEditorQuestion =
    "The VarcEd application is still open from a previous datastore "
    "session.\nClose Application?\n\nCAUTION: if YES, work will not be saved.";

// A program named like the notes editor, running until it is ended.
class NotesEditorStandIn
{
public:
    explicit NotesEditorStandIn(const std::filesystem::path& folder)
    {
        const std::filesystem::path program = folder / kNotesEditor;
        // Processes are looked up by program name, so a copy of sleep under the editor's name
        // passes for the editor.
        std::filesystem::copy_file("/bin/sleep", program);
        char* const argv[] = {const_cast<char*>(kNotesEditor), const_cast<char*>("60"), nullptr};
        EXPECT_EQ(posix_spawn(&pid_, program.c_str(), nullptr, nullptr, argv, environ), 0);
        // posix_spawn can return before the child shows up under its new name, so the constructor
        // waits for that.
        EXPECT_TRUE(PumpUntilRunning());
    }
    ~NotesEditorStandIn()
    {
        kill(pid_, SIGKILL);
        waitpid(pid_, nullptr, 0);
    }

    // Blocks until the process ends and is true only for an end by SIGTERM; sleep running out
    // after 60 seconds gives false. The call reaps the child, so it can succeed only once.
    bool Ended()
    {
        int status = 0;
        return waitpid(pid_, &status, 0) == pid_ && WIFSIGNALED(status) && WTERMSIG(status) == SIGTERM;
    }

private:
    bool PumpUntilRunning() const
    {
        // 500 tries 2 ms apart wait at least one second before giving up.
        for (int tries = 0; tries < 500; ++tries)
        {
            if (CProcessEnumerator::IsRunning(kNotesEditor))
                return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return false;
    }

    pid_t pid_ = -1;
};

TEST_F(CVarcDocHousekeepingTest, ANewDocumentOffersToEndARunningNotesEditor)
{
    NotesEditorStandIn editor(dir.Path());
    messages.Push(IDNO);
    NewDocument();
    ASSERT_EQ(messages.Texts(), (std::vector<std::string>{kEndNotesEditorQuestion}));
    EXPECT_EQ(messages.Calls()[0].type, MB_YESNO | MB_ICONQUESTION);
    EXPECT_TRUE(CProcessEnumerator::IsRunning(kNotesEditor)) << "No leaves it running";

    // The editor survived the No, so the next new document asks again and this time gets a Yes.
    messages.Push(IDYES);
    NewDocument();
    EXPECT_TRUE(editor.Ended());
}

TEST_F(CVarcDocHousekeepingTest, WithoutANotesEditorANewDocumentAsksNothing)
{
    NewDocument();
    EXPECT_TRUE(messages.Texts().empty());
}
} // namespace
