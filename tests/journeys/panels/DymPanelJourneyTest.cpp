#include "CDymEditor.h"
#include "CGridWidget.h"
#include "CMainFrame.h"
#include "CMainWinTab.h"
#include "CNameChangeDlg.h"
#include "CStandardButtons.h"
#include "CWorkingView.h"
#include "DataStoreTree.h"
#include "DialogProbe.h"
#include "GridInput.h"
#include "PanelJourney.h"

#include <QTest>
#include <QWindow>

#include <gmock/gmock.h>

namespace
{

using ::testing::ElementsAre;
using ::testing::StartsWith;

struct DymCase
{
    const char* device;
    const char* model;
    bool destinationGroups;
    const char* screenshot;
};

// A DYM panel filled from the device panes: names dropped on a row of each
// grid and picked after it fill the following rows; a row emptied with the
// Delete key stays empty; what OK stores comes back when the panel is
// opened again.
class DymPanelJourney : public PanelJourney, public ::testing::WithParamInterface<DymCase>
{
protected:
    // Drops the first name on row 1 of the grid and picks the second.
    void DropAndPick(Grids::Grid grid, bool sources, const char* dropped, const char* picked)
    {
        Drag(sources, dropped, GridCell(grid, 1, 1));
        Pick(sources, picked);
    }

    static void ExpectRow(const CDymList& list, int row, const std::string& first, const std::string& second)
    {
        EXPECT_EQ(list.Text(row, 1), first) << list.Header(0) << " row " << row;
        EXPECT_EQ(list.Text(row, 2), second) << list.Header(0) << " row " << row;
    }

    void DeleteRow(Grids::Grid grid, int row)
    {
        CGridWidget& widget = *View().Grid(grid);
        GridInput::Click(*widget.viewport(), widget.viewport()->mapFrom(&View(), GridCell(grid, row, 1)));
        GridInput::Key(widget, Qt::Key_Delete);
    }
};

TEST_P(DymPanelJourney, ItsGridsTakeDropsPicksAndDeletes)
{
    auto& panel = Open<CDymEditor>(GetParam().device);
    EXPECT_EQ(panel.ModelText(), GetParam().model);
    DropAndPick(Grids::kDymSources, kSources, "CAM    1", "VTR    1");
    DropAndPick(Grids::kDymDestinations, kDestinations, "VTR    2", "MIC    1");
    DropAndPick(Grids::kDymSourceGroups, kSources, "CAM    2", "VTR    1");
    if (GetParam().destinationGroups)
        DropAndPick(Grids::kDymDestGroups, kDestinations, "MIC    1", "VTR    2");
    ExpectRow(panel.List(CDymEditor::kSources), 2, "VTR    1", "V  1");
    ExpectRow(panel.List(CDymEditor::kDestinations), 1, "VTR    2", "V  2");
    ExpectRow(panel.List(CDymEditor::kSourceGroups), 1, "CAM", "C");
    EXPECT_EQ(View().Grid(Grids::kDymSources)->Grid().GetItemText(2, 1), "VTR    1");
    EXPECT_EQ(View().Grid(Grids::kDymSourceGroups)->Grid().GetItemText(2, 1), "VTR");
    Screenshot(GetParam().screenshot);
    DeleteRow(Grids::kDymSources, 1);
    EXPECT_EQ(panel.List(CDymEditor::kSources).Text(1, 1), "");

    const std::string text = SaveAndRead(GetParam().device);
    const std::vector<std::string> sources = Section(text, "[ROUTER_SOURCE_DEFINITIONS_START]");
    ASSERT_GE(sources.size(), 2u);
    EXPECT_THAT(sources[0], StartsWith("NOTHING ,NOTH,"));
    EXPECT_THAT(sources[1], StartsWith("VTR    1,V  1,"));
    const std::vector<std::string> destinations = Section(text, "[ROUTER_PRIMARY_OUTPUT_DEFINITION_START]");
    ASSERT_GE(destinations.size(), 2u);
    EXPECT_THAT(destinations[0], StartsWith("VTR    2,V  2,"));
    EXPECT_THAT(destinations[1], StartsWith("MIC    1,M  1,"));
    const std::vector<std::string> groups = Section(text, "[PANEL_KEYPAD_BUTTON_DEFINITIONS_START]");
    ASSERT_GE(groups.size(), 2u);
    EXPECT_EQ(groups[0], "CAM     ,C   ,00");
    EXPECT_EQ(groups[1], "VTR     ,V   ,01");

    auto& reopened = Open<CDymEditor>(GetParam().device);
    ExpectRow(reopened.List(CDymEditor::kSources), 1, "", "");
    ExpectRow(reopened.List(CDymEditor::kSources), 2, "VTR    1", "V  1");
    ExpectRow(reopened.List(CDymEditor::kDestinations), 2, "MIC    1", "M  1");
    ExpectRow(reopened.List(CDymEditor::kSourceGroups), 2, "VTR", "V");
    if (GetParam().destinationGroups)
        ExpectRow(reopened.List(CDymEditor::kDestGroups), 2, "VTR", "V");
}

// A click on the "Device Name:" bar of the face opens Change Device Name
// with the name the panel is edited under; the name typed there is the
// panel's and shows on the bar, and the next click offers it.
TEST_P(DymPanelJourney, TheDeviceNameBarOpensChangeDeviceName)
{
    Journey().ShowDialogs();
    auto& panel = Open<CDymEditor>(GetParam().device);
    QWidget& bar = View().StandardButton(CStandardButtons::kDeviceName);
    ASSERT_TRUE(bar.isVisible());
    // The click goes to the main window where the bar shows, and from there
    // to whatever takes it.
    QWindow* window = Journey().Frame().windowHandle();
    const QPoint point = bar.mapTo(&Journey().Frame(), bar.rect().center());
    for (const char* typed : {"DYM_FIRST", "DYM_NEXT"})
    {
        std::string offered = "no dialog shown";
        DialogProbe::WhenModalShown(
            [&](DialogProbe& dialog)
            {
                offered = dialog.Text(CNameChangeDlg::kName);
                dialog.Edit(CNameChangeDlg::kName, typed);
                dialog.Click(IDOK);
            });
        const std::string before = panel.EditedDeviceName();
        QTest::mouseClick(window, Qt::LeftButton, {}, point);
        Journey().Settle([&] { return offered != "no dialog shown"; });
        Journey().Settle();
        EXPECT_EQ(offered, before);
        EXPECT_EQ(panel.EditedDeviceName(), typed);
        EXPECT_EQ(panel.standardButtons.DeviceName(), typed);
        if (offered == "no dialog shown")
            break;
    }
}

// A DYM panel renamed from the "Device Name:" bar of its face.
class DymRenameJourney : public PanelJourney
{
protected:
    // Clicks the bar and types each name into Change Device Name, then OK;
    // the texts of the boxes shown meanwhile.
    std::vector<std::string> RenameOnTheBar(const std::vector<std::string>& typed)
    {
        const size_t shown = Messages().size();
        bool offered = false;
        DialogProbe::WhenModalShown(
            [&](DialogProbe& dialog)
            {
                offered = true;
                for (const std::string& name : typed)
                {
                    dialog.Edit(CNameChangeDlg::kName, name);
                    dialog.Click(IDOK);
                }
            });
        QWidget& bar = View().StandardButton(CStandardButtons::kDeviceName);
        QTest::mouseClick(Journey().Frame().windowHandle(), Qt::LeftButton, {},
                          bar.mapTo(&Journey().Frame(), bar.rect().center()));
        EXPECT_TRUE(Journey().Settle([&] { return offered; })) << "no Change Device Name";
        Journey().Settle();
        const std::vector<std::string> texts = Messages();
        return {texts.begin() + static_cast<std::ptrdiff_t>(shown), texts.end()};
    }

    std::vector<std::string> TabCaptions()
    {
        std::vector<std::string> captions;
        for (int index = 0; index < Journey().Frame().TabStrip().GetItemCount(); ++index)
            captions.push_back(Journey().Frame().TabStrip().GetItemText(index));
        return captions;
    }

    bool Catalogued(const std::string& name) { return !Document().dataStore.GetDeviceModel(name).empty(); }
};

// A name typed on the bar renames the panel as the overview's Rename does:
// a name another device has is refused and the dialog stays; the new name
// shows on the tab and the bar, the edit made before it stays, OK stores
// it under the new name, and after File > Save and a new start the panel
// is there under it alone.
TEST_F(DymRenameJourney, ANameTypedOnTheDeviceNameBarRenamesThePanel)
{
    Journey().ShowDialogs();
    auto& panel = Open<CDymEditor>("DYM 1");
    Drag(kSources, "CAM    1", GridCell(Grids::kDymSources, 1, 1));

    EXPECT_THAT(RenameOnTheBar({"DYM 2", "DYM_A"}), ElementsAre("Device name DYM 2 is already in use."));
    EXPECT_EQ(panel.EditedDeviceName(), "DYM_A");
    EXPECT_EQ(panel.standardButtons.DeviceName(), "DYM_A");
    EXPECT_THAT(TabCaptions(), testing::Contains("DYM_A"));
    EXPECT_THAT(TabCaptions(), testing::Not(testing::Contains("DYM 1")));
    EXPECT_EQ(panel.List(CDymEditor::kSources).Text(1, 1), "CAM    1") << "the edit stays";
    const auto storeLists = [this](const char* name)
    {
        return Journey().PaneItem(CPaneVisibility::kDataStoreDevices, {DataStoreTree::kRoot, "DYM-16160", name}) !=
               nullptr;
    };
    EXPECT_TRUE(Journey().Settle([&] { return storeLists("DYM_A"); })) << "the Data Store pane shows the new name";
    EXPECT_FALSE(storeLists("DYM 1")) << "a double click there would bring the old name back as a second panel";

    const size_t shown = Messages().size();
    ClickOk();
    EXPECT_THAT(Messages(), testing::SizeIs(shown)) << Journey().MessageTexts();
    std::string text;
    ASSERT_GE(Document().dataStore.ReadDeviceData("DYM_A", text), 0) << Journey().MessageTexts();
    const std::vector<std::string> sources = Section(text, "[ROUTER_SOURCE_DEFINITIONS_START]");
    ASSERT_FALSE(sources.empty());
    EXPECT_THAT(sources[0], StartsWith("CAM    1,C  1,"));
    EXPECT_FALSE(Catalogued("DYM 1"));

    Journey().Press(QKeySequence("Ctrl+S"));
    ASSERT_TRUE(Journey().Restart()) << Journey().MessageTexts();
    EXPECT_EQ(Document().dataStore.GetDeviceModel("DYM_A"), "DYM-16160");
    EXPECT_FALSE(Catalogued("DYM 1"));
}

INSTANTIATE_TEST_SUITE_P(Models, DymPanelJourney,
                         testing::Values(DymCase{"DYM 1", "DYM-16160", true, "WorkingViewDym16160.png"},
                                         DymCase{"DYM 2", "DYM-1602", false, "WorkingViewDym1602.png"}),
                         [](const testing::TestParamInfo<DymCase>& info)
                         { return std::string(info.param.model).erase(3, 1); });

} // namespace
