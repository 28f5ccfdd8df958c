/*
 * Tests the dialog that defines the first device of a new group. Its input and its results share
 * one argument structure, which points to the model with levels, groups and pools and to the
 * device list with names and used indexes. The tests fill that structure, create the dialog, work
 * its fields and level cells, and after OK read names, count and level values from the same
 * structure. Key presses are sent straight to a field where its key filter is under test;
 * elsewhere the text is set directly.
 */
#include "CDeviceListModel.h"
#include "CLinkDeviceDlg.h"
#include "CQVListCtrl.h"
#include "CSrcDstDeviceDefineDlg.h"
#include "DefinitionModel.h"
#include "DeviceGroupDefineArgs.h"
#include "DialogProbe.h"
#include "ScriptedMessageBoxResponder.h"

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QSpinBox>

#include <gtest/gtest.h>

namespace
{

using Dlg = CSrcDstDeviceDefineDlg;

// Holds the model, the list and the arguments that a dialog works on. Each test creates its own
// dialog, so it can still change the labels, pools or used indexes beforehand.
class DeviceDefineDlgTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        DefinitionModel::AddLevel(model, 1, "Video", "Digital Video");
        DefinitionModel::AddLevel(model, 2, "Audio", "AES Audio");
        DefinitionModel::AddLevel(model, 3, "Data", "Data (Auto-disconnect)");
        GroupName sat{-1, "SAT", 3};
        model.AddGroup(sat);
        // One heading is indented and one is empty, to show that the dialog trims the first and
        // makes no row for the second: four columns give three rows.
        DefinitionModel::SetLevelColumns(list, {"Video", "  Audio", "", "Data"});
        args.model = &model;
        args.list = &list;
        args.prompt = "Fill in the definition for the first device in the new group.";
        UseLabels("Source");
    }

    // These two labels are all that the destination test changes in the arguments, and the dialog
    // then shows "Output" instead of "Input" and one more column.
    void UseLabels(const std::string& kind)
    {
        args.label4 = kind + " Name (4 Characters or less):";
        args.label8 = kind + " Name (8 Characters or less):";
    }

    // Delivers the press directly and at once, so the field's filter has run when this returns and
    // the field needs no keyboard focus.
    static void Type(QWidget* field, Qt::Key key, const QString& text)
    {
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
        QApplication::sendEvent(field, &press);
    }

    static CQVListCtrl& Levels(Dlg& dialog) { return *DialogProbe(dialog).Find<CQVListCtrl>(Dlg::kLevels); }

    // Types the text into the cell's in-place editor (an edit or a drop-down
    // list) and ends the edit.
    static void EditCell(Dlg& dialog, int row, int column, const QString& text)
    {
        CQVListCtrl& levels = Levels(dialog);
        // The dialog has to be shown first: a child widget counts as visible only while its
        // parents are, and the loops below pick the cell's editor by its visibility.
        dialog.show();
        levels.StartCellEdit(row, column);
        for (QLineEdit* edit : levels.viewport()->findChildren<QLineEdit*>())
            if (edit->isVisible())
                edit->setText(text);
        for (QComboBox* combo : levels.viewport()->findChildren<QComboBox*>())
            if (combo->isVisible())
                combo->setCurrentIndex(combo->findText(text));
        levels.CommitInPlaceEditors();
    }

    CJR4Editor model;
    CDeviceListModel list;
    DeviceGroupDefineArgs args;
};

TEST_F(DeviceDefineDlgTest, OpeningReservesTheFirstFreeIndexAndListsTheNamedLevels)
{
    // Marks index 0 as used, so the first free one is 1. The dialog counts a use of 1 as soon as
    // it is created, before OK.
    list.AddIndexUse(0, 1);
    Dlg dialog(args);
    dialog.Create();
    DialogProbe probe(dialog);
    EXPECT_EQ(dialog.windowTitle(), "Device Definition Dialog");
    EXPECT_EQ(probe.Text(Dlg::kIndex), "1");
    EXPECT_EQ(args.suggestedIndex, 1);
    EXPECT_EQ(list.IndexUse().Count(1), 1);
    EXPECT_EQ(probe.Text(Dlg::kCount), "0");
    EXPECT_FALSE(probe.Find<QWidget>(Dlg::kCount)->isHidden());
    EXPECT_TRUE(probe.Find<QWidget>(Dlg::kNext)->isHidden());
    EXPECT_EQ(probe.Find<QComboBox>(Dlg::kGroup8)->count(), 1);
    EXPECT_EQ(probe.Find<QComboBox>(Dlg::kCategory)->itemText(0), " ");
    CQVListCtrl& levels = Levels(dialog);
    ASSERT_EQ(levels.rowCount(), 3) << "a level column without heading gives no row";
    EXPECT_EQ(levels.CellText(1, 0), "Audio");
    EXPECT_EQ(levels.item(2, 0)->data(Qt::UserRole).toInt(), 8);
    ASSERT_EQ(levels.columnCount(), 3);
    EXPECT_EQ(levels.horizontalHeaderItem(1)->text(), "Input");
}

TEST_F(DeviceDefineDlgTest, NameRowsFollowTheGroupTheExtensionAndTheWidth)
{
    Dlg dialog(args);
    dialog.Create();
    DialogProbe probe(dialog);
    auto* group8 = probe.Find<QComboBox>(Dlg::kGroup8);
    group8->setCurrentIndex(0);
    // Setting the index in code does not emit activated, which Qt sends for a user's choice, so
    // the test emits it itself.
    group8->activated(0);
    EXPECT_EQ(probe.Text(Dlg::kSize8), "3");
    EXPECT_FALSE(probe.IsEnabled(Dlg::kSpin8));
    // The largest name fills all 8 characters: SAT, two blanks and the three digits that the
    // group's size allows.
    EXPECT_EQ(probe.Text(Dlg::kMaximum8), "SAT  999");

    group8->setEditText("ab");
    // The extension has five digits, so when the group name is next changed the size has to grow
    // to 5 to hold it.
    probe.Edit(Dlg::kExtension8, "12345");
    group8->setEditText("AB");
    EXPECT_EQ(group8->currentText(), "AB");
    EXPECT_EQ(probe.Text(Dlg::kSize8), "5") << "raised to the extension's length";
    EXPECT_TRUE(probe.IsEnabled(Dlg::kSpin8));

    probe.Edit(Dlg::kExtension8, "12");
    // Group name and extension share 8 characters. The extension takes 2, so the seven letters are
    // cut to 6.
    group8->setEditText("ABCDEFG");
    EXPECT_EQ(group8->currentText(), "ABCDEF");
    group8->setEditText("sat");
    EXPECT_EQ(probe.Text(Dlg::kSize8), "3") << "typed in another case it is the listed group";
    EXPECT_FALSE(probe.IsEnabled(Dlg::kSpin8));

    auto* group4 = probe.Find<QComboBox>(Dlg::kGroup4);
    group4->setEditText("VT");
    // The short name has 4 characters in all; "VT" leaves room for 2 digits.
    probe.Edit(Dlg::kExtension4, "123");
    EXPECT_EQ(probe.Text(Dlg::kExtension4), "12") << "cut to fit beside the group name";
}

TEST_F(DeviceDefineDlgTest, KeyFiltersKeepTheIndexInRangeAndTheExtensionsHexadecimal)
{
    ScriptedMessageBoxResponder boxes;
    list.AddIndexUse(0, 1);
    Dlg dialog(args);
    dialog.Create();
    DialogProbe probe(dialog);
    auto* index = probe.Find<QLineEdit>(Dlg::kIndex);
    index->clear();
    // The digits 3, 0 and 7 are taken, and the last 3 would make 3073, so it is refused with a
    // message and the field stays at 307. The 2 typed afterwards gives 3072, the limit itself,
    // which is allowed.
    for (char digit : std::string("3073"))
        Type(index, static_cast<Qt::Key>(Qt::Key_0 + (digit - '0')), QString(QChar(digit)));
    EXPECT_EQ(index->text(), "307");
    EXPECT_EQ(boxes.Texts(), std::vector<std::string>{"The device index cannot be greater than: 3072 or less than 0"});
    Type(index, Qt::Key_2, "2");
    EXPECT_EQ(index->text(), "3072");

    // The dialog has to be visible before Enter is sent, or the check that it stays open would
    // prove nothing.
    dialog.show();
    auto* extension = probe.Find<QLineEdit>(Dlg::kExtension8);
    // G is no hexadecimal digit and is dropped; the small c is accepted and stored as a capital.
    Type(extension, Qt::Key_G, "g");
    Type(extension, Qt::Key_C, "c");
    Type(extension, Qt::Key_Return, "\r");
    EXPECT_EQ(extension->text(), "C");
    EXPECT_TRUE(dialog.isVisible()) << "Enter stays in the field";
    auto* size8 = probe.Find<QLineEdit>(Dlg::kSize8);
    const QString size = size8->text();
    Type(size8, Qt::Key_9, "9");
    EXPECT_EQ(size8->text(), size) << "sizes past 8 are no key of this field";
}

TEST_F(DeviceDefineDlgTest, OkTakesTheLevelsAndTheNamesAndRefusesADuplicate)
{
    ScriptedMessageBoxResponder boxes;
    devEntry entry;
    entry.index = 9;
    // Exactly the name that group "CAM" and extension "1" give once blanks fill it up to 8
    // characters, so the first OK meets a duplicate.
    entry.name8 = "CAM    1";
    DefinitionModel::LoadDevice(list, entry, {"", "", "", ""});
    Dlg dialog(args);
    dialog.Create();
    DialogProbe probe(dialog);
    probe.Find<QComboBox>(Dlg::kGroup8)->setEditText("CAM");
    probe.Edit(Dlg::kExtension8, "1");
    probe.Find<QComboBox>(Dlg::kGroup4)->setEditText("C");
    probe.Edit(Dlg::kExtension4, "1");
    EditCell(dialog, 0, 2, "Salvo # 17");
    // The number is typed first and the special source chosen after it, to show that the choice
    // empties the input cell.
    EditCell(dialog, 1, 1, "12");
    EditCell(dialog, 1, 2, "Disconnect");
    EXPECT_EQ(Levels(dialog).CellText(1, 1), "") << "a special source replaces the input number";
    probe.Click(IDOK);
    EXPECT_EQ(boxes.Texts(), std::vector<std::string>{
                                 "The 8 character device name: CAM    1 is duplicated, Please select a different one"});
    // The refusal left the dialog open with its other entries kept, so a new extension is enough
    // for the second OK.
    probe.Edit(Dlg::kExtension8, "2");
    probe.Edit(Dlg::kCount, "");
    probe.Click(IDOK);
    EXPECT_EQ(dialog.result(), IDOK);
    EXPECT_EQ(args.name8, "CAM    2");
    EXPECT_EQ(args.name4, "C  1");
    EXPECT_EQ(args.count, 0);
    // "Salvo # 17" comes back as 4096 + 17 = 4113 and "Disconnect" as 4095; the level that was not
    // edited stays at -1.
    EXPECT_EQ(args.levels.values[0], 4113);
    EXPECT_EQ(args.levels.values[1], 4095);
    EXPECT_EQ(args.levels.values[2], -1);
}

// The first device's names and groups go into the panel texts unquoted and
// begin its lines there: a group or name the texts could not give back is
// refused, naming the character, with the dialog open, the focus on the
// group of the name concerned and no group registered (a QJ panel's text
// ends a name at any double quote); inside the name the marks are kept.
TEST_F(DeviceDefineDlgTest, NamesAndGroupsTheTextsCouldNotGiveBackAreRefused)
{
    ScriptedMessageBoxResponder boxes;
    Dlg dialog(args);
    dialog.Create();
    dialog.show();
    DialogProbe probe(dialog);
    auto* group8 = probe.Find<QComboBox>(Dlg::kGroup8);
    auto* group4 = probe.Find<QComboBox>(Dlg::kGroup4);
    const struct
    {
        const char* group8;
        const char* extension8;
        const char* group4;
        QComboBox* focused;
        const char* message;
    } cases[] = {
        {"#CAM", "1", "C", group8, "The group name cannot start with a number sign (#)."},
        {"[CAM", "1", "C", group8, "The group name cannot start with an opening bracket ([)."},
        {"CA,M", "1", "C", group8, "The group name cannot contain a comma (,)."},
        {"C\"AM", "1", "C", group8, "The group name cannot contain a double quote (\")."},
        {"CAM", ",1", "C", group8, "The 8 character device name cannot contain a comma (,)."},
        {"CAM", "1", "C,", group4, "The 4 character group name cannot contain a comma (,)."},
    };
    std::vector<std::string> expected;
    for (const auto& c : cases)
    {
        group8->setEditText(c.group8);
        probe.Edit(Dlg::kExtension8, c.extension8);
        group4->setEditText(c.group4);
        // Focus is first put on a field that no case expects, so finding it on the group box
        // proves that the dialog moved it.
        probe.Find<QLineEdit>(Dlg::kExtension8)->setFocus();
        probe.Click(IDOK);
        expected.push_back(c.message);
        EXPECT_TRUE(dialog.isVisible()) << c.message;
        EXPECT_EQ(group8->currentText(), c.group8);
        QWidget* focus = dialog.focusWidget();
        // An editable combo box can pass the focus to the edit field inside it, so a child of the
        // box counts as well.
        EXPECT_TRUE(focus == c.focused || c.focused->isAncestorOf(focus)) << c.message;
        GroupName group;
        // Both tables are searched in each case because the other group may be valid: in the last
        // case "CAM" is fine, yet it must not be registered when "C," is refused.
        EXPECT_FALSE(model.FindGroupByName(c.group8, group, CJR4GroupTables::kGroupTable)) << c.message;
        EXPECT_FALSE(model.FindGroupByName(c.group4, group, CJR4GroupTables::kGroup4Table)) << c.message;
    }
    EXPECT_EQ(boxes.Texts(), expected);
    EXPECT_TRUE(args.name8.empty());
    // The same marks are accepted after the first character. The name is filled up to 8 with three
    // blanks before the 1, and the new short group is registered on this OK.
    group8->setEditText("C;#[");
    probe.Edit(Dlg::kExtension8, "1");
    group4->setEditText("C;D");
    probe.Click(IDOK);
    EXPECT_EQ(dialog.result(), IDOK);
    EXPECT_EQ(args.name8, "C;#[   1");
    GroupName group;
    EXPECT_TRUE(model.FindGroupByName("C;D", group, CJR4GroupTables::kGroup4Table));
}

TEST_F(DeviceDefineDlgTest, ADestinationPoolSpansItsLevelsAndTheAttributesFollowTheSignalType)
{
    UseLabels("Destination");
    DefinitionModel::SetPool(model, 0, 7, "POOLA", 0b101);
    Dlg dialog(args);
    dialog.Create();
    CQVListCtrl& levels = Levels(dialog);
    ASSERT_EQ(levels.columnCount(), 4);
    EXPECT_EQ(levels.horizontalHeaderItem(1)->text(), "Output");
    // Bits 0 and 2 of the pool's mask stand for rows 0 and 2, so setting or clearing the pool in
    // one row does the same in the other. Row 1 is left alone.
    EditCell(dialog, 0, 2, "POOLA");
    EXPECT_EQ(levels.CellText(2, 2), "POOLA") << "the pool's mask covers levels 1 and 3";
    EditCell(dialog, 0, 2, "");
    EXPECT_EQ(levels.CellText(2, 2), "");
    EditCell(dialog, 0, 3, "Rate 270");
    // This time the pool is set from the last row, and after OK row 0 has it as well, so it
    // spreads in both directions.
    EditCell(dialog, 2, 2, "POOLA");
    DialogProbe(dialog).Find<QComboBox>(Dlg::kGroup8)->setEditText("VTR");
    DialogProbe(dialog).Click(IDOK);
    EXPECT_EQ(args.levels.attributes[0], 12);
    EXPECT_EQ(args.levels.pools[0], 7);
    EXPECT_EQ(args.levels.pools[2], 7);
    EXPECT_EQ(args.levels.pools[1], -1);
}

TEST_F(DeviceDefineDlgTest, LinkDeviceTakesThePartnerOfTheLinkDialog)
{
    devEntry entry;
    entry.index = 9;
    entry.name8 = "VTR    1";
    DefinitionModel::LoadDevice(list, entry, {"", "", "", ""});
    Dlg dialog(args);
    dialog.Create();
    // Has to be registered before the click, which opens a modal dialog and does not return until
    // that is closed. The callback cancels it, so the link fields are checked in their unlinked
    // state.
    DialogProbe::WhenModalShown(
        [](DialogProbe& link)
        {
            EXPECT_EQ(link.Dialog().windowTitle(), "Source Device Link Configuration");
            link.Click(IDCANCEL);
        });
    DialogProbe(dialog).Click(Dlg::kLinkDevice);
    EXPECT_EQ(args.linkRole, -1);
    EXPECT_EQ(args.linkIndex, 0);
    EXPECT_TRUE(args.linkName.empty());
}

} // namespace
