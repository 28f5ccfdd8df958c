/*
 * Checks the property page of a menu: showing a menu fills the edits, and typing goes back into
 * that same menu at once, each change being announced to the recording target. Tests therefore
 * show a menu first, type through the edits and then read the menu's fields. Names are trimmed and
 * cut to a length, a menu not in use gets its button label from its name, and commas and double
 * quotes are turned away.
 */
#include "CMenuPropertySheet.h"

#include "CCfgMenu.h"
#include "DialogProbe.h"
#include "RecordingMessageTarget.h"
#include "ScriptedMessageBoxResponder.h"

#include <QLabel>
#include <QLineEdit>

#include <gtest/gtest.h>

namespace
{

class CMenuPropertySheetTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        menu.slot = 2;
        // In use, so typing a name leaves the two labels alone unless a test clears this flag.
        menu.used = true;
        menu.name = "MAIN";
        menu.description = "Studio A";
        menu.topLabel = "STU";
        menu.bottomLabel = "A";
        sheet.CreateChild(host);
    }
    // Enters the text one character at a time at the cursor, so the page sees a separate change
    // for each, as with real typing.
    void Type(int id, const std::string& text)
    {
        auto* edit = DialogProbe(sheet.Page()).Find<QLineEdit>(id);
        for (const char c : text)
            edit->insert(QString(QChar(c)));
    }

    QWidget host;
    RecordingMessageTarget dialog;
    CMenuPropertySheet sheet{&dialog};
    CCfgMenu menu;
};

TEST_F(CMenuPropertySheetTest, ShowingAMenuFillsThePageWithoutWritingBack)
{
    sheet.ShowMenu(&menu);
    DialogProbe page(sheet.Page());
    EXPECT_EQ(page.Text(CMainMenuPropPage::kName), "MAIN");
    EXPECT_EQ(page.Text(CMainMenuPropPage::kDescription), "Studio A");
    EXPECT_EQ(page.Text(CMainMenuPropPage::kLabelTop), "STU");
    EXPECT_EQ(page.Text(CMainMenuPropPage::kLabelBottom), "A");
    // Filling the edits changes their text too, but that must not count as typing.
    EXPECT_TRUE(dialog.Messages().empty());
}

TEST_F(CMenuPropertySheetTest, ANameIsStoredTrimmedAndEveryKeystrokeIsAnnounced)
{
    sheet.ShowMenu(&menu);
    // Clearing the edit is a change of its own and sends the first of the messages counted below.
    DialogProbe(sheet.Page()).Find<QLineEdit>(CMainMenuPropPage::kName)->clear();
    Type(CMainMenuPropPage::kName, " NEWS ");
    // Only the stored name loses its outer blanks; both blanks typed still count as keystrokes.
    EXPECT_EQ(menu.name, "NEWS");
    const std::vector<RecordedMessage> messages = dialog.Messages();
    ASSERT_EQ(messages.size(), 7u); // the clearing and six keystrokes
    EXPECT_EQ(messages.back(), (RecordedMessage{CMenuPropertySheet::kMenuNameChanged, 3, 3, false}));
    DialogProbe(sheet.Page()).Edit(CMainMenuPropPage::kDescription, "Studio B");
    EXPECT_EQ(menu.description, "Studio B");
}

TEST_F(CMenuPropertySheetTest, EditsStopAtTheirLimits)
{
    sheet.ShowMenu(&menu);
    DialogProbe(sheet.Page()).Find<QLineEdit>(CMainMenuPropPage::kLabelTop)->clear();
    Type(CMainMenuPropPage::kLabelTop, "123456789");
    // The name still holds MAIN, so 16 of the 30 characters fit before the limit of 20.
    Type(CMainMenuPropPage::kName, std::string(30, 'X'));
    EXPECT_EQ(menu.topLabel, "12345678");
    EXPECT_EQ(menu.name.size(), 20u);
}

// A menu not in use takes its button label from the name typed for it, as
// the menus grid's Name cell gives it; a menu in use keeps its own label.
TEST_F(CMenuPropertySheetTest, OnlyAMenuNotInUseTakesItsLabelFromTheTypedName)
{
    for (const bool used : {false, true})
    {
        menu.used = used;
        CCfgMenu other;
        // Another menu is shown in between, so the page takes up this one anew with its changed
        // flag. It lives for one round only, and the page has left it by then.
        sheet.ShowMenu(&other);
        sheet.ShowMenu(&menu);
        DialogProbe(sheet.Page()).Find<QLineEdit>(CMainMenuPropPage::kName)->clear();
        Type(CMainMenuPropPage::kName, "SUB MENU");
        // The name is split at the blank: SUB goes to the top label and MENU to the bottom one. A
        // menu in use keeps STU and A.
        EXPECT_EQ(menu.topLabel, used ? "STU" : "SUB") << used;
        EXPECT_EQ(menu.bottomLabel, used ? "A" : "MENU") << used;
        EXPECT_EQ(DialogProbe(sheet.Page()).Text(CMainMenuPropPage::kLabelTop), menu.topLabel) << used;
        // The first round overwrote both labels; the second needs the old ones to show that they
        // are kept.
        menu.topLabel = "STU";
        menu.bottomLabel = "A";
    }
}

TEST_F(CMenuPropertySheetTest, AfterAResetTypingReachesNoMenu)
{
    sheet.ShowMenu(&menu);
    // The reset empties the edits and lets go of the menu, so the typing below has nowhere to go.
    sheet.ResetMenuPage();
    EXPECT_EQ(DialogProbe(sheet.Page()).Text(CMainMenuPropPage::kName), "");
    Type(CMainMenuPropPage::kName, "LATE");
    Type(CMainMenuPropPage::kLabelBottom, "B");
    EXPECT_EQ(menu.name, "MAIN");
    EXPECT_EQ(menu.bottomLabel, "A");
    EXPECT_TRUE(dialog.Messages().empty());
}

// The configuration text splits the menu's texts at a comma and ends them
// at a double quote: a keystroke that brings one is refused, the menu keeps
// its text and the edit shows it again, and the reason shows beside the
// edit, not in a box that would take the keys typed next.
TEST_F(CMenuPropertySheetTest, TextsThePanelCouldNotGetBackAreRefusedAsTheyAreTyped)
{
    // Each row ties an edit to the menu field behind it and to the words its notice uses; both
    // label edits share one wording.
    const struct
    {
        int edit;
        std::string CCfgMenu::*field;
        const char* label;
    } edits[] = {
        {CMainMenuPropPage::kName, &CCfgMenu::name, "menu name"},
        {CMainMenuPropPage::kDescription, &CCfgMenu::description, "menu description"},
        {CMainMenuPropPage::kLabelTop, &CCfgMenu::topLabel, "button label"},
        {CMainMenuPropPage::kLabelBottom, &CCfgMenu::bottomLabel, "button label"},
    };
    sheet.ShowMenu(&menu);
    for (const auto& e : edits)
        for (const auto& [typed, character] :
             {std::pair<const char*, const char*>{",", "a comma (,)"}, {"\"", "a double quote (\")"}})
        {
            // A new responder for each round, so a box is counted against the edit and character
            // that raised it.
            ScriptedMessageBoxResponder boxes;
            // Read before typing, since the field must come out of the refusal unchanged, and the
            // edit must show the same text.
            const std::string before = menu.*e.field;
            Type(e.edit, typed);
            EXPECT_TRUE(boxes.Texts().empty());
            const auto* notice = sheet.Page().findChild<QLabel*>("fieldNotice");
            ASSERT_NE(notice, nullptr);
            EXPECT_FALSE(notice->isHidden());
            EXPECT_EQ(notice->text().toStdString(),
                      std::string("The ") + e.label + " cannot contain " + character + ".");
            EXPECT_EQ(menu.*e.field, before);
            EXPECT_EQ(DialogProbe(sheet.Page()).Text(e.edit), before);
        }
    // Semicolons, blanks and brackets pass. They land after the old text, so the refusals have
    // left the cursor at the end.
    Type(CMainMenuPropPage::kDescription, "; [A]");
    EXPECT_EQ(menu.description, "Studio A; [A]");
}

} // namespace
