/*
 * Checks that the program's default QJ32 colours reach a newly made installation. SetUp copies the
 * colour table the running program holds, and that copy is the expected value throughout.
 * MakeNewInstallation then drives the editor to make the document, a controller and a saved QJ32
 * panel, in that order. The test looks for the colours in the controller's stored text, then in
 * the configuration file written for the panel, and last in the default colours dialog.
 */
#include "CAttrbColorDlg.h"
#include "CDeviceNameDlg.h"
#include "CGridCtrl.h"
#include "CGridWidget.h"
#include "CQJConfigurator.h"
#include "CSingleDocTemplate.h"
#include "CVarcApp.h"
#include "CVarcDoc.h"
#include "CWorkingView.h"
#include "CZEBQJDlg.h"
#include "DialogProbe.h"
#include "EditorJourney.h"
#include "Format.h"
#include "PanelCommandRules.h"
#include "QJMenuCells.h"
#include "TestFiles.h"

#include <QPushButton>

#include <gtest/gtest.h>

namespace
{

constexpr int kAddControllerCommand = 32803;
constexpr const char* kNewController = "NEWJR4";
constexpr const char* kNewQJPanel = "NEWQJ";

// A new installation made after start-up the way a user makes one: File >
// New, a controller added and saved from its configuration, a QJ32 panel
// added and saved from its dialog.
class FactoryColoursJourney : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_FALSE(journey.StartedOn().empty()) << journey.MessageTexts();
        // Copied before the new document exists, so the expected values cannot come from the
        // installation under test.
        factory = journey.App().qjDefaultColors.Definitions();
        ASSERT_FALSE(factory.empty()) << "the colour file beside the program";
    }

    void MakeNewInstallation()
    {
        ASSERT_TRUE(journey.Click(CSingleDocTemplate::kFileNew));
        // The answer must be registered before the click that brings up the name prompt.
        DialogProbe::WhenModalShown(
            [](DialogProbe& prompt)
            {
                prompt.Edit(CDeviceNameDlg::kName, kNewController);
                prompt.Click(IDOK);
            });
        ASSERT_TRUE(journey.Click(kAddControllerCommand));
        ASSERT_GE(journey.Document().dataStore.FindDevice(kNewController), 0) << journey.MessageTexts();
        ASSERT_TRUE(journey.DoubleClickDevice(kNewController));
        QPushButton* save = nullptr;
        // The condition itself stores the button it finds, so save is set once Settle succeeds.
        ASSERT_TRUE(journey.Settle([&] { return (save = journey.ViewButton("Save")) != nullptr; }));
        save->click();
        journey.ChooseTab("System");
        ASSERT_TRUE(journey.AddPanel(kNewQJPanel, "ZEB-QJ32")) << journey.MessageTexts();
        ASSERT_TRUE(journey.DoubleClickDevice(kNewQJPanel));
        CZEBQJDlg* dialog = journey.View().QJPanelDialog();
        ASSERT_NE(dialog, nullptr);
        ASSERT_TRUE(journey.Settle([&] { return dialog->isVisible(); }));
        ASSERT_NO_FATAL_FAILURE(MakeQJFirstMenu(*dialog));
        DialogProbe(*dialog).Click(CZEBQJDlg::kSave);
        journey.Settle();
    }

    std::string StoredControllerText()
    {
        std::string text;
        journey.Document().dataStore.ReadDeviceData(kNewController, text);
        return text;
    }

    EditorJourney journey;
    std::vector<CCfgColorAttrb> factory;
};

} // namespace

TEST_F(FactoryColoursJourney, ANewInstallationAndItsQJPanelCarryTheFactoryColoursAndTheDialogShowsThem)
{
    // A failed ASSERT inside the helper ends just the helper; this wrapper ends the test too.
    ASSERT_NO_FATAL_FAILURE(MakeNewInstallation());

    const std::string controller = StoredControllerText();
    const size_t section = controller.find("[QJ32_DEF_ATTRB_COLORS]");
    ASSERT_NE(section, std::string::npos) << controller;
    // The section ends at the first blank line. The + 1 keeps the last row's line break, which the
    // search text below needs: a section at 100 with its blank line found at 250 gives 151
    // characters.
    const std::string colours = controller.substr(section, controller.find("\n\n", section) + 1 - section);
    for (const CCfgColorAttrb& colour : factory)
        EXPECT_NE(colours.find(Format("%3d, \"%s\", %3d, %3d\n", colour.id, colour.name.c_str(), colour.colourOn,
                                      colour.colourOff)),
                  std::string::npos)
            << colour.name << " in\n"
            << colours;

    CQJConfigurator writer;
    ASSERT_GE(writer.CreateConfigFile(kNewQJPanel, "ZEB-QJ32", false), 1) << journey.MessageTexts();
    const std::string panelText = ReadWholeFile(writer.GetFileName());
    // Here the off colour comes before the on colour and numbers are padded with zeros. Id 5, on
    // 3, off 12 is "005, 012, 003" here but "  5", "  3", " 12" around the name in the
    // controller's section.
    for (const CCfgColorAttrb& colour : factory)
        EXPECT_NE(panelText.find(Format("CONFIG_LINE_COLORTABLE, %03d, %03d, %03d, \"%s\"", colour.id, colour.colourOff,
                                        colour.colourOn, colour.name.c_str())),
                  std::string::npos)
            << colour.name;

    journey.ChooseTab("System");
    std::vector<std::string> shown;
    DialogProbe::WhenModalShown(
        [&shown](DialogProbe& dialog)
        {
            CGridCtrl& grid = dialog.Find<CGridWidget>(CAttrbColorDlg::kGrid)->Grid();
            // Row 0 is skipped as the heading; column 1 holds the name.
            for (int row = 1; row < grid.GetRowCount(); ++row)
                shown.push_back(grid.GetItemText(row, 1));
            dialog.Click(IDCANCEL);
        });
    ASSERT_TRUE(journey.Click(PanelCommandRules::kDefaultColours));
    std::vector<std::string> names;
    for (const CCfgColorAttrb& colour : factory)
        names.push_back(colour.name);
    // Comparing whole lists also catches extra, missing or reordered rows, which the text searches
    // above would not all notice.
    EXPECT_EQ(shown, names);
}
