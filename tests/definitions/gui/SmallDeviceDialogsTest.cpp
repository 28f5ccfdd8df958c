/*
 * Exercises the small dialogs for names, counts, groups, descriptions and custom status. Most
 * tests queue their user actions with DialogProbe before DoModal or RunDialog, since those calls
 * return only after the dialog has closed. Afterwards they check the result, the public fields of
 * the dialog or record, and the texts of the message boxes. Many send a refused value first and
 * then go on in the same dialog, which works because a refusal leaves it open. Tests that use
 * RunDialog first install the runners in a dialog service.
 */
#include "AddMultipleFuncArgs.h"
#include "AssignGroupNameArgs.h"
#include "CAddGrpNameDlg.h"
#include "CAddMultipleFuncDlg.h"
#include "CAssignGroupName.h"
#include "CCopyObjPromptDlg.h"
#include "CDeviceNameDlg.h"
#include "CEditCustomStatusDlg.h"
#include "CEditDeviceDescDlg.h"
#include "CQtDialogService.h"
#include "CQtMessageBoxResponder.h"
#include "CTargetDescDlg.h"
#include "CopyObjPromptArgs.h"
#include "DefinitionDialogRunners.h"
#include "DialogProbe.h"
#include "EventPump.h"
#include "ScriptedMessageBoxResponder.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTableWidget>

#include <gtest/gtest.h>

#include <utility>

TEST(SmallDeviceDialogs, CaptionsAndControls)
{
    // Creates the dialog without running it, which is enough to check the caption and that the
    // listed controls exist.
    const auto check = [](CDialog& dialog, const char* caption, std::initializer_list<int> ids)
    {
        dialog.Create();
        EXPECT_EQ(dialog.windowTitle().toStdString(), caption);
        for (int id : ids)
            EXPECT_NE(DialogProbe(dialog).Find<QWidget>(id), nullptr) << caption << " " << id;
    };
    CCopyObjPromptDlg copy;
    check(copy, "Object Already Exists!", {CCopyObjPromptDlg::kName, CCopyObjPromptDlg::kYesToAll});
    CDeviceNameDlg name;
    check(name, "Device Name", {CDeviceNameDlg::kName, CDeviceNameDlg::kPrompt});
    CTargetDescDlg target;
    check(target, "Target Description", {CTargetDescDlg::kNodeId, CTargetDescDlg::kUpdateRequest});
    CAddMultipleFuncDlg inserts;
    check(inserts, "Multiple Inserts", {CAddMultipleFuncDlg::kCount});
    CAddGrpNameDlg group;
    check(group, "Add Group Name", {CAddGrpNameDlg::kName, CAddGrpNameDlg::kSize});
    CAssignGroupName assign;
    check(assign, "Assigning Group Name", {CAssignGroupName::kUpDown8, CAssignGroupName::kSize4});
    CEditCustomStatusDlg status;
    check(status, "Edit Custom Status", {CEditCustomStatusDlg::kList, CEditCustomStatusDlg::kIndex});
}

TEST(CCopyObjPromptDlg, EachButtonEndsWithItsOwnResult)
{
    // The results are written as plain numbers, so a change to the value of a button id makes the
    // test fail.
    for (const auto& [button, result] :
         {std::pair{IDOK, 1}, std::pair{IDCANCEL, 2}, std::pair{CCopyObjPromptDlg::kYesToAll, 1141},
          std::pair{CCopyObjPromptDlg::kNoToAll, 1142}})
    {
        CCopyObjPromptDlg dialog;
        dialog.name = "CAM 1";
        DialogProbe::WhenModalShown(
            [button](DialogProbe& modal)
            {
                EXPECT_EQ(modal.Text(CCopyObjPromptDlg::kName), "CAM 1");
                modal.Click(button);
            });
        EXPECT_EQ(dialog.DoModal(), result);
    }
    CCopyObjPromptDlg closed;
    // Closing the window without using a button counts as Cancel.
    DialogProbe::WhenModalShown([](DialogProbe& modal) { modal.Dialog().close(); });
    EXPECT_EQ(closed.DoModal(), IDCANCEL);
}

TEST(CCopyObjPromptDlg, TheRunnerAnswersInTheRecordsTerms)
{
    CQtDialogService service;
    InstallDefinitionDialogRunners(service);
    // The runner translates the dialog's OK and Cancel into Yes and No for the opener, while "no
    // to all" passes through with its own number.
    for (const auto& [button, answer] :
         {std::pair{IDOK, IDYES}, std::pair{IDCANCEL, IDNO}, std::pair{CCopyObjPromptDlg::kNoToAll, 1142}})
    {
        CopyObjPromptArgs args{"VTR"};
        DialogProbe::ClickWhenShown(button);
        EXPECT_EQ(RunDialog(args), answer);
    }
}

TEST(CDeviceNameDlg, RefusesBlankAndInvalidNames)
{
    const std::string invalid =
        "Invalid character in the new name, do not use: space , & * ? [ ] ( ) { } < >  \" ' \\ ";
    ScriptedMessageBoxResponder boxes;
    CDeviceNameDlg dialog;
    dialog.prompt = "Name of the copy";
    DialogProbe::WhenModalShown(
        [](DialogProbe& modal)
        {
            EXPECT_EQ(modal.Text(CDeviceNameDlg::kPrompt), "Name of the copy");
            // In order: a blank name, a space, "..", a slash, a leading number sign and a bracket.
            // The blank name and the number sign have messages of their own, the other four share
            // the general one.
            for (const char* refused : {"   ", "A B", "..", "A/B", "#A", "[A"})
            {
                modal.Edit(CDeviceNameDlg::kName, refused);
                modal.Click(IDOK);
            }
            modal.Edit(CDeviceNameDlg::kName, "CAM-01");
            modal.Click(IDOK);
        });
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(boxes.Texts(), (std::vector<std::string>{"Name cannot be blank", invalid, invalid, invalid,
                                                       "The name cannot start with a number sign (#).", invalid}));
    EXPECT_EQ(dialog.name, "CAM-01");
    EXPECT_EQ(DialogProbe(dialog).Find<QLineEdit>(CDeviceNameDlg::kName)->maxLength(), 16);
}

// The refusal is a real box here: once it is closed the keyboard is back
// in the name field, so the corrected name is typed without a click.
TEST(CDeviceNameDlg, TypingReachesTheNameFieldAgainAfterARefusal)
{
    // A scripted responder opens no window, so it could not take the keyboard away from the
    // dialog. That is why the Qt responder is used here.
    CQtMessageBoxResponder boxes;
    CDeviceNameDlg dialog;
    bool typingReachesTheField = false;
    DialogProbe::WhenModalShown(
        [&typingReachesTheField](DialogProbe& modal)
        {
            auto* field = modal.Find<QLineEdit>(CDeviceNameDlg::kName);
            // A user types once the dialog has the keyboard; on a busy
            // machine the dialog shows before it is made active.
            ASSERT_TRUE(
                PumpUntil([&] { return modal.Dialog().isActiveWindow() && QApplication::focusWidget() == field; }));
            modal.Edit(CDeviceNameDlg::kName, "KOR 32");
            // Queued before the click, because Click does not return until the box is closed. The
            // space in "KOR 32" is what brings the box up.
            DialogProbe::WhenModalShown([](DialogProbe& box) { box.Dialog().close(); });
            modal.Click(IDOK);
            // Activation comes back through window events, so they are pumped until the focus is
            // right or the wait gives up.
            typingReachesTheField =
                PumpUntil([&] { return modal.Dialog().isActiveWindow() && QApplication::focusWidget() == field; });
            modal.Click(IDCANCEL);
        });
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    EXPECT_TRUE(typingReachesTheField) << "the keyboard is elsewhere after the box";
}

TEST(CAddMultipleFuncDlg, TheCountStopsAtTheRowLimit)
{
    ScriptedMessageBoxResponder boxes;
    CAddMultipleFuncDlg dialog;
    dialog.limit = 10;
    dialog.count = 3;
    DialogProbe::WhenModalShown(
        [](DialogProbe& modal)
        {
            EXPECT_EQ(modal.Text(CAddMultipleFuncDlg::kCount), "3");
            // Three attempts: a blank is refused, 12 is refused and replaced by the limit 10, and
            // that 10 is then accepted as it stands.
            modal.Edit(CAddMultipleFuncDlg::kCount, "");
            modal.Click(IDOK);
            modal.Edit(CAddMultipleFuncDlg::kCount, "12");
            modal.Click(IDOK);
            EXPECT_EQ(modal.Text(CAddMultipleFuncDlg::kCount), "10");
            modal.Click(IDOK);
        });
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(dialog.count, 10);
    EXPECT_EQ(boxes.Texts(),
              (std::vector<std::string>{"Number cannot be blank", "Function cannot be inserted more than 10"}));
}

TEST(CAddMultipleFuncDlg, AnInsertFromALaterRowMayOnlyReachTheLimit)
{
    ScriptedMessageBoxResponder boxes;
    CAddMultipleFuncDlg dialog;
    dialog.limit = 16;
    dialog.nextRow = 14;
    DialogProbe::WhenModalShown(
        [](DialogProbe& modal)
        {
            modal.Edit(CAddMultipleFuncDlg::kCount, "5");
            modal.Click(IDOK);
            modal.Click(IDOK);
        });
    EXPECT_EQ(dialog.DoModal(), IDOK);
    // Rows 14, 15 and 16 are left, so 16 - 14 + 1 = 3 functions fit. The first OK puts the 3 in
    // the field, the second accepts it.
    EXPECT_EQ(dialog.count, 3);
    EXPECT_EQ(boxes.Texts(), std::vector<std::string>{"Function cannot be inserted more than 3"});
}

TEST(CAddMultipleFuncDlg, TheRunnerReturnsTheAcceptedCount)
{
    CQtDialogService service;
    InstallDefinitionDialogRunners(service);
    AddMultipleFuncArgs args{4, 20};
    DialogProbe::WhenModalShown(
        [](DialogProbe& modal)
        {
            // Zero is a valid count, unlike a blank field.
            modal.Edit(CAddMultipleFuncDlg::kCount, "0");
            modal.Click(IDOK);
        });
    EXPECT_EQ(RunDialog(args), IDOK);
    EXPECT_EQ(args.count, 0);
}

TEST(CAddGrpNameDlg, ChecksNameAndSizeAgainstTheList)
{
    ScriptedMessageBoxResponder boxes;
    QTableWidget groups(1, 3);
    // The dialog looks for duplicates in column 1 of the opener's table.
    groups.setItem(0, 1, new QTableWidgetItem("VTR"));
    CAddGrpNameDlg dialog;
    dialog.groupList = &groups;
    DialogProbe::WhenModalShown(
        [](DialogProbe& modal)
        {
            modal.Edit(CAddGrpNameDlg::kName, "VTR");
            modal.Click(IDOK);
            modal.Edit(CAddGrpNameDlg::kName, "SAT");
            // The name is accepted by now, so the message is about the size. Five is the largest
            // extension size allowed, and 6 is the first one refused.
            modal.Edit(CAddGrpNameDlg::kSize, "6");
            modal.Click(IDOK);
            modal.Edit(CAddGrpNameDlg::kSize, "5");
            modal.Click(IDOK);
        });
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(boxes.Texts(), (std::vector<std::string>{"Group Name is duplicate in the list",
                                                       "The extension size can not be more than 5"}));
    EXPECT_EQ(dialog.groupName, "SAT");
    EXPECT_EQ(dialog.extensionSize, "5");
}

// A group the panel texts or the controller text could not give back is
// refused, naming the character: a comma splits it in both, a QJ panel's
// configuration text ends it at a double quote, and an 8-character group
// begins its devices' names, which must not begin with a
// comment or header mark (the 4-character names never begin a line).
TEST(CAddGrpNameDlg, AGroupTheTextsCouldNotGiveBackIsRefused)
{
    // An empty message list means that the group is accepted. The flag 1 selects the 4-character
    // groups, which may start with "#" and have their own wording. "C#[;" shows that "#" and "["
    // matter only at the start and that a semicolon is allowed.
    const struct
    {
        int tableFlag;
        const char* typed;
        std::vector<std::string> messages;
    } cases[] = {
        {0, "#CAM", {"The group name cannot start with a number sign (#)."}},
        {0, "[CAM", {"The group name cannot start with an opening bracket ([)."}},
        {0, "CA,M", {"The group name cannot contain a comma (,)."}},
        {0, ",", {"The group name cannot contain a comma (,)."}},
        {0, "\"CAM", {"The group name cannot contain a double quote (\")."}},
        {0, "C\"A;M", {"The group name cannot contain a double quote (\")."}},
        {0, "C#[;", {}},
        {1, "#C", {}},
        {1, "C,", {"The 4 character group name cannot contain a comma (,)."}},
        {1, "C\"D", {"The 4 character group name cannot contain a double quote (\")."}},
    };
    for (const auto& c : cases)
    {
        // A new responder for each case, so Texts() holds the messages of that case alone.
        ScriptedMessageBoxResponder boxes;
        CAddGrpNameDlg dialog;
        dialog.tableFlag = c.tableFlag;
        bool stayedOpen = false;
        std::string kept;
        DialogProbe::WhenModalShown(
            [&](DialogProbe& modal)
            {
                modal.Edit(CAddGrpNameDlg::kName, c.typed);
                modal.Edit(CAddGrpNameDlg::kSize, "1");
                modal.Click(IDOK);
                // Read while the modal handler still runs. After a refusal the dialog has to be
                // cancelled here, or DoModal would not return.
                stayedOpen = modal.Dialog().isVisible();
                kept = modal.Text(CAddGrpNameDlg::kName);
                if (stayedOpen)
                    modal.Click(IDCANCEL);
            });
        const bool accepted = dialog.DoModal() == IDOK;
        EXPECT_EQ(boxes.Texts(), c.messages) << c.typed;
        EXPECT_EQ(stayedOpen, !c.messages.empty()) << c.typed;
        EXPECT_EQ(kept, c.typed);
        EXPECT_EQ(accepted, c.messages.empty()) << c.typed;
        // A refused name must not reach the field the opener reads, even though it is still on
        // screen.
        EXPECT_EQ(dialog.groupName, accepted ? c.typed : "") << c.typed;
    }
}

TEST(CAssignGroupName, TheDialogServiceProposesTheGroupOfAnImportedName)
{
    CQtDialogService service;
    InstallDefinitionDialogRunners(service);
    AssignGroupNameArgs args;
    args.name8 = "ABC 12";
    DialogProbe::WhenModalShown(
        [](DialogProbe& modal)
        {
            EXPECT_EQ(modal.Text(CAssignGroupName::kDeviceName), "ABC 12");
            EXPECT_EQ(modal.Text(CAssignGroupName::kExtension8), "12");
            // The group ABC takes three of the eight characters, which leaves 5 for the extension,
            // although "12" needs just two.
            EXPECT_EQ(modal.Text(CAssignGroupName::kSize8), "5");
            modal.Click(IDOK);
        });
    EXPECT_EQ(RunDialog(args), IDOK);
    EXPECT_EQ(args.group8Name, "ABC");
    EXPECT_EQ(args.group8Extension, 5);
    EXPECT_EQ(args.group4Name, "");
    // No 4-character name was given, so the group is empty and the full width of four is left.
    EXPECT_EQ(args.group4Extension, 4);
}

// As where groups are typed: a group the texts could not give back is
// refused, naming the character, and the dialog stays open with the group
// as typed; a 4-character group is not a line's start, and corrected
// groups are taken.
TEST(CAssignGroupName, AGroupTheTextsCouldNotGiveBackIsRefused)
{
    ScriptedMessageBoxResponder boxes;
    CAssignGroupName dialog;
    dialog.name8 = "#AB 12";
    dialog.name4 = "#A12";
    // The steps run one after another in the same dialog. A null message marks the step that is
    // accepted and closes it.
    const struct
    {
        const char* group8;
        const char* group4;
        const char* message;
    } steps[] = {
        {"#AB", "#A", "The group name cannot start with a number sign (#)."},
        {"[AB", "#A", "The group name cannot start with an opening bracket ([)."},
        {"A,B", "#A", "The group name cannot contain a comma (,)."},
        {"A\"B", "#A", "The group name cannot contain a double quote (\")."},
        {"A;B", "A,", "The 4 character group name cannot contain a comma (,)."},
        {"A;B", "#A", nullptr},
    };
    std::vector<std::string> expected;
    DialogProbe::WhenModalShown(
        [&](DialogProbe& modal)
        {
            auto* group8 = modal.Find<QComboBox>(CAssignGroupName::kGroup8);
            auto* group4 = modal.Find<QComboBox>(CAssignGroupName::kGroup4);
            for (const auto& step : steps)
            {
                group8->setEditText(step.group8);
                group4->setEditText(step.group4);
                modal.Click(IDOK);
                // The dialog has closed after the accepted step, so the checks below no longer
                // apply.
                if (step.message == nullptr)
                    break;
                expected.push_back(step.message);
                EXPECT_TRUE(modal.Dialog().isVisible()) << step.message;
                EXPECT_EQ(group8->currentText(), step.group8);
                EXPECT_EQ(group4->currentText(), step.group4);
                // The size already includes this step's message: the first four refusals concern
                // the 8-character group, and the fifth, with size 5, concerns the 4-character one.
                QComboBox* concerned = expected.size() < 5 ? group8 : group4;
                QWidget* focus = modal.Dialog().focusWidget();
                // In an editable combo the focus may be on the line edit inside it, so a child of
                // the combo counts as well.
                EXPECT_TRUE(focus == concerned || concerned->isAncestorOf(focus)) << step.message;
            }
        });
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(boxes.Texts(), expected);
    EXPECT_EQ(dialog.group8.name, "A;B");
    EXPECT_EQ(dialog.group4.name, "#A");
}

TEST(CAssignGroupName, TypedExtensionsKeepToSizeAndWidth)
{
    CAssignGroupName dialog;
    dialog.name8 = "SAT 1";
    dialog.Create();
    auto* extension = DialogProbe(dialog).Find<QLineEdit>(CAssignGroupName::kExtension8);
    auto* size = DialogProbe(dialog).Find<QLineEdit>(CAssignGroupName::kSize8);
    size->setText("2");
    // setText does not emit textEdited, which Qt sends for typing, so the signal is raised by hand
    // after each change.
    Q_EMIT size->textEdited("2");
    extension->setText("0123");
    Q_EMIT extension->textEdited("0123");
    // The size was set to 2 first, so "0123" is cut to its first two characters.
    EXPECT_EQ(extension->text(), "01");
}

TEST(CEditDeviceDescDlg, OkUpdatesEveryEntryOfTheDeviceAndWritesTheList)
{
    // The first and third entries are the same device in two areas. The second area differs from
    // the first by a leading blank, which the area list is expected to ignore, so STUDIO and
    // GALLERY remain.
    std::vector<DevInfo> list = {{1, "CAM", "M1", "old", "STUDIO", 0, 0},
                                 {2, "VTR", "M2", "", " STUDIO", 0, 0},
                                 {3, "CAM", "M1", "old", "GALLERY", 0, 0}};
    int saves = 0;
    CEditDeviceDescDlg dialog(list, list[0], [&saves] { ++saves; });
    DialogProbe::WhenModalShown(
        [](DialogProbe& modal)
        {
            EXPECT_EQ(modal.Find<QComboBox>(CEditDeviceDescDlg::kArea)->count(), 2) << "STUDIO once";
            EXPECT_TRUE(modal.IsChecked(CEditDeviceDescDlg::kUpdateNo));
            modal.Edit(CEditDeviceDescDlg::kDescription, "new text");
            modal.Click(IDOK);
        });
    EXPECT_EQ(dialog.DoModal(), IDOK);
    // Two entries change, but the list is written once.
    EXPECT_EQ(saves, 1);
    for (size_t entry : {0u, 2u})
    {
        EXPECT_EQ(list[entry].description, "new text");
        // The No button was checked, so no update is requested, while the reason is still set to
        // the user's edit.
        EXPECT_EQ(list[entry].updateRequested, 0);
        EXPECT_EQ(list[entry].updateReason, 1);
    }
    EXPECT_EQ(list[1].description, "");
    EXPECT_EQ(CEditDeviceDescDlg::ReasonText(list[0].updateReason), "User requested update");
}

TEST(CEditDeviceDescDlg, CancelChangesNothing)
{
    std::vector<DevInfo> list = {{1, "CAM", "M1", "old", "", 1, 3}};
    // The save callback fails the test if it is called, so a cancelled dialog that wrote the list
    // would be noticed.
    CEditDeviceDescDlg dialog(list, list[0], [] { FAIL() << "nothing is written"; });
    DialogProbe::WhenModalShown(
        [](DialogProbe& modal)
        {
            EXPECT_EQ(modal.Text(CEditDeviceDescDlg::kReason), "Src/Dest List edited");
            modal.Edit(CEditDeviceDescDlg::kDescription, "changed");
            modal.Click(IDCANCEL);
        });
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    EXPECT_EQ(list[0].description, "old");
}

TEST(CEditDeviceDescDlg, AnAreaWithACommaIsRefusedAndTheDialogStaysOpen)
{
    ScriptedMessageBoxResponder messages;
    std::vector<DevInfo> list = {{1, "CAM", "M1", "old", "STUDIO", 0, 0}};
    CEditDeviceDescDlg dialog(list, list[0], [] { FAIL() << "nothing is written"; });
    DialogProbe::WhenModalShown(
        [](DialogProbe& modal)
        {
            modal.Find<QComboBox>(CEditDeviceDescDlg::kArea)->setEditText("Studio A, left");
            modal.Click(IDOK);
            // The refusal must leave the dialog on screen, and the Cancel that follows ends it
            // without touching the list.
            EXPECT_TRUE(modal.Find<QComboBox>(CEditDeviceDescDlg::kArea)->isVisible());
            modal.Click(IDCANCEL);
        });
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    EXPECT_EQ(messages.Texts(), std::vector<std::string>{"The area cannot contain a comma (,)."});
    EXPECT_EQ(list[0].area, "STUDIO");
}

TEST(CEditCustomStatusDlg, LevelsComeFromTheOpenersColumns)
{
    QTableWidget opener(2, 5);
    // The first three columns describe the row and the levels start at column 3. Video and Audio
    // therefore give the two rows expected in the dialog.
    opener.setHorizontalHeaderLabels({"Row", "Index", "Name", "Video", "Audio"});
    opener.setItem(0, 3, new QTableWidgetItem("LONGV"));
    opener.setItem(1, 3, new QTableWidgetItem("V"));
    // An entry takes two rows of the opener: the 8-character names in entryRow and the 4-character
    // names in the row below. With -1 there is no entry to read, so the names start empty.
    for (int entryRow : {0, -1})
    {
        CEditCustomStatusDlg dialog;
        dialog.statusList = &opener;
        dialog.entryRow = entryRow;
        DialogProbe::ClickWhenShown(IDOK);
        EXPECT_EQ(dialog.DoModal(), IDOK);
        EXPECT_EQ(DialogProbe(dialog).Find<QTableWidget>(CEditCustomStatusDlg::kList)->rowCount(), 2);
        EXPECT_EQ(dialog.names8[0], entryRow == 0 ? "LONGV" : "");
        EXPECT_EQ(dialog.names4[0], entryRow == 0 ? "V" : "");
    }
}
