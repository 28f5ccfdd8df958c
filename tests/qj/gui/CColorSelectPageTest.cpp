/*
 * Checks the button attributes tab of a property sheet against the key it edits. The sheet is
 * given parsed colour and function definitions, then a key; the page shows the key's colours and
 * flags, writes each change straight into the key and announces it to the recording target. So
 * most tests follow one path: show the key, work a control, then compare the key's fields and the
 * recorded messages. The rest cover which controls a function brings up, what a reset cuts off,
 * and how Enter and Escape are handled.
 */
#include "CColorSelectPage.h"

#include "CCfgControls.h"
#include "CFxnAccess.h"
#include "CMyPropertySheet.h"
#include "DialogProbe.h"
#include "EventPump.h"
#include "RecordingMessageTarget.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>

#include <cstdlib>

#include <gtest/gtest.h>

namespace
{

// Each colour line gives a name, its RGB value and the number a key stores for it: 2 stands for
// PB_RED2 and -1 for <Default>. The function blocks define the functions 5, 6 and 21 that the
// tests give their key.
const char* const kDefinitions = "#define <Default> (RGB(192,192,192)), -1, Default\n"
                                 "#define PB_RED2 (RGB(255,0,0)), 2, Red 2\n"
                                 "#define PB_GRN2 (RGB(0,255,0)), 4, Green 2\n"
                                 "#define PB_BLU2 (RGB(0,0,255)), 6, Blue 2\n"
                                 "[FUNCTION_DEF]\nFUNCTIONID=5\nFUNCTIONNAME=Fixed Router Source\nSUBFUNCTIONID=-1\n"
                                 "[FUNCTION_DEF]\nFUNCTIONID=6\nFUNCTIONNAME=Fixed Router Destination\n"
                                 "SUBFUNCTIONID=-1\n"
                                 "[FUNCTION_DEF]\nFUNCTIONID=21\nFUNCTIONNAME=Source Select\nSUBFUNCTIONID=-1\n";

// Keys reach the host only when the page lets them through.
class KeyRecordingHost : public QWidget
{
public:
    std::vector<int> keys;

protected:
    // The base class is not called, so a key that arrives is only noted and has no further effect.
    void keyPressEvent(QKeyEvent* event) override { keys.push_back(event->key()); }
};

class CColorSelectPageTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        definitions.SetMode(1);
        definitions.Parse(kDefinitions);
        sheet.SetDefinitions(&definitions);
        sheet.CreateChild(host);
        key.function = 5;
        key.attributes.param4 = 2;
        key.attributes.param5 = -1;
        key.attributes.alternateValue = 6;
        // The flags share this byte: 0x45 is 0x40 for the full menu choice, 0x04 for
        // four-character names and 0x01 for sticky.
        key.attributes.partitionChoice = 0x45;
        // Bit 0x02 disables the destination; bit 0x01, clear here, disables the source.
        key.attributes.salvo = 0x02;
    }
    CColorSelectPage& Page() { return sheet.ColourPage(); }
    DialogProbe Probe() { return DialogProbe(Page()); }
    QComboBox* Combo(int id) { return Probe().Find<QComboBox>(id); }
    // Asks whether the control itself was hidden. Most tests never show the host, and there
    // isVisible would be false for every control.
    bool Hidden(int id) { return Probe().Find<QWidget>(id)->isHidden(); }
    // Plays a user's choice. Setting the index from code does not emit activated, which Qt keeps
    // for user actions, so the signal is sent by hand.
    void Choose(int id, const QString& text)
    {
        QComboBox* combo = Combo(id);
        combo->setCurrentIndex(combo->findText(text));
        Q_EMIT combo->activated(combo->currentIndex());
    }
    void Focus(int id)
    {
        QWidget* control = Probe().Find<QWidget>(id);
        control->setFocus();
        // A failed assertion here leaves only this helper; the calling test runs on, already
        // marked as failed.
        ASSERT_TRUE(PumpUntil([this, control] { return Page().focusWidget() == control; }));
    }
    // Sends the key straight to the control. If neither the control nor the page accepts it, Qt
    // passes it up through the parents to the host, which notes it.
    void Press(int id, Qt::Key pressed)
    {
        QKeyEvent event(QEvent::KeyPress, pressed, Qt::NoModifier);
        QApplication::sendEvent(Probe().Find<QWidget>(id), &event);
    }

    KeyRecordingHost host;
    RecordingMessageTarget dialog;
    CFxnAccess definitions;
    // Declared after the host, the message target and the definitions it works with, so it is
    // destroyed before them.
    CMyPropertySheet sheet{&dialog};
    CCfgControls key;
};

TEST_F(CColorSelectPageTest, TheSecondTabShowsTheKeysColoursAndFlags)
{
    sheet.ShowAttributes(&key, nullptr, 3, false);
    ASSERT_EQ(sheet.Tabs().size(), 2u);
    EXPECT_EQ(sheet.Tabs()[1].caption, "Button Attributes");
    EXPECT_EQ(sheet.Tabs()[1].backColour, 0x99FFFFu);
    EXPECT_EQ(Combo(CColorSelectPage::kOnColour)->currentText(), "PB_RED2");
    EXPECT_EQ(Combo(CColorSelectPage::kOffColour)->currentText(), "<Default>");
    EXPECT_EQ(Combo(CColorSelectPage::kComboColour)->currentText(), "PB_BLU2");
    // The three named colours and <Default>.
    EXPECT_EQ(Combo(CColorSelectPage::kOnColour)->count(), 4);
    const DialogProbe page = Probe();
    EXPECT_TRUE(page.IsChecked(CColorSelectPage::kSticky));
    EXPECT_FALSE(page.IsChecked(CColorSelectPage::kPressedOnLoad));
    EXPECT_TRUE(page.IsChecked(CColorSelectPage::kFourChar));
    EXPECT_FALSE(page.IsChecked(CColorSelectPage::kEightChar));
    EXPECT_EQ(Combo(CColorSelectPage::kLoadFullMenu)->currentData().toInt(), 64);
    EXPECT_FALSE(page.IsChecked(CColorSelectPage::kDisableSource));
    EXPECT_TRUE(page.IsChecked(CColorSelectPage::kDisableDestination));
    EXPECT_TRUE(dialog.Messages().empty()) << "showing a key writes nothing back";
}

TEST_F(CColorSelectPageTest, TheOptionalControlsFollowTheKeysFunction)
{
    struct Case
    {
        int function;
        bool displayLabel;
        bool comboColour;
        bool loadFullMenu;
    };
    // One sheet shows the three functions in turn, so controls must come back as well as go: the
    // display label is hidden for 5, shown for 6 and hidden again for 21.
    const Case cases[] = {{5, false, true, false}, {6, true, false, false}, {21, false, false, true}};
    for (const Case& c : cases)
    {
        key.function = c.function;
        sheet.ShowAttributes(&key, nullptr, 1, false);
        // The two disable boxes appear and vanish together with the display label.
        for (const int id : {CColorSelectPage::kDisplayLabel, CColorSelectPage::kDisplayLabelLabel,
                             CColorSelectPage::kDisableSource, CColorSelectPage::kDisableDestination})
            EXPECT_EQ(Hidden(id), !c.displayLabel) << c.function << " " << id;
        EXPECT_EQ(Hidden(CColorSelectPage::kComboColour), !c.comboColour) << c.function;
        EXPECT_EQ(Hidden(CColorSelectPage::kComboLabel), !c.comboColour) << c.function;
        EXPECT_EQ(Hidden(CColorSelectPage::kLoadFullMenu), !c.loadFullMenu) << c.function;
        EXPECT_EQ(Hidden(CColorSelectPage::kLoadFullMenuLabel), !c.loadFullMenu) << c.function;
        EXPECT_TRUE(Hidden(CColorSelectPage::kSpare)) << "a box without a caption or a use is never shown";
    }
}

TEST_F(CColorSelectPageTest, ChangesGoToTheShownKeyAndAreAnnounced)
{
    using Editor = QJAttributeEditor;
    // The changes below run in a fixed order, because the messages are compared as a sequence and
    // each flag message carries the whole byte as it stands at that moment.
    sheet.ShowAttributes(&key, nullptr, 3, false);
    Choose(CColorSelectPage::kOnColour, "PB_GRN2");
    Choose(CColorSelectPage::kComboColour, "PB_GRN2");
    const DialogProbe page = Probe();
    page.Check(CColorSelectPage::kSticky, false);
    page.Check(CColorSelectPage::kEightChar);
    Choose(CColorSelectPage::kLoadFullMenu, "Without Active Dest");
    page.Check(CColorSelectPage::kPressedOnLoad);
    page.Check(CColorSelectPage::kDisableSource);
    // The off colour already was <Default>; choosing it again still writes -1 and sends a message.
    Choose(CColorSelectPage::kOffColour, "<Default>");

    const CCfgCtrlAttrib& written = key.attributes;
    EXPECT_EQ(written.param4, 4);
    EXPECT_EQ(written.param5, -1);
    EXPECT_EQ(written.alternateValue, 4);
    // The byte goes from 0x45 to 0x44 without sticky, to 0x40 as the eight-character box clears
    // 0x04 and sets no bit of its own, to 0x80 as the menu choice replaces 0x40, and to 0x82 with
    // pressed on load.
    EXPECT_EQ(written.partitionChoice, 0x82);
    // Combo colour 4 plus 0x01 for the source gives 0x05; the 0x02 the key began with is gone.
    EXPECT_EQ(written.salvo, 0x05) << "the disable boxes start from the combo colour the picker wrote";
    EXPECT_FALSE(page.IsChecked(CColorSelectPage::kFourChar));
    EXPECT_EQ(dialog.Messages(), (std::vector<RecordedMessage>{
                                     {Editor::kColourChanged, Editor::kOnColour, 4, false},
                                     {Editor::kColourChanged, Editor::kComboColour, 4, false},
                                     {Editor::kStickyChanged, 0, 0x44, false},
                                     {Editor::kNameSizeChanged, 0, 0x40, false},
                                     {Editor::kPressedOnLoadChanged, 0, 0x80, false},
                                     {Editor::kPressedOnLoadChanged, 0, 0x82, false},
                                     {Editor::kSecondOptionChanged, 0, 0x05, false},
                                     {Editor::kColourChanged, Editor::kOffColour, -1, false},
                                 }));
}

TEST_F(CColorSelectPageTest, AfterAResetTheBoxesAndPickersWriteNothing)
{
    sheet.ShowAttributes(&key, nullptr, 3, false);
    sheet.ResetActivePage();
    // The controls still react after the reset, but the page has let go of the key, so its flags
    // and on colour must keep the values from SetUp.
    Probe().Check(CColorSelectPage::kSticky, false);
    Choose(CColorSelectPage::kOnColour, "PB_GRN2");
    EXPECT_EQ(key.attributes.partitionChoice, 0x45);
    EXPECT_EQ(key.attributes.param4, 2);
    EXPECT_TRUE(dialog.Messages().empty());
}

TEST_F(CColorSelectPageTest, EnterTogglesTheFocusedNameSizeBoxAndNeitherEnterNorEscapeLeavesThePage)
{
    // Only sticky is set, so the four-character box starts unchecked and the first Enter has to
    // check it.
    key.attributes.partitionChoice = 0x01;
    sheet.ShowAttributes(&key, nullptr, 3, false);
    sheet.SetActivePage(1);
    host.show();
    // A control gets the keyboard focus only in an active window, so the tab is chosen and the
    // host brought up before any focus is set.
    host.activateWindow();
    ASSERT_TRUE(PumpUntil([this] { return host.isActiveWindow(); }));
    Focus(CColorSelectPage::kFourChar);

    Press(CColorSelectPage::kFourChar, Qt::Key_Return);
    EXPECT_TRUE(Probe().IsChecked(CColorSelectPage::kFourChar));
    EXPECT_FALSE(Probe().IsChecked(CColorSelectPage::kEightChar));
    // 0x01 plus 0x04; the second press takes 0x04 away again.
    EXPECT_EQ(key.attributes.partitionChoice, 0x05);
    Press(CColorSelectPage::kFourChar, Qt::Key_Return);
    EXPECT_FALSE(Probe().IsChecked(CColorSelectPage::kFourChar));
    EXPECT_EQ(key.attributes.partitionChoice, 0x01);
    Press(CColorSelectPage::kFourChar, Qt::Key_Escape);
    Focus(CColorSelectPage::kSticky);
    // Key_Enter is the key of the number pad and Key_Return the main one; the page has to hold
    // back both.
    Press(CColorSelectPage::kSticky, Qt::Key_Enter);
    EXPECT_EQ(key.attributes.partitionChoice, 0x01) << "Enter elsewhere changes no flag";
    EXPECT_TRUE(host.keys.empty());
    // One message for each of the two toggles. Escape, and Enter on the sticky box, announce
    // nothing.
    EXPECT_EQ(dialog.Messages().size(), 2u);
}

TEST_F(CColorSelectPageTest, Screenshot)
{
    key.function = 5;
    sheet.ShowAttributes(&key, nullptr, 1, false);
    sheet.SetActivePage(1);
    // The host takes the sheet's size so that it does not cut off part of the picture.
    host.resize(sheet.size());
    host.show();
    ASSERT_TRUE(PumpUntil([this] { return Page().isVisible(); }));
    if (const char* folder = std::getenv("VARC_SCREENSHOT_DIR"))
        sheet.grab().toImage().save(QString("%1/QJButtonAttributesTab.png").arg(folder));
}

} // namespace
