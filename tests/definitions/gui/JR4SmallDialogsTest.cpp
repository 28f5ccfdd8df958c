/*
 * Covers the JR-4 name, SNMP and syslog server dialogs. Each test queues its user actions with
 * WhenModalShown, runs the dialog and then looks at the result. The SNMP tests also read the saved
 * device back with Stored, because the Save button writes to the store while the dialog is still
 * open.
 */
#include "CJR4NameDlg.h"
#include "CQtDialogService.h"
#include "CSNMPConfigDlg.h"
#include "CSysLogServrNameDlg.h"
#include "DefinitionDialogRunners.h"
#include "DialogProbe.h"
#include "JR4NameArgs.h"
#include "JR4SessionFixture.h"
#include "ScriptedMessageBoxResponder.h"

#include <QLineEdit>

using JR4SmallDialogs = JR4SessionFixture;

TEST(CJR4NameDlg, RefusesBlankNamesAndKeepsTheBlanksTyped)
{
    CQtDialogService service;
    InstallDefinitionDialogRunners(service);
    ScriptedMessageBoxResponder boxes;
    JR4NameArgs args;
    DialogProbe::WhenModalShown(
        [](DialogProbe& modal)
        {
            EXPECT_EQ(modal.Dialog().windowTitle(), "JR-4 Device Name");
            EXPECT_EQ(modal.Find<QLineEdit>(CJR4NameDlg::kName)->maxLength(), 20);
            // The refused OK leaves the dialog open, so the second name can be typed in the same
            // run. Blanks around a name are kept: they are neither trimmed nor refused.
            modal.Edit(CJR4NameDlg::kName, "   ");
            modal.Click(IDOK);
            modal.Edit(CJR4NameDlg::kName, "  MCR JR4  ");
            modal.Click(IDOK);
        });
    EXPECT_EQ(RunDialog(args), IDOK);
    EXPECT_EQ(boxes.Texts(), std::vector<std::string>{"JR-4 Name cannot be blank"});
    EXPECT_EQ(args.name, "  MCR JR4  ");
}

TEST_F(JR4SmallDialogs, SnmpTrapSinksAndSaveUnderTheDialogsDevice)
{
    model.Snmp().readCommunity = "public";
    model.Snmp().trapSinks = {"10.0.0.1", "10.0.0.2", "10.0.0.3", "10.0.0.4", "10.0.0.5"};
    store.Put("JR4B", "", "jr4");
    CSNMPConfigDlg dialog(model, "JR4B");
    DialogProbe::WhenModalShown(
        [](DialogProbe& modal)
        {
            EXPECT_EQ(modal.Dialog().windowTitle(), "SNMP Dialog");
            EXPECT_EQ(modal.Text(CSNMPConfigDlg::kReadCommunity), "public");
            EXPECT_EQ(modal.Text(CSNMPConfigDlg::kTrapSinks[4]), "10.0.0.5");
            // Clearing the third address leaves a gap; the fourth and fifth keep their places.
            modal.Edit(CSNMPConfigDlg::kTrapSinks[2], "");
            modal.Edit(CSNMPConfigDlg::kLocation, "Rack 4");
            modal.Click(CSNMPConfigDlg::kSave);
            // Save has already applied the edits, so Cancel closes the dialog without taking them
            // back.
            modal.Click(IDCANCEL);
        });
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    EXPECT_EQ(model.Snmp().trapSinks, (std::array<std::string, 5>{"10.0.0.1", "10.0.0.2", "", "10.0.0.4", "10.0.0.5"}));
    EXPECT_EQ(Stored("JR4B").Snmp().location, "Rack 4");
    // The edits belong to the device the dialog was opened for, so JR4 must stay untouched.
    EXPECT_EQ(Stored("JR4").Snmp().location, "");
}

TEST_F(JR4SmallDialogs, SnmpSaveWithoutADeviceUsesTheFirstController)
{
    // With an empty device name, Save goes to JR4.
    CSNMPConfigDlg dialog(model, "");
    DialogProbe::WhenModalShown(
        [](DialogProbe& modal)
        {
            modal.Edit(CSNMPConfigDlg::kContact, "NOC");
            modal.Click(CSNMPConfigDlg::kSave);
            modal.Click(IDOK);
        });
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(Stored("JR4").Snmp().contact, "NOC");
}

TEST_F(JR4SmallDialogs, SyslogNameIsTakenAsTypedAndMayBeEmpty)
{
    model.SyslogServerName() = "logs";
    // Neither the blanks around the first name nor the empty second one is corrected or refused.
    // The second pass starts from the name stored by the first.
    for (const char* typed : {" syslog-1 ", ""})
    {
        CSysLogServrNameDlg dialog(model);
        DialogProbe::WhenModalShown(
            [typed](DialogProbe& modal)
            {
                EXPECT_EQ(modal.Dialog().windowTitle(), "System log Server ");
                modal.Edit(CSysLogServrNameDlg::kName, typed);
                modal.Click(IDOK);
            });
        EXPECT_EQ(dialog.DoModal(), IDOK);
        EXPECT_EQ(model.SyslogServerName(), typed);
    }
}
