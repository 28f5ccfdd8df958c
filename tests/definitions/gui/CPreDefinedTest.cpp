/*
 * Tests the list of pre-defined controllers and the dialog that edits one entry. The list works on
 * the slots of PreDefinedArgs and opens the entry dialog for Add or for a name handed in. As a
 * modal dialog blocks its caller, its answers are registered before the step that opens it; the
 * slots and recorded messages are checked afterwards.
 */
#include "CPreDefined.h"
#include "CPreDefinedEdit.h"
#include "CQtDialogService.h"
#include "DefinitionDialogRunners.h"
#include "DialogProbe.h"
#include "MessageBox.h"
#include "PreDefinedArgs.h"
#include "PreDefinedEntries.h"
#include "ScriptedMessageBoxResponder.h"

#include <QTreeWidget>

#include <gtest/gtest.h>

namespace
{

void TypeEntryWhenShown(const std::string& name, const std::string& nmsPort)
{
    // Both strings are captured by value because the callback runs after this function has
    // returned.
    DialogProbe::WhenModalShown(
        [name, nmsPort](DialogProbe& modal)
        {
            EXPECT_EQ(modal.Dialog().windowTitle(), "Create pre-defined controllers");
            EXPECT_EQ(modal.Text(CPreDefinedEdit::kConfigPort), "5580");
            modal.Edit(CPreDefinedEdit::kName, name);
            modal.Edit(CPreDefinedEdit::kAddress, "127.0.0.5");
            modal.Edit(CPreDefinedEdit::kNmsPort, nmsPort);
            modal.Click(IDOK);
            // A refused entry would keep the dialog open and the caller waiting, so Cancel ends
            // it.
            if (modal.Dialog().isVisible())
                modal.Click(IDCANCEL);
        });
}

} // namespace

TEST(CPreDefined, TheHundredAndFirstNameIsNotAdded)
{
    PreDefinedArgs args;
    // With every slot taken, the valid entry typed below fails only for lack of room.
    for (size_t slot = 0; slot < args.entries.size(); ++slot)
        args.entries[slot] = PreDefinedEntries::MakeEntry("MCR" + std::to_string(slot), "127.0.0.1", 5590, 5580);
    CPreDefined dialog(args);
    dialog.Create();
    ScriptedMessageBoxResponder boxes;
    TypeEntryWhenShown("NEW", "5590");
    DialogProbe(dialog).Click(CPreDefined::kAdd);
    EXPECT_EQ(boxes.Texts(), std::vector<std::string>{"Pre-defined list full, name not added."});
}

namespace
{

// Answers the entry dialog the list opens by itself, then saves the list.
void AnswerHandedInName(DialogProbe& modal)
{
    // The list may appear before the entry dialog has been answered. The function then registers
    // itself again and leaves, handles the entry dialog next, and presses OK here only when the
    // list holds the name.
    if (modal.Dialog().windowTitle() == "Pre-defined controllers")
    {
        // Without the recursive flag findItems looks at top-level items only, which are the entry
        // names and not the lines below them.
        const bool added =
            !modal.Find<QTreeWidget>(CPreDefined::kTree)->findItems("STUDIO JR4", Qt::MatchExactly).empty();
        if (added)
            modal.Click(IDOK);
        else
            DialogProbe::WhenModalShown(AnswerHandedInName);
        return;
    }
    EXPECT_EQ(modal.Text(CPreDefinedEdit::kName), "STUDIO JR4");
    modal.Edit(CPreDefinedEdit::kAddress, "127.0.0.7");
    modal.Click(IDOK);
    DialogProbe::WhenModalShown(AnswerHandedInName);
}

} // namespace

TEST(CPreDefined, AHandedInNameIsOfferedAtOnceAndSavedThroughTheRunner)
{
    CQtDialogService service;
    InstallDefinitionDialogRunners(service);
    PreDefinedArgs args;
    args.controllerName = "STUDIO JR4";
    DialogProbe::WhenModalShown(AnswerHandedInName);
    EXPECT_EQ(RunDialog(args), IDOK);
    EXPECT_EQ(args.entries[0].name, "STUDIO JR4");
    EXPECT_EQ(args.entries[0].ip, "127.0.0.7");
}

TEST(CPreDefined, ShortNamesAndLowTierPortsAreRefused)
{
    ScriptedMessageBoxResponder boxes;
    CPreDefinedEdit edit;
    edit.nmsPort = 5590;
    edit.configPort = 5580;
    DialogProbe::WhenModalShown(
        [](DialogProbe& modal)
        {
            // Each refused OK gives one message and leaves the dialog open: first for the
            // one-letter name, then for port 1000, which is below 2000. The third attempt passes,
            // with the blanks around MCR trimmed and the untouched address returned as 0.0.0.0.
            modal.Edit(CPreDefinedEdit::kName, "M");
            modal.Click(IDOK);
            modal.Edit(CPreDefinedEdit::kName, " MCR ");
            modal.Edit(CPreDefinedEdit::kNmsPort, "1000");
            modal.Click(IDOK);
            modal.Edit(CPreDefinedEdit::kNmsPort, "5590");
            modal.Click(IDOK);
        });
    EXPECT_EQ(edit.DoModal(), IDOK);
    EXPECT_EQ(boxes.Texts(),
              (std::vector<std::string>{"Name cannot be shorter than 2.", "Port out of range (2000 to 50000)"}));
    EXPECT_EQ(edit.name, "MCR");
    EXPECT_EQ(edit.ipAddress, "0.0.0.0");
}

TEST(CPreDefined, DeletingAChildLineDeletesItsEntry)
{
    PreDefinedArgs args;
    // Stored as B, A but shown as A, B, so the first tree item belongs to slot 1; deleting by tree
    // position would hit the wrong slot.
    args.entries[0] = PreDefinedEntries::MakeEntry("B", "127.0.0.1", 5590, 5580);
    args.entries[1] = PreDefinedEntries::MakeEntry("A", "127.0.0.2", 5590, 5580);
    CPreDefined dialog(args);
    dialog.Create();
    auto* tree = DialogProbe(dialog).Find<QTreeWidget>(CPreDefined::kTree);
    ASSERT_EQ(tree->topLevelItemCount(), 2);
    EXPECT_EQ(tree->topLevelItem(0)->child(1)->text(0), "tier port = 5590");
    tree->setCurrentItem(tree->topLevelItem(0)->child(0));
    ScriptedMessageBoxResponder boxes{IDYES};
    DialogProbe(dialog).Click(CPreDefined::kDelete);
    EXPECT_EQ(boxes.Texts(), std::vector<std::string>{"Do you want to delete: A from the Pre-Defined list?"});
    // Delete empties the slot at once, without OK on the list.
    EXPECT_TRUE(args.entries[1].name.empty());
    EXPECT_EQ(tree->topLevelItemCount(), 1);
}
