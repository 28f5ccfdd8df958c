#include "CMainFrame.h"
#include "CSampleInstallation.h"
#include "CVarcDoc.h"
#include "CWorkingView.h"
#include "EditorJourney.h"
#include "Screenshot.h"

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

} // namespace
