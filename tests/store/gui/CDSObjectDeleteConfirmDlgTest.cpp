/*
 * Covers the delete question for stored objects, first by its texts and answers, then through the
 * typed RunDialog route that the store runners serve. Answers are scheduled on a DialogProbe
 * before the blocking call, and a RecordingMessageTarget collects what the dialog posts to the
 * main window. The last test pins that one service accepts the runners once.
 */
#include "CDSObjectDeleteConfirmDlg.h"
#include "CQtDialogService.h"
#include "DSOverwriteWarnArgs.h"
#include "DialogProbe.h"
#include "MessageBox.h"
#include "RecordingMessageTarget.h"
#include "StoreDialogRunners.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{

// Expected after either deleting answer. Whole vectors are compared, so a second copy of the
// notice fails as surely as a missing one.
const RecordedMessage kDeleteNotice{WM_USER + 400, CDSObjectDeleteConfirmDlg::kRoutingKey, 0, false};

} // namespace

TEST(CDSObjectDeleteConfirmDlg, ShowsItsOwnQuestionOrTheGivenOne)
{
    CDSObjectDeleteConfirmDlg plain;
    plain.Create();
    DialogProbe shown(plain);
    EXPECT_EQ(plain.windowTitle(), "Data Store Delete?");
    EXPECT_EQ(shown.Text(CDSObjectDeleteConfirmDlg::kPrompt),
              "Would you like to remove the object from the permanent data store also?");
    EXPECT_EQ(shown.Text(IDOK), "From Data Store Also");
    EXPECT_EQ(shown.Text(CDSObjectDeleteConfirmDlg::kFromDocumentOnly), "From Document Only");
    EXPECT_EQ(shown.Text(IDCANCEL), "Cancel Delete");

    CDSObjectDeleteConfirmDlg asked;
    asked.prompt = "Would you like to remove the object: P1 from the permanent data store also?";
    asked.Create();
    EXPECT_EQ(DialogProbe(asked).Text(CDSObjectDeleteConfirmDlg::kPrompt),
              "Would you like to remove the object: P1 from the permanent data store also?");
}

TEST(CDSObjectDeleteConfirmDlg, AnswersAndTheNoticeToTheMainWindow)
{
    // Marks the case that closes the window instead of pressing a button; it must differ from the
    // button ids in the table.
    constexpr int kClose = 0;
    struct Case
    {
        int button;
        int expected;
        bool notifies;
    };
    // The literal 1133 pins the number callers receive, so renumbering kFromDocumentOnly fails
    // here.
    const Case cases[] = {{IDOK, IDOK, true},
                          {CDSObjectDeleteConfirmDlg::kFromDocumentOnly, 1133, true},
                          {IDCANCEL, IDCANCEL, false},
                          {kClose, IDCANCEL, false}};
    for (const Case& c : cases)
    {
        // A fresh recorder for each case keeps an earlier notice out of the next comparison.
        RecordingMessageTarget mainWindow;
        CDSObjectDeleteConfirmDlg dialog;
        if (c.button == kClose)
            DialogProbe::WhenModalShown([](DialogProbe& modal) { modal.Dialog().close(); });
        else
            DialogProbe::ClickWhenShown(c.button);
        EXPECT_EQ(dialog.DoModal(), c.expected) << c.button;
        const auto expected = c.notifies ? std::vector<RecordedMessage>{kDeleteNotice} : std::vector<RecordedMessage>{};
        EXPECT_EQ(mainWindow.Messages(), expected) << c.button;
    }
}

TEST(StoreDialogRunners, AnswerTypedCallsWithTheRealDialogs)
{
    CQtDialogService service;
    InstallStoreDialogRunners(service);
    std::string shownPrompt;
    DialogProbe::WhenModalShown(
        [&shownPrompt](DialogProbe& modal)
        {
            shownPrompt = modal.Text(CDSObjectDeleteConfirmDlg::kPrompt);
            modal.Click(CDSObjectDeleteConfirmDlg::kFromDocumentOnly);
        });
    // The single byte E9 is not valid UTF-8 on its own, so this shows that the prompt reaches the
    // widget and comes back byte for byte.
    DSObjectDeleteConfirmArgs question{"Remove P\xE9?"};
    EXPECT_EQ(RunDialog(question), 1133);
    EXPECT_EQ(shownPrompt, "Remove P\xE9?");

    DialogProbe::ClickWhenShown(DSOverwriteWarnArgs::kPrompt);
    DSOverwriteWarnArgs overwrite;
    EXPECT_EQ(RunDialog(overwrite), 1140);
}

TEST(StoreDialogRunners, ASecondRunnerForARecordIsRefused)
{
    CQtDialogService service;
    InstallStoreDialogRunners(service);
    EXPECT_THROW(InstallStoreDialogRunners(service), std::logic_error);
}
