/*
 * Drives the name dialog and the pass code dialog through a probe, without a user. Each test sets
 * the dialog's fields before Create, which loads them into the controls, then edits the controls
 * and clicks OK. It then checks that accepted input reaches the fields, while refused input leaves
 * them as they were.
 */
#include "CNameChangeDlg.h"
#include "CPasscodeChangeDlg.h"
#include "DialogProbe.h"
#include "ScriptedMessageBoxResponder.h"

#include <QLineEdit>

#include <gtest/gtest.h>

TEST(CNameChangeDlgTest, NameOfAnotherDeviceIsRefusedAndTheDialogStays)
{
    // Stands in for the user at the message box that a refusal raises, and keeps its text for the
    // check below.
    ScriptedMessageBoxResponder messages;
    CNameChangeDlg dialog({"CTRL", "DYM 2"});
    dialog.name = "DYM 1";
    dialog.Create();
    DialogProbe probe(dialog);
    EXPECT_EQ(probe.Text(CNameChangeDlg::kName), "DYM 1");
    probe.Edit(CNameChangeDlg::kName, "DYM 2");
    probe.Click(IDOK);
    EXPECT_EQ(messages.Texts(), std::vector<std::string>{"Device name DYM 2 is already in use."});
    // The refused name stays in the control only; the field still holds the old one. The second
    // click, with a name not in the list, closes the same dialog.
    EXPECT_EQ(dialog.name, "DYM 1");
    probe.Edit(CNameChangeDlg::kName, "DYM_3");
    probe.Click(IDOK);
    EXPECT_EQ(dialog.result(), IDOK);
    EXPECT_EQ(dialog.name, "DYM_3");
}

TEST(CNameChangeDlgTest, NameIsLimitedToNineteenCharacters)
{
    CNameChangeDlg dialog({});
    dialog.Create();
    DialogProbe probe(dialog);
    EXPECT_EQ(probe.Find<QLineEdit>(CNameChangeDlg::kName)->maxLength(), 19);
}

TEST(CPasscodeChangeDlgTest, OpensWithTheCodeAndFlagAndTakesBackWhatWasSet)
{
    CPasscodeChangeDlg dialog;
    dialog.code = "000";
    dialog.enabled = 0;
    dialog.Create();
    DialogProbe probe(dialog);
    EXPECT_EQ(probe.Text(CPasscodeChangeDlg::kCode), "000");
    EXPECT_FALSE(probe.IsChecked(CPasscodeChangeDlg::kEnable));
    probe.Edit(CPasscodeChangeDlg::kCode, "4711");
    probe.Check(CPasscodeChangeDlg::kEnable);
    probe.Click(IDOK);
    EXPECT_EQ(dialog.result(), IDOK);
    EXPECT_EQ(dialog.code, "4711");
    EXPECT_EQ(dialog.enabled, 1);
}

TEST(CPasscodeChangeDlgTest, EmptyCodeIsRefusedAndNothingIsTaken)
{
    ScriptedMessageBoxResponder messages;
    CPasscodeChangeDlg dialog;
    dialog.code = "123";
    dialog.enabled = 1;
    dialog.Create();
    DialogProbe probe(dialog);
    probe.Edit(CPasscodeChangeDlg::kCode, "");
    // The flag is cleared as well, to show that a refused code holds back the whole input: enabled
    // is still 1 afterwards.
    probe.Check(CPasscodeChangeDlg::kEnable, false);
    probe.Click(IDOK);
    EXPECT_EQ(messages.Texts(), std::vector<std::string>{"The pass code may contain digits only."});
    EXPECT_EQ(dialog.code, "123");
    EXPECT_EQ(dialog.enabled, 1);
}

// The code begins its line of the panel text: a "#" or "[" typed there
// would make the line a comment or a header, so such keys are not taken.
TEST(CPasscodeChangeDlgTest, OnlyDigitsAreTakenFromTheKeys)
{
    CPasscodeChangeDlg dialog;
    dialog.code = "000";
    dialog.Create();
    DialogProbe probe(dialog);
    QLineEdit* edit = probe.Find<QLineEdit>(CPasscodeChangeDlg::kCode);
    // Removes the "000" loaded by Create, so that the final text comes from the inserted keys
    // alone.
    edit->clear();
    // One character at a time, as keys arrive, so each is taken or refused by itself; of "#1[2, 3"
    // the digits 1, 2 and 3 remain.
    for (const QChar key : QStringLiteral("#1[2, 3"))
        edit->insert(QString(key));
    EXPECT_EQ(edit->text(), "123");
    probe.Click(IDOK);
    EXPECT_EQ(dialog.code, "123");
}
