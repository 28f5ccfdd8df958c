/*
 * These tests drive the dialog that edits one section of a display, first on its own and then from
 * the editor that opens it. On its own, the dialog gets its values before Create, a DialogProbe
 * works the controls, and the values are read again after OK. The fixture tests take the whole
 * path: a click on a cell opens the modal dialog, a callback types into it, and the outcome is
 * checked in the editor's section and in its stored text. A second editor parses that text, so
 * what is compared has really passed through it.
 */
#include "../ZebPanelFixture.h"
#include "CQtDialogService.h"
#include "CZebUmdCharSegmentDlg.h"
#include "CZebUmdEditor.h"
#include "DialogProbe.h"
#include "MessageBox.h"
#include "ZebDialogRunners.h"

#include <QComboBox>

#include <gtest/gtest.h>

namespace
{
// Keeps the list's order, so a comparison also fails on an extra, missing or moved entry.
QStringList Items(const QComboBox& list)
{
    QStringList items;
    for (int index = 0; index < list.count(); ++index)
        items << list.itemText(index);
    return items;
}
} // namespace

TEST(CZebUmdCharSegmentDlgTest, TallyEventOffersOnlyRedAndAConstantLabel)
{
    CZebUmdCharSegmentDlg dialog;
    dialog.values.kind = UmdSectionArgs::kTallyEvent;
    // Green and choice 2 are values a tally event does not offer. OK must replace them with Red
    // and choice 1 although no control is touched.
    dialog.values.colourName = "Green";
    dialog.values.sourceChoice = 2;
    dialog.values.constantLabel = "ON AIR";
    dialog.Create();
    DialogProbe probe(dialog);
    EXPECT_EQ(Items(*probe.Find<QComboBox>(CZebUmdCharSegmentDlg::kColour)), QStringList{"Red"});
    EXPECT_EQ(probe.Text(CZebUmdCharSegmentDlg::kEdit), "ON AIR");
    // With these controls disabled, only the constant label is left to edit.
    for (int id : {CZebUmdCharSegmentDlg::kLedBar, CZebUmdCharSegmentDlg::kUseLabel, CZebUmdCharSegmentDlg::kUseDevice,
                   CZebUmdCharSegmentDlg::kFirstCell})
        EXPECT_FALSE(probe.Find<QWidget>(id)->isEnabled()) << id;
    probe.Click(IDOK);
    EXPECT_EQ(dialog.values.colourName, "Red");
    EXPECT_EQ(dialog.values.sourceChoice, 1);
}

TEST(CZebUmdCharSegmentDlgTest, DisplaySectionKeepsItsColourAndSwitchingShowsTheOpeningTexts)
{
    CZebUmdCharSegmentDlg dialog;
    dialog.values.colourName = "Orange";
    dialog.values.sourceChoice = 2;
    dialog.values.constantLabel = "PGM";
    dialog.values.deviceName = "MON    1";
    dialog.values.firstCell = 11;
    dialog.values.lastCell = 20;
    dialog.Create();
    DialogProbe probe(dialog);
    EXPECT_EQ(Items(*probe.Find<QComboBox>(CZebUmdCharSegmentDlg::kColour)), (QStringList{"Red", "Green", "Orange"}));
    EXPECT_EQ(probe.Find<QComboBox>(CZebUmdCharSegmentDlg::kColour)->currentText(), "Orange");
    EXPECT_EQ(probe.Text(CZebUmdCharSegmentDlg::kEditCaption), "Assigned Device Name");
    EXPECT_EQ(probe.Find<QComboBox>(CZebUmdCharSegmentDlg::kFirstCell)->currentText(), "11");
    // Typed while the device is the chosen source and then dropped: switching to the label shows
    // "PGM", and switching back shows the opening "MON    1", not "typed".
    probe.Edit(CZebUmdCharSegmentDlg::kEdit, "typed");
    probe.Click(CZebUmdCharSegmentDlg::kUseLabel);
    EXPECT_EQ(probe.Text(CZebUmdCharSegmentDlg::kEdit), "PGM");
    probe.Click(CZebUmdCharSegmentDlg::kUseDevice);
    EXPECT_EQ(probe.Text(CZebUmdCharSegmentDlg::kEdit), "MON    1");
    probe.Click(CZebUmdCharSegmentDlg::kUseLabel);
    // This edit comes after the last switch, because another switch would put the opening text
    // back.
    probe.Edit(CZebUmdCharSegmentDlg::kEdit, "cam 2");
    probe.Click(IDOK);
    EXPECT_EQ(dialog.result(), IDOK);
    EXPECT_EQ(dialog.values.sourceChoice, 1);
    EXPECT_EQ(dialog.values.constantLabel, "cam 2") << "the editor upper-cases what it takes";
    EXPECT_EQ(dialog.values.colourName, "Orange");
    EXPECT_EQ(dialog.values.lastCell, 20);
}

namespace
{
// A text typed into the section dialog's edit box, as the label or as the
// destination device's name.
struct TypedText
{
    // Control id of the source choice to click, kUseLabel or kUseDevice.
    int choice;
    const char* text;
    // The message expected on OK; null where the test checks the messages itself.
    const char* refusal;
};
} // namespace

// The label and a destination's name begin their lines of the stored
// text, whose reader trims blanks, splits at commas and takes "#" and "["
// at a line's start for a comment and a header.
TEST(CZebUmdCharSegmentDlgTest, TextsTheStoredTextCannotGiveBackAreRefusedByTheirCharacter)
{
    // The " #PGM" row breaks two rules once its blank is trimmed, and the blank is the one
    // reported.
    const TypedText refused[] = {
        {CZebUmdCharSegmentDlg::kUseLabel, "#PGM", "The label cannot start with a number sign (#)."},
        {CZebUmdCharSegmentDlg::kUseLabel, "[PGM", "The label cannot start with an opening bracket ([)."},
        {CZebUmdCharSegmentDlg::kUseLabel, " #PGM", "The label cannot start with a blank."},
        {CZebUmdCharSegmentDlg::kUseLabel, "PGM ", "The label cannot end with a blank."},
        {CZebUmdCharSegmentDlg::kUseLabel, "PG,M", "The label cannot contain a comma (,)."},
        {CZebUmdCharSegmentDlg::kUseDevice, "#MON", "The device name cannot start with a number sign (#)."},
        {CZebUmdCharSegmentDlg::kUseDevice, "[MON", "The device name cannot start with an opening bracket ([)."},
        {CZebUmdCharSegmentDlg::kUseDevice, "MON,1", "The device name cannot contain a comma (,)."},
    };
    for (const TypedText& typed : refused)
    {
        // A new responder and dialog for each row, so Texts() holds this row's message alone.
        ScriptedMessageBoxResponder messages;
        CZebUmdCharSegmentDlg dialog;
        dialog.values.constantLabel = "PGM";
        dialog.values.deviceName = "MON    1";
        dialog.Create();
        DialogProbe probe(dialog);
        // The choice is clicked before the text is typed, since switching the source replaces what
        // the edit box shows.
        probe.Click(typed.choice);
        probe.Edit(CZebUmdCharSegmentDlg::kEdit, typed.text);
        probe.Click(IDOK);
        EXPECT_EQ(messages.Texts(), std::vector<std::string>{typed.refusal}) << typed.text;
        EXPECT_NE(dialog.result(), IDOK) << typed.text;
        EXPECT_EQ(probe.Text(CZebUmdCharSegmentDlg::kEdit), typed.text) << "kept for correcting";
        // A refused OK must write neither value, whichever of the two was being edited.
        EXPECT_EQ(dialog.values.constantLabel, "PGM") << typed.text;
        EXPECT_EQ(dialog.values.deviceName, "MON    1") << typed.text;
    }
}

// Sets up an editor whose section dialog really opens, with the device U1 in the store for its
// text.
class UmdSectionDialogTest : public ZebPanelFixture
{
protected:
    void SetUp() override
    {
        ZebPanelFixture::SetUp();
        InstallZebDialogRunners(service);
        Attach(umd);
        umd.BuildKeyLayout();
        store.AddDevice("U1", "ZEB-UMD");
        // The face is painted once into a throwaway picture before a test takes its click point
        // from a cell's characterRect.
        QImage face(1100, 700, QImage::Format_RGB32);
        QPainter painter(&face);
        umd.DrawPanel(painter, QRect(0, 0, 1100, 700));
    }

    // Opens the first display section's dialog and types the text there.
    void TypeIntoTheFirstSection(const TypedText& typed, bool thenCancel)
    {
        // Registered before EditSectionAt, which does not return until the modal dialog has
        // closed. The text is captured by value, so the callback holds its own copy.
        DialogProbe::WhenModalShown(
            [typed, thenCancel](DialogProbe& modal)
            {
                modal.Click(typed.choice);
                modal.Edit(CZebUmdCharSegmentDlg::kEdit, typed.text);
                modal.Click(IDOK);
                // A refused OK leaves the dialog open, so tests that expect a refusal must cancel
                // to end the modal call. An accepted text closes it by OK alone.
                if (thenCancel)
                    modal.Click(IDCANCEL);
            });
        // Cell 2 lies in the first section, so a click at its centre edits Display().At(0).
        const ButtonRect& cell = umd.Display().Cell(2).characterRect;
        umd.EditSectionAt((cell.left + cell.right) / 2, (cell.top + cell.bottom) / 2);
    }

    // The first display section as the stored text gives it back.
    CZebUmdSection ReadBack()
    {
        CZebUmdEditor reread;
        Attach(reread);
        EXPECT_EQ(reread.ParseText(umd.TextOf("U1")), 1);
        // Returned as a copy because the section belongs to the local editor, which ends here.
        return *reread.Display().At(0);
    }

    // Declared before the editor, so it is destroyed after it.
    CQtDialogService service;
    CZebUmdEditor umd;
};

TEST_F(UmdSectionDialogTest, ARefusedLabelLeavesTheSectionAndTheStoredTextAsTheyWere)
{
    // The label is set before the text is taken, so the later comparison covers a section that has
    // a label to lose.
    umd.Display().At(0)->label = "PGM";
    const std::string before = umd.TextOf("U1");
    ScriptedMessageBoxResponder messages;
    TypeIntoTheFirstSection({CZebUmdCharSegmentDlg::kUseLabel, "#CAM", nullptr}, true);
    EXPECT_EQ(messages.Texts(), std::vector<std::string>{"The label cannot start with a number sign (#)."});
    EXPECT_EQ(umd.Display().At(0)->label, "PGM");
    EXPECT_EQ(umd.TextOf("U1"), before);
}

// Characters that only begin a comment or a header at a line's start, and
// the quotes the display text does not treat specially, are kept.
TEST_F(UmdSectionDialogTest, LabelsTheTextCanHoldReadBackByteForByte)
{
    // Every label is upper case already, so the editor's upper-casing leaves it alone and the
    // bytes can be compared. "AB  CD" holds its two blanks inside, where trimming the ends does
    // not reach, and "]#" begins with a closing bracket, which starts no header.
    for (const char* label : {"P#G[M", "CAM#1", "X[1]", "A\"B\"", "AB  CD", "]#"})
    {
        TypeIntoTheFirstSection({CZebUmdCharSegmentDlg::kUseLabel, label, nullptr}, false);
        EXPECT_EQ(umd.Display().At(0)->label, label);
        EXPECT_EQ(ReadBack().label, label);
    }
}

// The text names a section's device only by a destination's own line: a
// name that no destination has would be dropped from it on saving.
TEST_F(UmdSectionDialogTest, ADeviceNameNoDestinationHasIsRefusedAndADestinationsIsStored)
{
    ScriptedMessageBoxResponder messages;
    const std::string before = umd.TextOf("U1");
    TypeIntoTheFirstSection({CZebUmdCharSegmentDlg::kUseDevice, "MON    9", nullptr}, true);
    EXPECT_EQ(messages.Texts(), std::vector<std::string>{"There is no destination device named MON    9."});
    EXPECT_EQ(umd.TextOf("U1"), before);

    // This name is accepted, so OK closes the dialog and no cancel is needed.
    TypeIntoTheFirstSection({CZebUmdCharSegmentDlg::kUseDevice, "MON    2", nullptr}, false);
    const CZebUmdSection stored = ReadBack();
    EXPECT_EQ(stored.sourceKind, CZebUmdSection::kShowsDevice);
    // Only the name was typed; the key 2 has to come from the destination that bears it.
    EXPECT_EQ(stored.deviceKey, 2);
    EXPECT_EQ(stored.deviceName, "MON    2");
    // One responder serves both dialogs, so a count still at one shows that the second raised no
    // message.
    EXPECT_EQ(messages.Texts().size(), 1u);
}
