/*
 * Checks the overwrite warning's texts on a dialog that is created but not run, then its three
 * answers on dialogs that are run modally.
 */
#include "CDSOverwriteWarnDlg.h"
#include "DialogProbe.h"
#include "MessageBox.h"

#include <QLabel>

#include <gtest/gtest.h>

TEST(CDSOverwriteWarnDlg, TextsAndAnswers)
{
    CDSOverwriteWarnDlg shown;
    shown.Create();
    DialogProbe probe(shown);
    EXPECT_EQ(shown.windowTitle(), "WARNING!  Datastore Overwrite Alert");
    // Comparing the full list also proves that the dialog has exactly one label.
    QStringList statics;
    for (QLabel* label : shown.findChildren<QLabel*>())
        statics << label->text();
    EXPECT_EQ(statics,
              QStringList{"Warning:  A datastore already exists in the directory you are saving your configuration "
                          "to.  Hit \"Copy All\" to overwrite all existing data with your new configuration data.  "
                          "Hit \"Prompt\" to be asked whether or not to overwrite each individual object."});
    EXPECT_EQ(probe.Text(IDOK), "Copy All");
    EXPECT_EQ(probe.Text(CDSOverwriteWarnDlg::kPrompt), "Prompt");
    EXPECT_EQ(probe.Text(IDCANCEL), "Cancel");

    // The first entry spells out std::pair so that the bare braces after it have a type to convert
    // to. The literal 1140 pins the answer's number independently of kPrompt.
    for (const auto& [button, expected] :
         {std::pair{IDOK, IDOK}, {CDSOverwriteWarnDlg::kPrompt, 1140}, {IDCANCEL, IDCANCEL}})
    {
        CDSOverwriteWarnDlg dialog;
        DialogProbe::ClickWhenShown(button);
        EXPECT_EQ(dialog.DoModal(), expected) << button;
    }
}
