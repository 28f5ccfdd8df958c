#include "CDeviceInfoDlg.h"
#include "CDeviceInfoListCtrl.h"
#include "CMainFrame.h"
#include "CSampleInstallation.h"
#include "CVarcDoc.h"
#include "CWorkingView.h"
#include "CWorkingViewPage.h"
#include "DeviceInfoTable.h"
#include "EditorJourney.h"
#include "Screenshot.h"

#include <QScreen>

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace
{

using Pane = CPaneVisibility::Pane;

std::string Joined(const QStringList& texts)
{
    return texts.join("|").toStdString();
}

TEST(FirstHourJourney, StartUpShowsEveryStoredDeviceInTheOverviewAndFillsThePanes)
{
    EditorJourney journey;
    ASSERT_FALSE(journey.StartedOn().empty()) << journey.MessageTexts();
    Screenshot(journey.Frame(), "JourneyStartUp.png");

    for (const char* name : {CSampleInstallation::kController, CSampleInstallation::kPanel,
                             CSampleInstallation::kKorPanel, CSampleInstallation::kZebPanel})
        EXPECT_TRUE(journey.OverviewShows(name)) << name;
    EXPECT_EQ(Joined(EditorJourney::Children(journey.PaneItem(Pane::kDataStoreDevices, {"DataStore Devices"}))),
              "Create New Device|JR4-REV-02|KOR-32|ZEB-48|ZEB-QJ32");
    EXPECT_EQ(Joined(EditorJourney::Children(journey.PaneItem(Pane::kSources, {"Sources"}))),
              "CAM    1  (C  1)|CAM    2  (C  2)|VTR    1  (V  1)");
    EXPECT_FALSE(EditorJourney::Children(journey.PaneItem(Pane::kDestinations, {"Destinations"})).isEmpty());
}

// A first start has no saved window size. Whether or not a window manager
// maximises the window, its own size fits the screen: most of the free
// area, centred, with nothing off screen.
TEST(FirstHourJourney, TheFirstStartOpensTheWindowFittingTheScreen)
{
    EditorJourney journey;
    ASSERT_FALSE(journey.StartedOn().empty()) << journey.MessageTexts();
    ASSERT_NE(journey.Frame().screen(), nullptr);
    const QRect screen = journey.Frame().screen()->availableGeometry();
    const QRect window = journey.Frame().normalGeometry();

    EXPECT_TRUE(screen.contains(window)) << "the window reaches off the screen";
    EXPECT_GE(window.width(), screen.width() * 3 / 4) << window.width() << " of " << screen.width();
    EXPECT_GE(window.height(), screen.height() * 3 / 4) << window.height() << " of " << screen.height();
    EXPECT_LE((window.center() - screen.center()).manhattanLength(), 4) << "the window is not centred";
}

// The Devices Info tab lists the devices, the sample's and one added, each
// under its model text in a column that shows it whole; the store's other
// objects (device lists, tables) are no devices and get no row.
TEST(FirstHourJourney, DevicesInfoShowsEveryDeviceByItsModelText)
{
    EditorJourney journey;
    ASSERT_FALSE(journey.StartedOn().empty()) << journey.MessageTexts();
    ASSERT_TRUE(journey.AddPanel("DESK1", "KOR-SD16")) << journey.MessageTexts();
    journey.Frame().resize(1100, 600);

    CDeviceInfoDlg* panel = journey.ShownDevicesInfo();
    ASSERT_NE(panel, nullptr);
    CDeviceInfoListCtrl& list = panel->List();
    std::map<std::string, std::string> models;
    for (int row = 0; row < list.rowCount(); ++row)
    {
        const std::string model = list.CellText(row, DeviceInfoTable::kModel);
        models[list.CellText(row, DeviceInfoTable::kName)] = model;
        EXPECT_LE(list.fontMetrics().horizontalAdvance(QString::fromStdString(model)),
                  list.columnWidth(DeviceInfoTable::kModel))
            << model;
    }
    const std::map<std::string, std::string> expected{{CSampleInstallation::kController, "JR4-REV-02"},
                                                      {CSampleInstallation::kPanel, "ZEB-QJ32"},
                                                      {CSampleInstallation::kKorPanel, "KOR-32"},
                                                      {CSampleInstallation::kZebPanel, "ZEB-48"},
                                                      {"DESK1", "KOR-SD16"}};
    EXPECT_EQ(models, expected);
    Screenshot(journey.Frame(), "JourneyDevicesInfo.png");
}

} // namespace
