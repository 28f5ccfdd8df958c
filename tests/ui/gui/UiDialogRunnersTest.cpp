/*
 * Runs each dialog through the registered runners as a program would and checks what comes back in
 * its argument record. A test fills a record and passes it to Run, which queues a callback, opens
 * the modal dialog and lets the callback edit fields and click buttons through DialogProbe.
 * Control returns to the test only when the dialog closes, so checks on the dialog sit inside the
 * callback and checks on the record, result code, caption and message texts come after it.
 */
#include "AutoReprogramArgs.h"
#include "BackupSettingsArgs.h"
#include "BroadcastSubnetArgs.h"
#include "CAutoReprogramDlg.h"
#include "CBackupSettingsDlg.h"
#include "CBroadcastCandidates.h"
#include "CBroadcastSubnetDlg.h"
#include "CClrTempEventsDlg.h"
#include "CCommParamDlg.h"
#include "CQtDialogService.h"
#include "CRenameBackupFileDlg.h"
#include "ClrTempEventsArgs.h"
#include "CommParamArgs.h"
#include "DialogProbe.h"
#include "RenameBackupFileArgs.h"
#include "ScriptedMessageBoxResponder.h"
#include "TestTempDir.h"
#include "UiDialogRunners.h"

#include <QLineEdit>
#include <QListWidget>

#include <gtest/gtest.h>

#include <filesystem>

namespace
{

// Shared by all dialog tests. The constructor body runs after the members exist, so the service is
// complete when the runners are installed on it. GoogleTest builds a new fixture for each test, so
// captions and recorded messages don't carry over.
class UiDialogRunnersTest : public ::testing::Test
{
protected:
    UiDialogRunnersTest() { InstallUiDialogRunners(service); }

    // Runs the record's dialog, acting on it once it shows.
    template <class Args>
    int Run(Args& args, std::function<void(DialogProbe&)> act)
    {
        // The callback has to be queued first, because RunDialog does not return while the modal
        // dialog is open.
        DialogProbe::WhenModalShown(
            [this, act](DialogProbe& modal)
            {
                // The caption is copied here because the dialog is reachable only through the
                // probe while the callback runs.
                caption = modal.Dialog().windowTitle().toStdString();
                act(modal);
            });
        return RunDialog(args);
    }

    // The result of Find is dereferenced unchecked, so the id must belong to a QListWidget in the
    // open dialog.
    static QListWidget& List(DialogProbe& modal, int id) { return *modal.Find<QListWidget>(id); }
    static void Tick(DialogProbe& modal, int list, int row, bool checked)
    {
        List(modal, list).item(row)->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
    }
    // Gives one flag per row in list order, so a single comparison covers both the ticks and the
    // number of rows.
    static std::vector<bool> Ticks(DialogProbe& modal, int list)
    {
        std::vector<bool> ticks;
        for (int row = 0; row < List(modal, list).count(); ++row)
            ticks.push_back(List(modal, list).item(row)->checkState() == Qt::Checked);
        return ticks;
    }

    CQtDialogService service;
    ScriptedMessageBoxResponder messages;
    std::string caption;
};

} // namespace

// Walks both ends of the range: 0 and 61 are refused just outside it, and 60 is accepted as the
// inclusive upper limit.
TEST_F(UiDialogRunnersTest, AutoReprogramRefusesIntervalsOutsideOneToSixty)
{
    AutoReprogramArgs args{false, 10};
    const int result = Run(args,
                           [](DialogProbe& modal)
                           {
                               EXPECT_EQ(modal.Text(CAutoReprogramDlg::kInterval), "10");
                               modal.Check(CAutoReprogramDlg::kEnable);
                               // Each refused value must bring up one message and leave the dialog
                               // open, which is why three identical texts are expected at the end.
                               for (const char* refused : {"0", "61", ""})
                               {
                                   modal.Edit(CAutoReprogramDlg::kInterval, refused);
                                   modal.Click(IDOK);
                                   EXPECT_TRUE(modal.Dialog().isVisible()) << refused;
                               }
                               modal.Edit(CAutoReprogramDlg::kInterval, "60");
                               modal.Click(IDOK);
                           });
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(caption, "Diagnostic Automatic Reprogramming");
    EXPECT_TRUE(args.enabled);
    EXPECT_EQ(args.intervalMinutes, 60u);
    EXPECT_EQ(messages.Texts(), std::vector<std::string>(3, "Please enter an integer between 1 and 60."));
}

// The interval typed here, 1, is itself valid, so the stored 5 can survive only because Cancel
// discards the edit.
TEST_F(UiDialogRunnersTest, CancelLeavesEverySettingAsItWas)
{
    AutoReprogramArgs args{true, 5};
    EXPECT_EQ(Run(args,
                  [](DialogProbe& modal)
                  {
                      modal.Edit(CAutoReprogramDlg::kInterval, "1");
                      modal.Click(IDCANCEL);
                  }),
              IDCANCEL);
    EXPECT_EQ(args.intervalMinutes, 5u);
}

TEST_F(UiDialogRunnersTest, BackupSettingsStoreTheChecksTheFlagAndTheBrowsedFolder)
{
    TestTempDir folder;
    // The path lies inside the temporary folder but is not created here, so a directory found
    // there later was made while the dialog ran.
    const std::string missing = (folder.Path() / "Backup").string();
    BackupSettingsArgs args{
        {{{"On Select from Menu", "1"}, {"On Open", "0"}, {"On Program", "0"}, {"On Close", "0"}}}, missing, false};
    // The browser callback overwrites this marker, so the later comparison also fails if Browse
    // never calls it.
    std::string browserStart = "unset";
    const int result =
        Run(args,
            [&](DialogProbe& modal)
            {
                // The cast is unchecked and relies on the BackupSettingsArgs record opening a
                // CBackupSettingsDlg.
                auto& dialog = static_cast<CBackupSettingsDlg&>(modal.Dialog());
                // The replacement must be in place before Browse is clicked. It answers with a
                // fixed folder, and its captured reference stays valid because browserStart
                // outlives Run.
                dialog.SetFolderBrowser(
                    [&](QWidget&, const std::string& start)
                    {
                        browserStart = start;
                        return std::string("/chosen");
                    });
                EXPECT_EQ(Ticks(modal, CBackupSettingsDlg::kEvents), (std::vector<bool>{true, false, false, false}));
                modal.Click(CBackupSettingsDlg::kBrowse);
                // Swapping the ticks of the first and last rows shows that both directions are
                // stored, as "0" and "1", and that rows map to events by index.
                Tick(modal, CBackupSettingsDlg::kEvents, 0, false);
                Tick(modal, CBackupSettingsDlg::kEvents, 3, true);
                modal.Check(CBackupSettingsDlg::kAllowRename);
                modal.Click(IDOK);
            });
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(caption, "Backup Datastore Settings");
    EXPECT_EQ(browserStart, "") << "a missing folder is made and the browser starts without a selection";
    EXPECT_TRUE(std::filesystem::is_directory(missing));
    EXPECT_EQ(args.folder, "/chosen");
    EXPECT_TRUE(args.allowRename);
    EXPECT_EQ(args.events[0].active, "0");
    EXPECT_EQ(args.events[3].active, "1");
}

TEST_F(UiDialogRunnersTest, BroadcastSubnetOffersTheHostsSubnetsAndAllOnes)
{
    BroadcastSubnetArgs args;
    args.candidates = CBroadcastCandidates::Build({"10.0.0.5", "192.168.4.17"});
    args.address = CBroadcastCandidates::Current("", args.candidates);
    const int result = Run(args,
                           [](DialogProbe& modal)
                           {
                               EXPECT_EQ(modal.Text(CBroadcastSubnetDlg::kAddress), "10.0.0.255");
                               QListWidget& list = List(modal, CBroadcastSubnetDlg::kCandidates);
                               // Stops the callback on a wrong count, since item() returns null
                               // for a row that does not exist.
                               ASSERT_EQ(list.count(), 3);
                               EXPECT_EQ(list.item(1)->text(), "192.168.4.255");
                               EXPECT_EQ(list.item(2)->text(), "255.255.255.255");
                               list.setCurrentRow(1);
                               modal.Click(IDOK);
                           });
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(caption, "Subnet Broadcast IP Address");
    EXPECT_EQ(args.address, "192.168.4.255");
}

// Ticking a row clears the other one, yet the ticked row can also be cleared by hand, so the
// record may end with no active event.
TEST_F(UiDialogRunnersTest, ClearTempEventsKeepAtMostOneChecked)
{
    ClrTempEventsArgs args{{{{"On Open", "1"}, {"On Close", "0"}}}};
    const int result = Run(args,
                           [](DialogProbe& modal)
                           {
                               Tick(modal, CClrTempEventsDlg::kEvents, 1, true);
                               EXPECT_EQ(Ticks(modal, CClrTempEventsDlg::kEvents), (std::vector<bool>{false, true}));
                               Tick(modal, CClrTempEventsDlg::kEvents, 0, true);
                               EXPECT_EQ(Ticks(modal, CClrTempEventsDlg::kEvents), (std::vector<bool>{true, false}));
                               Tick(modal, CClrTempEventsDlg::kEvents, 0, false);
                               modal.Click(IDOK);
                           });
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(caption, "Clear Temp Files Settings");
    EXPECT_EQ(args.events[0].active, "0");
    EXPECT_EQ(args.events[1].active, "0");
}

TEST_F(UiDialogRunnersTest, CommParamComputesTheMountPointFromTheAddressAndTheWholeDirectory)
{
    // The directory is 307 characters long, 7 for the prefix and 300 for the repeated letter, so
    // any shortening on the way to the mount point shows up in the comparison.
    const std::string longDirectory = "c:\\qvl\\" + std::string(300, 'd');
    CommParamArgs args{"data", longDirectory, "", "127.0.0.1", {"127.0.0.1", "127.0.0.2", ""}};
    const int result =
        Run(args,
            [&](DialogProbe& modal)
            {
                EXPECT_EQ(modal.Text(CCommParamDlg::kMountPoint), "127.0.0.1:/c/qvl/" + std::string(300, 'd'));
                // Typing an address recomputes the mount point at once, without OK. The first 11
                // characters cover the address, the colon and the first slash.
                modal.Edit(CCommParamDlg::kAddress, "127.0.0.9");
                EXPECT_EQ(modal.Text(CCommParamDlg::kMountPoint).substr(0, 11), "127.0.0.9:/");
                List(modal, CCommParamDlg::kCandidates).setCurrentRow(1);
                EXPECT_EQ(modal.Text(CCommParamDlg::kAddress), "127.0.0.2");
                modal.Click(IDOK);
            });
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(caption, "Device Communications Parameters");
    EXPECT_EQ(args.mountPointIp, "127.0.0.2");
    EXPECT_EQ(args.mountPoint.substr(0, 17), "127.0.0.2:/c/qvl/");
    EXPECT_EQ(args.dataSubdirectory, "data");
}

TEST_F(UiDialogRunnersTest, RenameBackupFolderRefusesBlankTakenAndPathNames)
{
    TestTempDir root;
    // The existing directory makes "Taken" a duplicate within the root folder passed in the
    // record.
    std::filesystem::create_directory(root.Path() / "Taken");
    RenameBackupFileArgs args{"Proposed", root.Path().string()};
    const int result = Run(args,
                           [](DialogProbe& modal)
                           {
                               EXPECT_EQ(modal.Text(CRenameBackupFileDlg::kName), "Proposed");
                               // After the blank and the duplicate come names that would lead out
                               // of the root or name a path: dot entries, both kinds of slash and
                               // a drive prefix.
                               for (const char* refused : {"", "Taken", "..", ".", "a/b", "a\\b", "c:x"})
                               {
                                   modal.Edit(CRenameBackupFileDlg::kName, refused);
                                   modal.Click(IDOK);
                                   EXPECT_TRUE(modal.Dialog().isVisible()) << refused;
                               }
                               modal.Edit(CRenameBackupFileDlg::kName, "Fresh");
                               modal.Click(IDOK);
                           });
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(caption, "Rename Folder");
    EXPECT_EQ(args.name, "Fresh");
    const std::vector<std::string> texts = messages.Texts();
    // One message per refused name. The size is asserted first so that the indexed reads below
    // stay in range.
    ASSERT_EQ(texts.size(), 7u);
    EXPECT_EQ(texts[0], "Backup folder name cannot be blank");
    EXPECT_EQ(texts[1], "Backup folder name is duplicated, Choose a different one.");
}

// Cancel still leaves a usable name: the edit to "Other" is dropped, and the one message tells the
// user that the proposed name applies.
TEST_F(UiDialogRunnersTest, RenameBackupFolderCancelKeepsTheProposedName)
{
    RenameBackupFileArgs args{"Proposed", "/nonexistent"};
    const int result = Run(args,
                           [](DialogProbe& modal)
                           {
                               modal.Edit(CRenameBackupFileDlg::kName, "Other");
                               modal.Click(IDCANCEL);
                           });
    EXPECT_EQ(result, IDCANCEL);
    EXPECT_EQ(args.name, "Proposed");
    EXPECT_EQ(messages.Texts(), std::vector<std::string>{"The backup will be made with this name: Proposed"});
}
