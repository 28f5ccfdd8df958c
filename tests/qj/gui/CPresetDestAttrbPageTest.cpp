/*
 * Checks that the destination button of the preset page opens the picker with the right captions,
 * and that the picked key and name reach both the QJ key and the button's text.
 */
#include "CPresetDestAttrbPage.h"

#include "QJPickerPageFixture.h"

namespace
{

class CPresetDestAttrbPageTest : public QJPickerPageFixture
{
};

TEST_F(CPresetDestAttrbPageTest, PresetDestinationButtonPicksTheKeysDestination)
{
    CCfgControls key;
    key.function = 7;
    Show(key);
    DialogProbe page(sheet.PresetPage());
    EXPECT_EQ(page.Text(CPresetDestAttrbPage::kDestination), "Blank");
    PickNext("MON", "MON   03");
    page.Click(CPresetDestAttrbPage::kDestination);
    EXPECT_EQ(shown.caption, "Destination");
    EXPECT_EQ(shown.currentLabel, "Current Dest.:");
    EXPECT_EQ(shown.newLabel, "New Dest:");
    EXPECT_EQ(key.deviceKey, 3);
    EXPECT_EQ(key.deviceName, "MON   03");
    EXPECT_EQ(page.Text(CPresetDestAttrbPage::kDestination), "MON   03");

    // An empty pick changes nothing and sends nothing, so the message count stays at one.
    PickNext("", "");
    page.Click(CPresetDestAttrbPage::kDestination);
    EXPECT_EQ(key.deviceName, "MON   03");
    EXPECT_EQ(dialog.Messages().size(), 1u);
}

} // namespace
