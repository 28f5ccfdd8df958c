/*
 * Drives the attribute colour dialog through its grid and buttons and checks what OK writes back.
 * The colours object built in each test decides the mode: with a panel the dialog edits that
 * panel's own deviations from the installation's defaults, and with a null panel it edits the
 * defaults themselves. Edits are played in as grid notifications, and results are read from the
 * panel or the installation after OK. A second fixture swaps in long attribute names to check the
 * column width.
 */
#include "CAttrbColorDlg.h"

#include "CCfgPanelQJ32.h"
#include "CGridCtrl.h"
#include "CGridWidget.h"
#include "CJR4Editor.h"
#include "DialogProbe.h"
#include "EventPump.h"
#include "GridNotify.h"
#include "MessageBox.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace
{

class CAttrbColorDlgTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The defaults are cleared first, so the installation holds just the two attributes set
        // here and the tests can count on rows 1 and 2.
        installation.ClearDefaultColours();
        installation.SetDefaultColour(CCfgColorAttrb(1, "Router Source", 1, 2));
        installation.SetDefaultColour(CCfgColorAttrb(2, "Router Destination", 3, 2));
        panel.Initialise(QJModelNumbers{});
    }
    std::vector<CFxnAccess::ColorDefinition> Colours() const
    {
        // The colour values keep red in the lowest byte, so 0x0000FF is red and 0xFF0000 is blue.
        // The number before each value is what an attribute stores.
        return {{"Red", "", 1, 0x0000FF}, {"Green", "", 2, 0x00FF00}, {"Blue", "", 3, 0xFF0000}};
    }
    // These on and off numbers differ from the installation's defaults in SetUp, so a test can
    // tell which of the two lists it got.
    std::vector<CCfgColorAttrb> Factory() const
    {
        return {CCfgColorAttrb(1, "Router Source", 2, 1), CCfgColorAttrb(2, "Router Destination", 1, 3)};
    }
    // Plays the end of a cell edit. The text goes into the cell first, because the notification
    // carries just the row and column and no text.
    void EndEdit(CAttrbColorDlg& dialog, int row, int column, const std::string& text)
    {
        dialog.Grid().SetItemText(row, column, text);
        GridNotify notify;
        notify.header.code = GVN_ENDLABELEDIT;
        notify.header.idFrom = CAttrbColorDlg::kGrid;
        notify.row = row;
        notify.column = column;
        dialog.OnGridNotify(CAttrbColorDlg::kGrid, notify);
    }

    CJR4Editor installation;
    CCfgPanelQJ32 panel;
};

TEST_F(CAttrbColorDlgTest, PanelModeShowsDefaultsAndOkStoresOnlyTheChangedAttribute)
{
    QJAttributeColours colours(&installation, &panel, Colours(), Factory());
    CAttrbColorDlg dialog(colours);
    dialog.Create();
    EXPECT_EQ(DialogProbe(dialog).Text(CAttrbColorDlg::kSetDefaults), "Set Global Defaults");
    EXPECT_EQ(dialog.Grid().GetItemText(1, 1), "Router Source");
    EXPECT_EQ(dialog.Grid().GetItemText(1, 3), "<Default>");
    // Column 2 is the swatch beside the name in column 3. The name reads <Default>, yet the swatch
    // shows the colour behind it: on colour 1, red.
    EXPECT_EQ(dialog.Grid().GetCell(1, 2)->GetBackClr(), 0x0000FFu);
    EndEdit(dialog, 2, 5, "Blue");
    EXPECT_EQ(dialog.Grid().GetCell(2, 4)->GetBackClr(), 0xFF0000u);
    DialogProbe(dialog).Click(IDOK);
    // Row 1 was left at <Default>, so nothing is stored for it. Row 2 stores its off colour as 3,
    // the number of Blue.
    ASSERT_EQ(panel.ColorAttribs().size(), 1u);
    EXPECT_EQ(panel.ColorAttribs()[0].id, 2);
    EXPECT_EQ(panel.ColorAttribs()[0].colourOff, 3);
}

TEST_F(CAttrbColorDlgTest, FactoryDefaultsAndOkGiveTheFactoryList)
{
    QJAttributeColours colours(&installation, nullptr, Colours(), Factory());
    CAttrbColorDlg dialog(colours);
    dialog.Create();
    EXPECT_EQ(DialogProbe(dialog).Text(CAttrbColorDlg::kSetDefaults), "Set Factory Defaults");
    DialogProbe(dialog).Click(CAttrbColorDlg::kSetDefaults);
    EXPECT_EQ(dialog.Grid().GetItemText(1, 3), "Green");
    DialogProbe(dialog).Click(IDOK);
    ASSERT_EQ(installation.DefaultColours().size(), 2u);
    // The on colours were 1 and 3 before the button was clicked; 2 and 1 are those of the factory
    // list.
    EXPECT_EQ(installation.DefaultColours()[0].colourOn, 2);
    EXPECT_EQ(installation.DefaultColours()[1].colourOn, 1);
}

// The status names of the colour file beside the program run longer than
// the column's width sample; each shows whole.
class CAttrbColorDlgFileNamesTest : public CAttrbColorDlgTest
{
protected:
    void SetUp() override
    {
        CAttrbColorDlgTest::SetUp();
        installation.ClearDefaultColours();
        const char* names[] = {"PSTAT_COLOR_BUTTON_OFF_S", "PSTAT_COLOR_DESTINATION_S",
                               "PSTAT_COLOR_AUDIO_SHUFFLE_LEVEL_S", "PSTAT_COLOR_DESTINATION_PROTECTED_S",
                               "PSTAT_COLOR_DESTINATION_ACTIVE_S"};
        int id = 0;
        for (const char* name : names)
        {
            // The id is raised here and used again for the factory entry below, so both lists
            // number the names alike, 1 to 5.
            installation.SetDefaultColour(CCfgColorAttrb(++id, name, 1, 2));
            factory.emplace_back(id, name, 2, 1);
        }
    }

    std::vector<CCfgColorAttrb> factory;
};

TEST_F(CAttrbColorDlgFileNamesTest, EveryAttributeNameShowsWhole)
{
    QJAttributeColours colours(&installation, &panel, Colours(), factory);
    CAttrbColorDlg dialog(colours);
    dialog.Create();
    // Five names and the heading row.
    ASSERT_EQ(dialog.Grid().GetRowCount(), 6);
    // The width is measured in the grid's own font, as another font would give other widths.
    const QFontMetrics metrics(DialogProbe(dialog).Find<CGridWidget>(CAttrbColorDlg::kGrid)->font());
    for (int row = 1; row < dialog.Grid().GetRowCount(); ++row)
    {
        const std::string name = dialog.Grid().GetItemText(row, 1);
        EXPECT_LT(metrics.horizontalAdvance(QString::fromStdString(name)), dialog.Grid().GetColumnWidth(1)) << name;
    }
}

TEST_F(CAttrbColorDlgFileNamesTest, Screenshot)
{
    QJAttributeColours colours(&installation, &panel, Colours(), factory);
    CAttrbColorDlg dialog(colours);
    dialog.Create();
    EndEdit(dialog, 1, 3, "Green");
    dialog.show();
    ASSERT_TRUE(PumpUntil([&dialog] { return dialog.isVisible(); }));
    // The picture is written only when the variable names a folder; without it the test still
    // checks that the dialog appears.
    if (const char* folder = std::getenv("VARC_SCREENSHOT_DIR"))
        dialog.grab().toImage().save(QString("%1/AttributeColoursDialog.png").arg(folder));
}

} // namespace
