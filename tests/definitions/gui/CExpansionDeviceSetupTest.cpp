/*
 * Tests the dialog that keeps the list of expansion devices, and the smaller one that edits a
 * single device. The list is a fixed set of entries in ExpansionDevicesArgs, where an empty name
 * marks a free place. Add opens the edit dialog from within the setup dialog, so its handler has
 * to be registered before the click. One test goes through the installed runner, to see what
 * reaches the caller after Cancel and after OK.
 */
#include "CExpansionDeviceEdit.h"
#include "CExpansionDeviceSetup.h"
#include "CQtDialogService.h"
#include "DefinitionDialogRunners.h"
#include "DialogProbe.h"
#include "ExpansionDevicesArgs.h"
#include "MessageBox.h"
#include "ScriptedMessageBoxResponder.h"

#include <QTreeWidget>

#include <gtest/gtest.h>

namespace
{

// Fills the first three entries; the rest keep their defaults and count as free.
ExpansionDevicesArgs ThreeExpanders()
{
    ExpansionDevicesArgs args;
    args.entries[0] = {5001, "127.0.0.1", "EXP A"};
    args.entries[1] = {5002, "127.0.0.2", "EXP B"};
    args.entries[2] = {5003, "127.0.0.3", "EXP C"};
    return args;
}

void AddWhenShown(const std::string& name)
{
    // The name is captured by value because the handler runs after this function has returned. It
    // serves the next modal dialog shown, and expects that dialog to offer port 5001.
    DialogProbe::WhenModalShown(
        [name](DialogProbe& modal)
        {
            EXPECT_EQ(modal.Dialog().windowTitle(), "Expansion Devices Edit");
            EXPECT_EQ(modal.Text(CExpansionDeviceEdit::kPort), "5001");
            modal.Edit(CExpansionDeviceEdit::kName, name);
            modal.Edit(CExpansionDeviceEdit::kAddress, "127.0.0.9");
            modal.Click(IDOK);
        });
}

} // namespace

TEST(CExpansionDeviceSetup, ShowsEntriesByNameWithTheirAddressAndPort)
{
    ExpansionDevicesArgs args = ThreeExpanders();
    // The tree is ordered by name and not by entry: renamed to ZULU, entry 0 moves to the last
    // place and EXP B comes first.
    args.entries[0].name = "ZULU";
    CExpansionDeviceSetup dialog(args);
    dialog.Create();
    auto* tree = DialogProbe(dialog).Find<QTreeWidget>(CExpansionDeviceSetup::kTree);
    ASSERT_EQ(tree->topLevelItemCount(), 3);
    EXPECT_EQ(tree->topLevelItem(0)->text(0), "EXP B");
    EXPECT_EQ(tree->topLevelItem(2)->text(0), "ZULU");
    EXPECT_EQ(tree->topLevelItem(0)->child(0)->text(0), "ip = 127.0.0.2");
    EXPECT_EQ(tree->topLevelItem(0)->child(1)->text(0), "config port = 5002");
}

TEST(CExpansionDeviceSetup, ANinthNameDoesNotFit)
{
    ExpansionDevicesArgs args;
    // Fills the eight entries with EXP 0 to EXP 7. EXP 9 matches none of them, so it needs a place
    // of its own and finds none.
    for (int entry = 0; entry < 8; ++entry)
        args.entries[static_cast<size_t>(entry)] = {5001, "127.0.0.1", "EXP " + std::to_string(entry)};
    CExpansionDeviceSetup dialog(args);
    dialog.Create();
    ScriptedMessageBoxResponder boxes;
    AddWhenShown("EXP 9");
    DialogProbe(dialog).Click(CExpansionDeviceSetup::kAdd);
    EXPECT_EQ(boxes.Texts(), std::vector<std::string>{"Pre-defined list full, name not added."});
}

TEST(CExpansionDeviceSetup, AddOverwritesAnExistingNameOnYes)
{
    ExpansionDevicesArgs args = ThreeExpanders();
    CExpansionDeviceSetup dialog(args);
    dialog.Create();
    ScriptedMessageBoxResponder boxes{IDYES};
    // The blanks around the name are ignored when it is compared, so this matches EXP B in entry
    // 1.
    AddWhenShown("  EXP B ");
    DialogProbe(dialog).Click(CExpansionDeviceSetup::kAdd);
    EXPECT_EQ(boxes.Texts(), std::vector<std::string>{"Name already exists, Do you want to overwrite it?."});
    // Entry 1 is overwritten and entry 3 stays free. The change reaches args without an OK on the
    // setup dialog, whereas RunDialog leaves the caller's entries alone on Cancel.
    EXPECT_EQ(args.entries[1].ipAddress, "127.0.0.9");
    EXPECT_TRUE(args.entries[3].name.empty());
}

TEST(CExpansionDeviceSetup, DeleteThenSaveThroughTheRunner)
{
    CQtDialogService service;
    InstallDefinitionDialogRunners(service);
    ScriptedMessageBoxResponder boxes{IDYES};
    // The same deletion is ended once with Cancel and once with OK, each time on fresh entries.
    for (const int button : {IDCANCEL, IDOK})
    {
        ExpansionDevicesArgs args = ThreeExpanders();
        DialogProbe::WhenModalShown(
            [button](DialogProbe& modal)
            {
                auto* tree = modal.Find<QTreeWidget>(CExpansionDeviceSetup::kTree);
                // The current item is the address line below EXP B, not the device itself; Delete
                // still acts on the device it belongs to.
                tree->setCurrentItem(tree->topLevelItem(1)->child(0));
                modal.Click(CExpansionDeviceSetup::kDelete);
                modal.Click(button);
            });
        EXPECT_EQ(RunDialog(args), button);
        // Only OK empties entry 1. Entry 2 keeps its place, so a deletion leaves a gap and moves
        // nothing up.
        EXPECT_EQ(args.entries[1].name.empty(), button == IDOK);
        EXPECT_EQ(args.entries[2].name, "EXP C");
    }
    EXPECT_EQ(boxes.Texts().front(), "Do you want to delete: EXP B from the Pre-Defined list?");
}

TEST(CExpansionDeviceEdit, RefusesTooLongNamesAndPortsOutOfRange)
{
    ScriptedMessageBoxResponder boxes;
    CExpansionDeviceEdit edit;
    DialogProbe::WhenModalShown(
        [](DialogProbe& modal)
        {
            // Each refused OK leaves the dialog open for the next try. 21 characters fail and 20
            // pass; port 1999 fails and 2000 passes.
            modal.Edit(CExpansionDeviceEdit::kName, std::string(21, 'N'));
            modal.Click(IDOK);
            modal.Edit(CExpansionDeviceEdit::kName, std::string(20, 'N'));
            modal.Edit(CExpansionDeviceEdit::kPort, "1999");
            modal.Click(IDOK);
            modal.Edit(CExpansionDeviceEdit::kPort, "2000");
            modal.Edit(CExpansionDeviceEdit::kAddress, "");
            modal.Click(IDOK);
        });
    EXPECT_EQ(edit.DoModal(), IDOK);
    EXPECT_EQ(boxes.Texts(),
              (std::vector<std::string>{"Name cannot be longer than 20.", "Port out of range (2000 to 50000)"}));
    EXPECT_EQ(edit.name, std::string(20, 'N'));
    EXPECT_EQ(edit.port, 2000);
    // An address left empty is accepted and comes back as 0.0.0.0.
    EXPECT_EQ(edit.ipAddress, "0.0.0.0");
}
