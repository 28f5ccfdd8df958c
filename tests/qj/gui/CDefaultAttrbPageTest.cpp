/*
 * Checks the page of a key with a single device and its texts. The device button opens a modal
 * picker, so its answer is set up before the click, and the results are read once the click
 * returns. An accepted choice changes the key, the button's caption and the message list together;
 * a cancelled or unchanged one changes none of them. Further tests cover refused key texts and a
 * device routed straight from the open picker.
 */
#include "CDefaultAttrbPage.h"

#include "CVarcAppData.h"
#include "QJPickerPageFixture.h"
#include "ScriptedMessageBoxResponder.h"

#include <QLabel>
#include <QLineEdit>

namespace
{

class CDefaultAttrbPageTest : public QJPickerPageFixture
{
protected:
    void SetUp() override
    {
        QJPickerPageFixture::SetUp();
        // Function 5 makes this a source key; the destination test switches it to 6 and shows the
        // key again.
        key.function = 5;
        key.deviceKey = 2;
        key.deviceName = "VTR   01";
        Show(key);
    }
    void ClickDevice() { DialogProbe(sheet.DefaultPage()).Click(CDefaultAttrbPage::kDevice); }

    CCfgControls key;
};

TEST_F(CDefaultAttrbPageTest, TheDeviceButtonPicksANewSourceForTheKey)
{
    PickNext("CAM", "CAM   01");
    ClickDevice();

    EXPECT_EQ(shown.caption, "Select New Source");
    EXPECT_EQ(shown.currentLabel, "Current Source:");
    EXPECT_EQ(shown.newLabel, "New Source:");
    EXPECT_EQ(shown.current, "VTR   01");
    EXPECT_EQ(shown.group, "VTR") << "the picker opens on the current device's group";
    EXPECT_EQ(key.deviceKey, 1);
    EXPECT_EQ(key.deviceName, "CAM   01");
    EXPECT_EQ(DialogProbe(sheet.DefaultPage()).Text(CDefaultAttrbPage::kDevice), "CAM   01");
    // One pick is announced once.
    EXPECT_EQ(dialog.Messages(), (std::vector<RecordedMessage>{{QJAttributeEditor::kRowsChanged, 3, 3, false}}));
}

// A keystroke that brings a comma or a double quote into a key text is
// refused; the key keeps its texts and the page shows them, with the reason
// beside the edit instead of a box that would take the keys typed next.
TEST_F(CDefaultAttrbPageTest, AKeyTextThePanelCouldNotGetBackGivesWayToTheKeysText)
{
    key.attributes.primaryText = "VTR";
    key.attributes.auxText = "A";
    // The key is shown again because its texts were changed behind the page's back.
    Show(key);
    DialogProbe page(sheet.DefaultPage());
    // Takes the place of real message boxes, so a box that did open would be noted in its texts.
    ScriptedMessageBoxResponder boxes;
    const auto* notice = sheet.DefaultPage().findChild<QLabel*>("fieldNotice");
    ASSERT_NE(notice, nullptr);
    // insert puts the character in at the cursor, as typing would, rather than replacing the whole
    // text.
    page.Find<QLineEdit>(CQJCommandPage::kPrimaryText)->insert(",");
    EXPECT_EQ(notice->text(), "The key text cannot contain a comma (,).");
    page.Find<QLineEdit>(CQJCommandPage::kAuxText)->insert("\"");
    EXPECT_EQ(notice->text(), "The key text cannot contain a double quote (\").");
    EXPECT_FALSE(notice->isHidden());
    EXPECT_TRUE(boxes.Texts().empty());
    EXPECT_EQ(key.attributes.primaryText, "VTR");
    EXPECT_EQ(key.attributes.auxText, "A");
    EXPECT_EQ(page.Text(CQJCommandPage::kPrimaryText), "VTR");
    EXPECT_EQ(page.Text(CQJCommandPage::kAuxText), "A");
    // The refused comma leaves the cursor at the end, so typing simply goes on; blanks and
    // semicolons are accepted.
    page.Find<QLineEdit>(CQJCommandPage::kPrimaryText)->insert(" 2;");
    EXPECT_EQ(key.attributes.primaryText, "VTR 2;");
}

TEST_F(CDefaultAttrbPageTest, TheSameDeviceAgainOrCancelChangesNothing)
{
    // First the device the key already has is chosen, then the picker is left without a choice.
    PickNext("VTR", "VTR   01");
    ClickDevice();
    PickNext("", "");
    ClickDevice();
    EXPECT_EQ(key.deviceKey, 2);
    EXPECT_TRUE(dialog.Messages().empty());
}

TEST_F(CDefaultAttrbPageTest, ADestinationKeyPicksDestinationsAndTheBlankEntryEmptiesIt)
{
    key.function = 6;
    key.deviceKey = 3;
    key.deviceName = "MON   03";
    Show(key);
    PickNext("<BLANK>", "<Blank>");
    ClickDevice();
    EXPECT_EQ(shown.caption, "Select New Destination");
    EXPECT_EQ(shown.newLabel, "New Dest.:");
    // An emptied key holds -1 and no name, and its button falls back to the word Device.
    EXPECT_EQ(key.deviceKey, -1);
    EXPECT_EQ(key.deviceName, "");
    EXPECT_EQ(DialogProbe(sheet.DefaultPage()).Text(CDefaultAttrbPage::kDevice), "Device");
}

TEST_F(CDefaultAttrbPageTest, ADoubleClickedDeviceGoesToTheRouteAtOnce)
{
    std::vector<std::pair<int, std::string>> routed;
    sheet.DefaultPage().SetDeviceRoute([&routed](int kind, const std::string& name)
                                       { routed.emplace_back(kind, name); });
    // The steps are handed over before the click, because ClickDevice does not return until the
    // picker closes; they run while it is open.
    DialogProbe::WhenModalShown(
        [](DialogProbe& picker)
        {
            Select(picker, CSrcDstSelectDlg::kGroups, "CAM");
            QListWidgetItem* item = Select(picker, CSrcDstSelectDlg::kDevices, "CAM   01");
            ASSERT_NE(item, nullptr);
            // Selecting an item does not count as a double click, so the list's signal is sent by
            // hand.
            Q_EMIT picker.Find<QListWidget>(CSrcDstSelectDlg::kDevices)->itemDoubleClicked(item);
            // The picker is then cancelled, so the recorded route can only come from the double
            // click, not from OK.
            picker.Click(IDCANCEL);
        });
    ClickDevice();
    EXPECT_EQ(routed, (std::vector<std::pair<int, std::string>>{{5, "CAM   01"}}));
    EXPECT_EQ(TheAppData().dragKind, CVarcAppData::kDragSources);
    EXPECT_EQ(key.deviceKey, 2) << "the page's own key changes only on OK";
}

} // namespace
