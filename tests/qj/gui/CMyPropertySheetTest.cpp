/*
 * Drives the attribute sheet for QJ keys through its widgets. A test fills a CCfgControls on the
 * stack, passes its address to ShowAttributes with a row number, and then checks which page became
 * active, what the page's controls show and what was written into the key. The sheet works on that
 * key directly, so page edits land in the test's own object. The fixture hands the sheet its
 * definitions and controller first, and a recording target collects the messages the sheet sends.
 */
#include "CMyPropertySheet.h"

#include "CCfgControls.h"
#include "CFxnAccess.h"
#include "CJR4Editor.h"
#include "DialogProbe.h"
#include "EventPump.h"
#include "RecordingMessageTarget.h"

#include <QComboBox>

#include <cstdlib>

#include <gtest/gtest.h>

namespace
{

// A few QJ definitions: statuses 90 and 91 are named by definitions of
// their own; function 5 lists them, function 2 has none.
const char* const kDefinitions = "[FUNCTION_DEF]\nFUNCTIONID=5\nFUNCTIONNAME=Fixed Router Source\nSUBFUNCTIONID=-1\n"
                                 "DEFAULTSTATUSID=91\nSTATUSIDARRAYSIZE=2\nSTATUSIDARRAY=91,90\n"
                                 "[FUNCTION_DEF]\nFUNCTIONID=2\nFUNCTIONNAME=Load Menu\nSUBFUNCTIONID=-1\n"
                                 "[FUNCTION_DEF]\nFUNCTIONID=27\nFUNCTIONNAME=Ganged Take\nSUBFUNCTIONID=-1\n"
                                 "[FUNCTION_DEF]\nFUNCTIONID=35\nFUNCTIONNAME=Salvo\nSUBFUNCTIONID=-1\n"
                                 "[FUNCTION_DEF]\nFUNCTIONID=26\nFUNCTIONNAME=Text Key\nSUBFUNCTIONID=-1\n"
                                 "[FUNCTION_DEF]\nFUNCTIONID=90\nFUNCTIONNAME=Tally Off\nSUBFUNCTIONID=-1\n"
                                 "[FUNCTION_DEF]\nFUNCTIONID=91\nFUNCTIONNAME=Tally On\nSUBFUNCTIONID=-1\n";

class CMyPropertySheetTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        definitions.SetMode(1);
        definitions.Parse(kDefinitions);
        sheet.SetDefinitions(&definitions);
        sheet.SetController(&controller);
        sheet.CreateChild(host);
    }
    QComboBox* Combo(QWidget& page, int id) { return DialogProbe(page).Find<QComboBox>(id); }
    // Keeps the list order, so a comparison with the result checks the order of the items as well
    // as their texts.
    static std::vector<std::string> Texts(const QComboBox& combo)
    {
        std::vector<std::string> texts;
        for (int index = 0; index < combo.count(); ++index)
            texts.push_back(combo.itemText(index).toStdString());
        return texts;
    }

    // Members are destroyed in reverse order, so the sheet goes before the host it was created in
    // and before the definitions, controller and message target whose addresses it was given. Keep
    // the sheet last.
    QWidget host;
    RecordingMessageTarget dialog;
    CFxnAccess definitions;
    CJR4Editor controller;
    CMyPropertySheet sheet{&dialog};
};

// Function 5 has the status array 91,90 with 91 as its default. The key starts without a status,
// so 91 is filled in, and the names come from the definitions whose FUNCTIONID is 90 and 91. The
// list shows 90's name first although the array starts with 91.
TEST_F(CMyPropertySheetTest, ASourceKeyShowsTheDefaultPageWithItsStatusesAndDefaults)
{
    CCfgControls key;
    key.function = 5;
    key.deviceName = "VTR7";
    key.attributes.primaryText = "VT";
    sheet.ShowAttributes(&key, nullptr, 3, false);
    EXPECT_EQ(sheet.Container().ActiveIndex(), QJAttributePageRules::kDefaultPage);
    EXPECT_EQ(key.attributes.workText, "Fixed Router Source");
    EXPECT_EQ(key.attributes.statusId, 91);
    EXPECT_EQ(key.attributes.statusName, "Tally On");
    QComboBox* statuses = Combo(sheet.DefaultPage(), CQJCommandPage::kStatus);
    EXPECT_EQ(Texts(*statuses), (std::vector<std::string>{"Tally Off", "Tally On"}));
    EXPECT_EQ(statuses->currentText(), "Tally On");
    DialogProbe page(sheet.DefaultPage());
    EXPECT_EQ(page.Text(CDefaultAttrbPage::kDevice), "VTR7");
    EXPECT_EQ(page.Text(CQJCommandPage::kPrimaryText), "VT");
    EXPECT_TRUE(dialog.Messages().empty()) << "filling the page writes nothing back";

    // The edit reaches the key at once, with no OK step, so a key must outlive the time it is
    // shown.
    page.Edit(CQJCommandPage::kPrimaryText, "VTR");
    EXPECT_EQ(key.attributes.primaryText, "VTR");
}

TEST_F(CMyPropertySheetTest, AChosenFontRedrawsTheKeysRow)
{
    CCfgControls key;
    key.function = 5;
    sheet.ShowAttributes(&key, nullptr, 4, false);
    QComboBox* fonts = Combo(sheet.DefaultPage(), CDefaultAttrbPage::kFont);
    EXPECT_EQ(fonts->currentText(), "<Default>");
    // The font is found by its item data, 6, which need not be its position in the list.
    fonts->setCurrentIndex(fonts->findData(6));
    // QComboBox emits activated only for a user's choice and not for setCurrentIndex, so the test
    // emits it by hand.
    Q_EMIT fonts->activated(fonts->currentIndex());
    EXPECT_EQ(key.attributes.listChoice, 6);
    // The row passed to ShowAttributes, 4, comes back as both the first and the last number of the
    // message.
    EXPECT_EQ(dialog.Messages(), (std::vector<RecordedMessage>{{QJAttributeEditor::kRowsChanged, 4, 4, false}}));
}

TEST_F(CMyPropertySheetTest, AFunctionWithoutStatusesShowsItsOwnName)
{
    CCfgControls key;
    key.function = 2;
    sheet.ShowAttributes(&key, nullptr, 1, false);
    EXPECT_EQ(sheet.Container().ActiveIndex(), QJAttributePageRules::kMenuPage);
    QComboBox* statuses = Combo(sheet.MenuPage(), CQJCommandPage::kStatus);
    EXPECT_EQ(Texts(*statuses), (std::vector<std::string>{"Load Menu"}));
    // The only entry stands for no status at all, which its data marks with -1.
    EXPECT_EQ(statuses->currentData().toInt(), -1);
    EXPECT_EQ(key.attributes.statusName, "Load Menu");
}

TEST_F(CMyPropertySheetTest, FixedListsKeepTheirOrderInTheUnsortedList)
{
    CCfgControls key;
    key.function = 27;
    // The list has three entries, so 6 is not a position: the entry is chosen by the value it
    // carries, and 6 belongs to Toggle.
    key.deviceKey = 6;
    sheet.ShowAttributes(&key, nullptr, 1, false);
    EXPECT_EQ(sheet.Container().ActiveIndex(), QJAttributePageRules::kCategoryPage);
    QComboBox& list = sheet.CategoryPage().ListInUse();
    EXPECT_EQ(list.objectName(), DialogProbe::Name(CSelCatAttrbPage::kFixedList));
    EXPECT_EQ(Texts(list), (std::vector<std::string>{"Off", "On", "Toggle"}));
    EXPECT_EQ(list.currentText(), "Toggle");
    EXPECT_EQ(DialogProbe(sheet.CategoryPage()).Text(CSelCatAttrbPage::kTitle), "Ganged Take Mode");
}

TEST_F(CMyPropertySheetTest, SalvoKeysListOnlySalvosWithSteps)
{
    // Giving step 0 of salvo 12 a destination is enough to make the salvo count as having steps.
    // The other salvos stay untouched and are missing from the list.
    controller.SalvoBuffers().Step(12, 0).destination = 1;
    CCfgControls key;
    key.function = 35;
    key.deviceKey = 12;
    sheet.ShowAttributes(&key, nullptr, 1, false);
    QComboBox* salvos = Combo(sheet.SalvoPage(), CSalvoAttrbPage::kList);
    EXPECT_EQ(Texts(*salvos), (std::vector<std::string>{"Salvo # 12"}));
    EXPECT_EQ(salvos->currentText(), "Salvo # 12");
    EXPECT_EQ(DialogProbe(sheet.SalvoPage()).Text(CSalvoAttrbPage::kListLabel), "Salvo:");
}

TEST_F(CMyPropertySheetTest, FontKeysShowTheFullFontListWithTheKeysFontAndKeepTheirName)
{
    // The font list is emptied first, so the six entries found below must have been filled in by
    // ShowAttributes.
    Combo(sheet.SalvoPage(), CSalvoAttrbPage::kFonts)->clear();
    CCfgControls key;
    key.function = 26;
    key.attributes.listChoice = 6;
    key.attributes.workText = "Studio clock";
    sheet.ShowAttributes(&key, nullptr, 1, false);
    QComboBox* fonts = Combo(sheet.SalvoPage(), CSalvoAttrbPage::kFonts);
    EXPECT_EQ(Texts(*fonts).size(), 6u);
    EXPECT_EQ(fonts->currentData().toInt(), 6);
    // Font keys share the salvo page with salvo keys, and the label is switched to match: "Salvo:"
    // for function 35, "Font Size:" for 26.
    EXPECT_EQ(DialogProbe(sheet.SalvoPage()).Text(CSalvoAttrbPage::kListLabel), "Font Size:");
    EXPECT_EQ(key.attributes.workText, "Studio clock") << "a function name already set stays";
}

TEST_F(CMyPropertySheetTest, AnUnknownFunctionHidesTheSheetAndAResetForgetsTheKey)
{
    CCfgControls known;
    known.function = 5;
    sheet.ShowAttributes(&known, nullptr, 1, false);
    // The host is never shown in this test, so isVisible would be false either way; isHidden asks
    // about the sheet's own state.
    EXPECT_FALSE(sheet.isHidden());
    CCfgControls unknown;
    // No definition has the id 63, which is what makes the function unknown.
    unknown.function = 63;
    sheet.ShowAttributes(&unknown, nullptr, 2, false);
    EXPECT_TRUE(sheet.isHidden());

    sheet.ShowAttributes(&known, nullptr, 1, false);
    sheet.ResetActivePage();
    // The page and its widgets outlive the reset, so text can still be typed into it; it must no
    // longer reach the key shown before.
    DialogProbe(sheet.DefaultPage()).Edit(CQJCommandPage::kPrimaryText, "LATE");
    EXPECT_TRUE(known.attributes.primaryText.empty());
    EXPECT_EQ(sheet.Tabs().front().caption, "Button");
}

} // namespace

namespace
{

// Saves a picture only when VARC_SCREENSHOT_DIR is set; otherwise it just checks that the sheet
// appears with its host.
TEST_F(CMyPropertySheetTest, Screenshot)
{
    controller.SalvoBuffers().Step(3, 0).destination = 1;
    CCfgControls key;
    key.function = 35;
    key.deviceKey = 3;
    key.attributes.primaryText = "SALVO";
    sheet.ShowAttributes(&key, nullptr, 1, false);
    host.resize(sheet.size());
    host.show();
    ASSERT_TRUE(PumpUntil([this] { return sheet.isVisible(); }));
    if (const char* folder = std::getenv("VARC_SCREENSHOT_DIR"))
        sheet.grab().toImage().save(QString("%1/QJButtonAttributeSheet.png").arg(folder));
}

} // namespace
