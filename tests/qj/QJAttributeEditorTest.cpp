/*
 * Checks which keys a change on the attribute page is written to and which messages the dialog
 * receives for it. Show names one key and its row, SetSelection a list of keys and a row range;
 * the editor then writes through those pointers into the fixture's keys. Some changes touch only
 * the shown key, others the whole selection, and Forget ends both. The last test takes the
 * receiving side, where ApplyPosted writes a posted change into a further key.
 */
#include "QJAttributeEditor.h"

#include "CCfgControls.h"
#include "RecordingMessageTarget.h"
#include "ScriptedMessageBoxResponder.h"

#include <gtest/gtest.h>

namespace
{

class QJAttributeEditorTest : public ::testing::Test
{
protected:
    // Declared before the editor, which takes its address and so must be destroyed first.
    RecordingMessageTarget dialog;
    QJAttributeEditor editor{&dialog};
    CCfgControls keys[3];
};

// keys[1] is selected but not shown, so its param4 stays at -1. In the 1134 messages the second
// number tells the colours apart: 0 for on, 1 for off, 2 for the combo colour; the third is the
// new value.
TEST_F(QJAttributeEditorTest, ColourChangesGoToTheShownKeyOnlyAndAreAnnounced)
{
    editor.Show(&keys[0], nullptr, 4, false);
    editor.SetSelection({&keys[0], &keys[1]}, nullptr, 4, 5);
    editor.OnButtonOnColorChanged(0x00FF00);
    editor.OnButtonOffColorChanged(0x0000FF);
    editor.OnComboColorChanged(7);
    editor.OnSecondOptionChanged(2);
    EXPECT_EQ(keys[0].attributes.param4, 0x00FF00);
    EXPECT_EQ(keys[0].attributes.param5, 0x0000FF);
    EXPECT_EQ(keys[0].attributes.alternateValue, 7);
    EXPECT_EQ(keys[0].attributes.salvo, 2);
    EXPECT_EQ(keys[1].attributes.param4, -1);
    const std::vector<RecordedMessage> expected = {
        {1134, 0, 0x00FF00, false}, {1134, 1, 0x0000FF, false}, {1134, 2, 7, false}, {1137, 0, 2, false}};
    EXPECT_EQ(dialog.Messages(), expected);
}

// Here the shown key lies outside the selection, which proves that the selection alone decides:
// keys[0] keeps its status id of -1.
TEST_F(QJAttributeEditorTest, StatusAndTextsGoToTheWholeSelectionWithoutAMessage)
{
    editor.Show(&keys[0], nullptr, 1, false);
    editor.SetSelection({&keys[1], &keys[2]}, nullptr, 2, 3);
    editor.OnCmdStatusChanged(12, "Tally");
    editor.OnPrimaryTextChanged("CAM1");
    for (const int key : {1, 2})
    {
        EXPECT_EQ(keys[key].attributes.statusId, 12);
        EXPECT_EQ(keys[key].attributes.statusName, "Tally");
        EXPECT_EQ(keys[key].attributes.primaryText, "CAM1");
    }
    EXPECT_EQ(keys[0].attributes.statusId, -1);
    EXPECT_TRUE(dialog.Messages().empty());
}

// The configuration text splits a key text at a comma and ends it at a
// double quote: such a text is refused with a message, and no key of the
// selection takes it; other separators and Windows-1252 letters are taken.
TEST_F(QJAttributeEditorTest, KeyTextsThePanelCouldNotGetBackAreRefused)
{
    using Setter = std::string (QJAttributeEditor::*)(const std::string&);
    // Pointers to the setter and to its field let the same cases run over all three key texts.
    const struct
    {
        Setter setter;
        std::string CCfgCtrlAttrib::*field;
    } texts[] = {
        {&QJAttributeEditor::OnPrimaryTextChanged, &CCfgCtrlAttrib::primaryText},
        {&QJAttributeEditor::OnSecondaryTextChanged, &CCfgCtrlAttrib::secondaryText},
        {&QJAttributeEditor::OnAuxTextChanged, &CCfgCtrlAttrib::auxText},
    };
    // A null message marks a text that must be taken unchanged, including its outer blanks and its
    // bytes above 0x7F.
    const struct
    {
        const char* typed;
        const char* message;
    } cases[] = {
        {"CAM,1", "The key text cannot contain a comma (,)."},
        {"\"CAM1", "The key text cannot contain a double quote (\")."},
        {"CA\"M1", "The key text cannot contain a double quote (\")."},
        {" [C;M] ", nullptr},
        {"CAM\xE9\x80", nullptr},
    };
    editor.Show(&keys[0], nullptr, 1, false);
    editor.SetSelection({&keys[1], &keys[2]}, nullptr, 2, 3);
    for (const auto& text : texts)
        for (const auto& c : cases)
        {
            // Made anew for each case, so that Texts can only hold boxes raised by this one.
            ScriptedMessageBoxResponder boxes;
            // The known old value makes a refused text visible: the field must still read OLD
            // afterwards.
            keys[1].attributes.*text.field = "OLD";
            // The setter returns the reason for a refusal, and an empty string when the text was
            // taken.
            const std::string refusal = (editor.*text.setter)(c.typed);
            EXPECT_EQ(refusal, c.message ? c.message : "") << c.typed;
            EXPECT_EQ(keys[1].attributes.*text.field, refusal.empty() ? c.typed : "OLD") << c.typed;
            EXPECT_TRUE(boxes.Texts().empty()) << "the page shows the reason";
        }
}

// Without a selection the change goes to the shown key and the message names its row as both ends,
// 9 to 9. Once a selection is set, its range 2 to 3 is sent instead. A menu is stored in the same
// deviceKey and deviceName as a device.
TEST_F(QJAttributeEditorTest, DeviceChangesRedrawTheShownRowOrTheSelectedRange)
{
    editor.Show(&keys[0], nullptr, 9, false);
    editor.OnComboDeviceChanged(3, "VTR3");
    editor.SetSelection({&keys[1], &keys[2]}, nullptr, 2, 3);
    editor.OnMenuChanged(17, "MAIN");
    EXPECT_EQ(keys[0].deviceKey, 3);
    EXPECT_EQ(keys[0].deviceName, "VTR3");
    EXPECT_EQ(keys[2].deviceKey, 17);
    EXPECT_EQ(keys[2].deviceName, "MAIN");
    const std::vector<RecordedMessage> expected = {{1132, 9, 9, false}, {1132, 2, 3, false}};
    EXPECT_EQ(dialog.Messages(), expected);
}

// After Forget the editor must not write through the pointer it got from Show, so changes that
// arrive late leave the key and the dialog untouched, and the current row reads -1.
TEST_F(QJAttributeEditorTest, AfterForgettingNothingIsWrittenOrPosted)
{
    editor.Show(&keys[0], nullptr, 1, false);
    editor.Forget();
    editor.OnPrimaryTextChanged("LATE");
    editor.OnButtonOnColorChanged(5);
    editor.OnComboListChanged(6);
    EXPECT_TRUE(keys[0].attributes.primaryText.empty());
    EXPECT_EQ(keys[0].attributes.param4, -1);
    EXPECT_TRUE(dialog.Messages().empty());
    EXPECT_EQ(editor.CurrentRow(), -1);
}

} // namespace

namespace
{

TEST(QJAttributeEditorPostedTest, APostedChangeLandsInTheSameFieldOfAnotherKey)
{
    struct Case
    {
        unsigned message;
        int wParam;
        int CCfgCtrlAttrib::*field;
    };
    // The combo colour is listed twice because one such message fills both alternateValue and
    // salvo. The sticky, name size and pressed-on-load messages all write partitionChoice, so each
    // has to carry the whole value and not just its own bit.
    const Case cases[] = {
        {QJAttributeEditor::kColourChanged, QJAttributeEditor::kOnColour, &CCfgCtrlAttrib::param4},
        {QJAttributeEditor::kColourChanged, QJAttributeEditor::kOffColour, &CCfgCtrlAttrib::param5},
        {QJAttributeEditor::kColourChanged, QJAttributeEditor::kComboColour, &CCfgCtrlAttrib::alternateValue},
        {QJAttributeEditor::kColourChanged, QJAttributeEditor::kComboColour, &CCfgCtrlAttrib::salvo},
        {QJAttributeEditor::kStickyChanged, 0, &CCfgCtrlAttrib::partitionChoice},
        {QJAttributeEditor::kNameSizeChanged, 0, &CCfgCtrlAttrib::partitionChoice},
        {QJAttributeEditor::kPressedOnLoadChanged, 0, &CCfgCtrlAttrib::partitionChoice},
        {QJAttributeEditor::kSecondOptionChanged, 0, &CCfgCtrlAttrib::salvo},
    };
    for (const Case& c : cases)
    {
        // A fresh key for each case keeps a value written by an earlier message from passing for
        // this one's.
        CCfgControls key;
        QJAttributeEditor::ApplyPosted(key, c.message, c.wParam, 0x44);
        EXPECT_EQ(key.attributes.*c.field, 0x44) << c.message << "/" << c.wParam;
    }
}

} // namespace
