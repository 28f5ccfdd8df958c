/*
 * Drives the three data store dialogs as a user would and checks their texts and the codes they
 * return. Create builds a dialog for reading its controls without running it, while DoModal
 * blocks, so the click or close that ends it is set up beforehand. The last test opens the same
 * dialogs by their numbers through the dialog service, with the prompt passed in as an input.
 */
#include "CConfirmDeviceDelete.h"
#include "CDSObjectDeleteConfirmDlg.h"
#include "CDSOverwriteWarnDlg.h"
#include "CQtDialogService.h"
#include "DataStoreDialogIds.h"
#include "DataStoreDialogsGui.h"
#include "MessageBox.h"
#include "ModalDriver.h"
#include "RecordingMessageTarget.h"

#include <QLabel>
#include <QPushButton>

#include <gtest/gtest.h>

#include <vector>

namespace
{

QString ButtonText(QWidget& dialog, int id)
{
    auto* button = dialog.findChild<QPushButton*>(CDialog::ControlName(id));
    // A missing button gives a text that no dialog uses, so the comparison fails with a message
    // instead of reading through a null pointer.
    return button == nullptr ? QString("<none>") : button->text();
}

QStringList StaticTexts(QWidget& dialog)
{
    QStringList texts;
    // The search takes in all labels below the dialog, so comparing the whole list also shows that
    // there is no further label.
    for (QLabel* label : dialog.findChildren<QLabel*>())
        texts << label->text();
    return texts;
}

// Both deleting answers send this same message; which of the two was chosen is known only from the
// code that DoModal returns.
const RecordedMessage kDeleteNotice{WM_USER + 400, 1, 0, false};

} // namespace

TEST(CDSObjectDeleteConfirmDlg, ShowsItsOwnQuestionOrTheGivenOne)
{
    CDSObjectDeleteConfirmDlg plain;
    plain.Create();
    EXPECT_EQ(plain.windowTitle(), "Data Store Delete?");
    EXPECT_EQ(plain.findChild<QLabel*>("id1364")->text(),
              "Would you like to remove the object from the permanent data store also?");
    EXPECT_EQ(ButtonText(plain, IDOK), "From Data Store Also");
    EXPECT_EQ(ButtonText(plain, 1133), "From Document Only");
    EXPECT_EQ(ButtonText(plain, IDCANCEL), "Cancel Delete");

    CDSObjectDeleteConfirmDlg asked;
    // A prompt set before Create replaces the default question.
    asked.prompt = "Would you like to remove the object: P1 from the permanent data store also?";
    asked.Create();
    EXPECT_EQ(asked.findChild<QLabel*>("id1364")->text(),
              "Would you like to remove the object: P1 from the permanent data store also?");
}

TEST(CDSObjectDeleteConfirmDlg, AnswersAndTheNoticeToTheMainWindow)
{
    struct Case
    {
        const char* action;
        int expected;
        bool notifies;
    };
    const Case cases[] = {
        {"id1", IDOK, true}, {"id1133", 1133, true}, {"id2", IDCANCEL, false}, {"close", IDCANCEL, false}};
    for (const Case& c : cases)
    {
        // A new target for each case starts with no messages, so a notice from one case cannot
        // pass for the next one's.
        RecordingMessageTarget mainWindow;
        CDSObjectDeleteConfirmDlg dialog;
        const QString action = c.action;
        // Closing the window has no button to click, so it goes its own way; it must give the same
        // answer as Cancel and send no notice.
        if (action == "close")
            WhenModalShown([](QWidget* modal) { modal->close(); });
        else
            ClickWhenShown(action);
        EXPECT_EQ(dialog.DoModal(), c.expected) << c.action;
        const auto expected = c.notifies ? std::vector<RecordedMessage>{kDeleteNotice} : std::vector<RecordedMessage>{};
        EXPECT_EQ(mainWindow.Messages(), expected) << c.action;
    }
}

TEST(CDSOverwriteWarnDlg, TextsAndAnswers)
{
    CDSOverwriteWarnDlg shown;
    shown.Create();
    EXPECT_EQ(shown.windowTitle(), "WARNING!  Datastore Overwrite Alert");
    EXPECT_EQ(StaticTexts(shown),
              QStringList{"Warning:  A datastore already exists in the directory you are saving your configuration "
                          "to.  Hit \"Copy All\" to overwrite all existing data with your new configuration data.  "
                          "Hit \"Prompt\" to be asked whether or not to overwrite each individual object."});
    EXPECT_EQ(ButtonText(shown, IDOK), "Copy All");
    EXPECT_EQ(ButtonText(shown, 1140), "Prompt");
    EXPECT_EQ(ButtonText(shown, IDCANCEL), "Cancel");

    // The controls are named "id" and their number, so "id1" is the IDOK button and "id2" the
    // IDCANCEL one.
    for (const auto& [button, expected] : {std::pair{"id1", IDOK}, {"id1140", 1140}, {"id2", IDCANCEL}})
    {
        CDSOverwriteWarnDlg dialog;
        ClickWhenShown(button);
        EXPECT_EQ(dialog.DoModal(), expected) << button;
    }
}

TEST(CConfirmDeviceDelete, TextsAndAnswers)
{
    CConfirmDeviceDelete shown;
    shown.Create();
    EXPECT_EQ(shown.windowTitle(), "Confirm Delete From Datastore");
    EXPECT_EQ(ButtonText(shown, IDOK), "Confirm Delete");
    EXPECT_EQ(ButtonText(shown, IDCANCEL), "Cancel Delete");

    for (const auto& [button, expected] : {std::pair{"id1", IDOK}, {"id2", IDCANCEL}})
    {
        CConfirmDeviceDelete dialog;
        ClickWhenShown(button);
        EXPECT_EQ(dialog.DoModal(), expected) << button;
    }
}

TEST(DataStoreDialogs, ReachedThroughTheDialogService)
{
    CQtDialogService service;
    // The dialogs must be registered before RunDialog is called, since it is given only a dialog's
    // number and its inputs.
    RegisterDataStoreDialogs(service);
    QString shownPrompt;
    WhenModalShown(
        [&shownPrompt](QWidget* modal)
        {
            // The label is read before the click, because the click ends the dialog.
            shownPrompt = modal->findChild<QLabel*>("id1364")->text();
            modal->findChild<QPushButton*>("id1133")->click();
        });
    const DialogResult deleteAnswer =
        RunDialog(DialogRequest{IDD_DS_OBJECT_DELETE_CONFIRM, {{kDeletePromptInput, "Remove P\xE9?"}}});
    EXPECT_EQ(deleteAnswer.code, 1133);
    EXPECT_EQ(shownPrompt, QString::fromUtf8("Remove P\xC3\xA9?"));

    ClickWhenShown("id1140");
    EXPECT_EQ(RunDialog(DialogRequest{IDD_DS_OVERWRITE_WARN, {}}).code, 1140);
    ClickWhenShown("id1");
    EXPECT_EQ(RunDialog(DialogRequest{IDD_CONFIRM_DEVICE_DELETE, {}}).code, IDOK);
}
