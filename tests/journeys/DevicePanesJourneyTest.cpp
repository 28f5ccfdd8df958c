#include "CDataView.h"
#include "CJR4Editor.h"
#include "CMainFrame.h"
#include "CMultiTree.h"
#include "CSampleInstallation.h"
#include "CSrcDestPane.h"
#include "CTreeCtrlBar.h"
#include "CVarcDoc.h"
#include "CWorkingView.h"
#include "EditorJourney.h"
#include "MainWindowTarget.h"
#include "MsgRouteTable.h"
#include "Screenshot.h"

#include <QAction>
#include <QMenu>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace
{

using Pane = CPaneVisibility::Pane;

// Whether the user sees the pane: shown and not behind another pane of its
// dock.
bool InFront(EditorJourney& journey, Pane pane)
{
    const CTreeCtrlBar& bar = journey.Frame().Bar(pane);
    return bar.isVisible() && !bar.visibleRegion().isEmpty();
}

// The Sources and Destinations tabs share one page; each brings the pane of
// its own list to the front, whichever tab was chosen before, and keeps the
// other list's pane at hand.
TEST(DevicePanesJourney, EachListTabBringsThePaneOfItsListToTheFront)
{
    EditorJourney journey;
    ASSERT_FALSE(journey.StartedOn().empty()) << journey.MessageTexts();
    const std::pair<const char*, Pane> tabs[] = {
        {"Destinations", Pane::kDestinations}, {"Sources", Pane::kSources}, {"Destinations", Pane::kDestinations}};
    for (const auto& [tab, pane] : tabs)
    {
        journey.ChooseTab(tab);
        EXPECT_TRUE(InFront(journey, pane)) << tab;
        EXPECT_FALSE(journey.Frame().Bar(pane == Pane::kSources ? Pane::kDestinations : Pane::kSources).isHidden())
            << tab;
    }
}

// A stored panel taken out of the installation comes back with a double
// click on its name in the data-store pane, and the overview draws it.
// (A device already in the installation has nothing to add.)
TEST(DevicePanesJourney, ADoubleClickOnAStoredDeviceAddsItToTheInstallation)
{
    EditorJourney journey;
    ASSERT_FALSE(journey.StartedOn().empty()) << journey.MessageTexts();
    CQvlDataStore& store = journey.Document().dataStore;
    ASSERT_EQ(store.RemoveFromList(CSampleInstallation::kKorPanel), 1);
    journey.View().RedrawAll();
    journey.Settle();
    ASSERT_FALSE(journey.OverviewShows(CSampleInstallation::kKorPanel));
    QTreeWidgetItem* stored =
        journey.PaneItem(Pane::kDataStoreDevices, {"DataStore Devices", "KOR-32", CSampleInstallation::kKorPanel});
    ASSERT_NE(stored, nullptr);
    journey.Document().SetModifiedFlag(false);

    journey.DoubleClick(Pane::kDataStoreDevices, stored);
    EXPECT_GE(store.FindDevice(CSampleInstallation::kKorPanel), 0);
    EXPECT_TRUE(journey.OverviewShows(CSampleInstallation::kKorPanel));
    EXPECT_TRUE(journey.Document().IsModified()) << "Save must keep the device in the installation";
}

// Right-clicks the item of the data-store pane; its menu, or null when
// none showed.
QMenu* RightClickStoredDevice(EditorJourney& journey, QTreeWidgetItem* item)
{
    auto& pane = dynamic_cast<CDataView&>(journey.Pane(Pane::kDataStoreDevices));
    CMultiTree& tree = pane.Tree();
    tree.scrollToItem(item);
    QTest::mouseClick(tree.viewport(), Qt::RightButton, {}, tree.visualItemRect(item).center());
    QMenu* menu = pane.ContextMenu();
    return journey.Settle([menu] { return menu->isVisible(); }) ? menu : nullptr;
}

// Right-clicks the item of the data-store pane and clicks the menu item
// with the caption; false when the menu did not show it enabled.
bool UseStoredDeviceMenu(EditorJourney& journey, QTreeWidgetItem* item, const QString& caption)
{
    QMenu* menu = RightClickStoredDevice(journey, item);
    if (menu == nullptr)
        return false;
    for (QAction* action : menu->actions())
        if (action->text() == caption && action->isEnabled())
        {
            QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(action).center());
            journey.Settle();
            return true;
        }
    return false;
}

// Adding a device the overview already shows changes nothing there: the
// user is told so instead of seeing the command come to nothing.
TEST(DevicePanesJourney, AddDeviceToSystemOnADeviceTheOverviewShowsSaysItIsThereAlready)
{
    EditorJourney journey;
    ASSERT_FALSE(journey.StartedOn().empty()) << journey.MessageTexts();
    ASSERT_TRUE(journey.OverviewShows(CSampleInstallation::kKorPanel));
    QTreeWidgetItem* stored =
        journey.PaneItem(Pane::kDataStoreDevices, {"DataStore Devices", "KOR-32", CSampleInstallation::kKorPanel});
    ASSERT_NE(stored, nullptr);
    const size_t shown = journey.Messages().Texts().size();

    ASSERT_TRUE(UseStoredDeviceMenu(journey, stored, "Add Device to System"));

    ASSERT_EQ(journey.Messages().Texts().size(), shown + 1) << "no word after the command";
    EXPECT_EQ(journey.Messages().Texts().back(),
              std::string(CSampleInstallation::kKorPanel) + " is already in the system.");
    EXPECT_TRUE(journey.OverviewShows(CSampleInstallation::kKorPanel));
    EXPECT_FALSE(journey.Document().IsModified());
}

// A double click on a device the installation holds already, and a right
// click whose menu is left with Escape, change nothing: Exit asks nothing.
TEST(DevicePanesJourney, ClicksThatChangeNothingLeaveNothingToAskAboutAtExit)
{
    EditorJourney journey;
    ASSERT_FALSE(journey.StartedOn().empty()) << journey.MessageTexts();
    const QStringList path = {"DataStore Devices", "KOR-32", CSampleInstallation::kKorPanel};
    QTreeWidgetItem* stored = journey.PaneItem(Pane::kDataStoreDevices, path);
    ASSERT_NE(stored, nullptr);
    const size_t shown = journey.Messages().Texts().size();

    journey.DoubleClick(Pane::kDataStoreDevices, stored);
    // The pane fills its tree again after a double click.
    stored = journey.PaneItem(Pane::kDataStoreDevices, path);
    ASSERT_NE(stored, nullptr);
    QMenu* menu = RightClickStoredDevice(journey, stored);
    ASSERT_NE(menu, nullptr);
    QTest::keyClick(menu, Qt::Key_Escape);
    ASSERT_TRUE(journey.Settle([menu] { return !menu->isVisible(); }));
    journey.Click(CMainFrame::ID_APP_EXIT);

    EXPECT_EQ(journey.Messages().Texts().size(), shown) << journey.MessageTexts();
    EXPECT_FALSE(journey.Frame().isVisible());
}

} // namespace

namespace
{

// The heights of the panes the window shows, in the order they stack.
std::vector<int> ShownPaneHeights(EditorJourney& journey)
{
    std::vector<int> heights;
    for (int pane = 0; pane < CPaneVisibility::kPaneCount; ++pane)
    {
        const CTreeCtrlBar& bar = journey.Frame().Bar(static_cast<Pane>(pane));
        if (bar.isVisible())
            heights.push_back(bar.height());
    }
    return heights;
}

// The System tab's panes keep the heights they had however often another
// tab, with other panes, was chosen in between.
TEST(DevicePanesJourney, TheSystemTabsPanesKeepTheirHeightsAfterVisitsToOtherTabs)
{
    EditorJourney journey;
    ASSERT_FALSE(journey.StartedOn().empty()) << journey.MessageTexts();
    journey.Frame().resize(1400, 900);
    journey.ChooseTab("System");
    journey.Settle();
    const std::vector<int> before = ShownPaneHeights(journey);
    ASSERT_FALSE(before.empty());
    for (const char* tab : {"Sources", "Program", "Destinations", "Sources", "Devices Info", "Bins"})
    {
        journey.ChooseTab(tab);
        journey.Settle();
        journey.ChooseTab("System");
        journey.Settle();
        EXPECT_EQ(ShownPaneHeights(journey), before) << "after a visit to " << tab;
    }
    Screenshot(journey.Frame(), "JourneySystemAfterOtherTabs.png");
}

} // namespace

namespace
{

// Renames the first source and the first destination of the stored
// controller, as a writer other than the panes' model does (a list page's
// Save, an import).
void RenameFirstDevices(const std::string& source, const std::string& destination)
{
    CJR4Editor writer;
    ASSERT_EQ(writer.LoadByName(CSampleInstallation::kController), 1);
    writer.Sources().GetDeviceByKey(writer.Sources().GetNextUsedKey(-1))->longName = source;
    writer.Destinations().GetDeviceByKey(writer.Destinations().GetNextUsedKey(-1))->longName = destination;
    ASSERT_EQ(writer.SaveToStore(CSampleInstallation::kController), 1);
}

bool PaneShows(EditorJourney& journey, Pane pane, const std::string& name)
{
    const QStringList shown =
        EditorJourney::Children(journey.PaneItem(pane, {pane == Pane::kSources ? "Sources" : "Destinations"}));
    return std::any_of(shown.begin(), shown.end(),
                       [&name](const QString& text) { return text.startsWith(QString::fromStdString(name + " ")); });
}

// Both list panes show the installation's one model, read from the
// controller's stored text: each shows every stored change it is told of,
// also when the other pane read the text just before or the same notice
// comes twice.
TEST(DevicePanesJourney, EachListPaneShowsTheStoredChangesItIsToldOf)
{
    EditorJourney journey;
    ASSERT_FALSE(journey.StartedOn().empty()) << journey.MessageTexts();
    const struct
    {
        const char* source;
        const char* destination;
        std::vector<int> notices;
    } steps[] = {
        {"CAM    7", "MON    7", {CSrcDestPane::kSourcesChanged, CSrcDestPane::kDestinationsChanged}},
        {"CAM    8", "MON    8", {CSrcDestPane::kSourcesChanged}},
        {"CAM    8", "MON    9", {CSrcDestPane::kDestinationsChanged, CSrcDestPane::kDestinationsChanged}},
        {"CAM    6",
         "MON    6",
         {CSrcDestPane::kSourcesChanged, CSrcDestPane::kDestinationsChanged, CSrcDestPane::kSourcesChanged,
          CSrcDestPane::kDestinationsChanged}},
    };
    for (const auto& step : steps)
    {
        SCOPED_TRACE(std::string(step.source) + " " + step.destination);
        ASSERT_NO_FATAL_FAILURE(RenameFirstDevices(step.source, step.destination));
        for (const int notice : step.notices)
            PostToMainWindow(WM_DEVICE_LIST_CHANGED, static_cast<std::uintptr_t>(notice), 0);
        journey.Settle();
        for (const int notice : step.notices)
        {
            if (notice == CSrcDestPane::kSourcesChanged)
                EXPECT_TRUE(PaneShows(journey, Pane::kSources, step.source));
            else
                EXPECT_TRUE(PaneShows(journey, Pane::kDestinations, step.destination));
        }
    }
}

} // namespace
