#include "CMainFrame.h"
#include "CSampleInstallation.h"
#include "CVarcDoc.h"
#include "CWorkingView.h"
#include "EditorJourney.h"
#include "Screenshot.h"

#include <QScreen>

#include <gtest/gtest.h>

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

} // namespace
