/*
 * Checks the page for a key that holds two devices: each button opens the picker, and the choice
 * lands in that button's own half of the key. The base fixture supplies the sheet and the picker's
 * scripted answers, so its SetUp runs first.
 */
#include "CComboAttrbPage.h"

#include "QJPickerPageFixture.h"

namespace
{

class CComboAttrbPageTest : public QJPickerPageFixture
{
protected:
    void SetUp() override
    {
        QJPickerPageFixture::SetUp();
        key.function = 33;
        key.deviceKey = 3;
        key.deviceName = "MON   03";
        Show(key);
    }

    CCfgControls key;
};

TEST_F(CComboAttrbPageTest, TheSourceButtonSetsTheSecondDeviceAndTheDestinationButtonTheFirst)
{
    DialogProbe page(sheet.ComboPage());
    // The key has no second device yet, so the button shows a stand-by word instead of a name.
    EXPECT_EQ(page.Text(CComboAttrbPage::kSource), "Device");
    PickNext("VTR", "VTR   01");
    page.Click(CComboAttrbPage::kSource);
    EXPECT_EQ(shown.caption, "Select New Source");
    EXPECT_EQ(key.attributes.secondDeviceKey, 2);
    EXPECT_EQ(key.secondDeviceName, "VTR   01");
    EXPECT_EQ(key.deviceKey, 3);
    EXPECT_EQ(page.Text(CComboAttrbPage::kSource), "VTR   01");

    PickNext("<BLANK>", "<Blank>");
    page.Click(CComboAttrbPage::kDestination);
    EXPECT_EQ(shown.caption, "Select New Destination");
    EXPECT_EQ(shown.current, "MON   03");
    // The blank entry empties the first device: key -1 and no name.
    EXPECT_EQ(key.deviceKey, -1);
    EXPECT_EQ(key.deviceName, "");
    EXPECT_EQ(dialog.Messages().size(), 2u);
}

TEST_F(CComboAttrbPageTest, ResetNamesTheButtonsDestAndSource)
{
    sheet.ResetActivePage();
    DialogProbe page(sheet.ComboPage());
    // After a reset no key is shown, and the captions name the buttons' roles instead of a device.
    EXPECT_EQ(page.Text(CComboAttrbPage::kDestination), "Dest.");
    EXPECT_EQ(page.Text(CComboAttrbPage::kSource), "Source");
}

} // namespace
