/*
 * Runs the crosspoint list dialog through a device page seat and checks that the value of the
 * chosen row comes back to the caller.
 */
#include "CDevicePageSeat.h"
#include "CSrcDestEditor.h"
#include "CQvlDataStore.h"
#include "CSrcDestPropSheet.h"
#include "CVarcApp.h"
#include "CVarcDoc.h"
#include "CVarcSettings.h"
#include "CXPointListDlg.h"
#include "CXPointListEditor.h"
#include "DialogProbe.h"
#include "ScriptedMessageBoxResponder.h"
#include "SrcDestDefineArgs.h"
#include "TestTempDir.h"

#include <QTableWidget>

#include <gtest/gtest.h>

#include <cstdlib>

namespace
{

class DevicePageSeatTest : public ::testing::Test
{
protected:
    DevicePageSeatTest()
    {
        // This body runs after the members below are constructed, so the root is in place for the
        // test's own loading but not yet for their constructors. The shared settings are reset so
        // that nothing carries over from an earlier test.
        setenv("VARC_ROOT", dir.Path().c_str(), 1);
        TheSettings() = CVarcSettings();
    }

    TestTempDir dir;
    CVarcApp app;
    CVarcDoc document;
    SrcDestDefineArgs args;
    CSrcDestPropSheet sheet;
};

TEST_F(DevicePageSeatTest, TheCrosspointListGivesTheValuesOfTheRowsChosen)
{
    document.LoadCrosspointLists();
    ASSERT_NE(document.GetCrosspointLists(), nullptr);
    document.GetCrosspointLists()->StoreList(CXPointList::kSources, {{"CAM1", 12}, {"VTR", 3}});
    CDevicePageSeat seat(CSrcDestEditor::kSources, true, args, sheet);
    // Registered before RunCrosspointList, which returns only once the dialog is closed. Row 1 is
    // {"VTR", 3}, hence the single value 3.
    DialogProbe::WhenModalShown(
        [](DialogProbe& list)
        {
            list.Find<QTableWidget>(CXPointListDlg::kList)->selectRow(1);
            list.Click(IDOK);
        });
    std::vector<int> values;
    ASSERT_EQ(seat.RunCrosspointList(CXPointList::kSources, values), IDOK);
    EXPECT_EQ(values, std::vector<int>{3});
}

} // namespace
