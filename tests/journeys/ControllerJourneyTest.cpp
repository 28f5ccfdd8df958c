#include "CJR4EditDlg.h"
#include "CLevelListCtrl.h"
#include "CMainFrame.h"
#include "CRouterListCtrl.h"
#include "CSampleInstallation.h"
#include "CVarcDoc.h"
#include "CWorkingView.h"
#include "EditorJourney.h"
#include "Screenshot.h"

#include <gtest/gtest.h>

namespace
{

using Pane = CPaneVisibility::Pane;

class ControllerJourney : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_FALSE(journey.StartedOn().empty()) << journey.MessageTexts(); }

    CJR4EditDlg* ShownControllerDialog()
    {
        for (CJR4EditDlg* dialog : journey.View().findChildren<CJR4EditDlg*>())
            if (dialog->isVisible())
                return dialog;
        return nullptr;
    }

    EditorJourney journey;
};

TEST_F(ControllerJourney, ADoubleClickOnTheControllerInTheOverviewOpensItsConfiguration)
{
    ASSERT_TRUE(journey.DoubleClickDevice(CSampleInstallation::kController));

    CJR4EditDlg* dialog = ShownControllerDialog();
    ASSERT_NE(dialog, nullptr) << "the JR-4 configuration shows in the working view";
    EXPECT_EQ(dialog->RouterList().rowCount(), 2) << "the sample's two routers";
    EXPECT_EQ(dialog->LevelList().rowCount(), 3) << "the sample's three levels";
    Screenshot(journey.Frame(), "JourneyControllerConfiguration.png");
}

// Adding the controller again from the data-store pane, then a stored panel
// by dragging it onto the overview, leaves the editor running with both
// devices in the installation.
TEST_F(ControllerJourney, StoredDevicesAddedFromTheDataStorePaneStayInTheInstallation)
{
    QTreeWidgetItem* controller = journey.PaneItem(
        Pane::kDataStoreDevices, {"DataStore Devices", "JR4-REV-02", CSampleInstallation::kController});
    ASSERT_NE(controller, nullptr);
    journey.DoubleClick(Pane::kDataStoreDevices, controller);
    QTreeWidgetItem* panel =
        journey.PaneItem(Pane::kDataStoreDevices, {"DataStore Devices", "ZEB-QJ32", CSampleInstallation::kPanel});
    ASSERT_NE(panel, nullptr);
    journey.Drag(Pane::kDataStoreDevices, panel, QPoint(200, 450));

    CQvlDataStore& store = journey.Document().dataStore;
    EXPECT_GE(store.FindDevice(CSampleInstallation::kController), 0);
    EXPECT_GE(store.FindDevice(CSampleInstallation::kPanel), 0);
    EXPECT_TRUE(journey.OverviewShows(CSampleInstallation::kPanel));
}

} // namespace
