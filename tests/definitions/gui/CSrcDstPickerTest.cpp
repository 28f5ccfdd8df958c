/*
 * Tests two pickers that offer devices from fake tables: one selects by group and reports a double
 * click through a callback, the other filters by text and returns several names. Labels and
 * current values are given before Create, and the tests then read the lists and results. A shared
 * helper shows each dialog and can save its picture.
 */
#include "CSrcDstSelKeyDlg.h"
#include "CSrcDstSelectDlg.h"
#include "CVarcAppData.h"
#include "DialogProbe.h"
#include "EventPump.h"
#include "FakeQJDeviceTables.h"
#include "MessageBox.h"

#include <QImage>
#include <QLabel>
#include <QListWidget>

#include <gtest/gtest.h>

#include <cstdlib>

namespace
{
// Waits until the window is visible before it is drawn. A failed wait ends this helper only, and
// the calling test goes on.
void Save(QWidget& window, const char* file)
{
    window.show();
    ASSERT_TRUE(PumpUntil([&window] { return window.isVisible(); }));
    if (const char* folder = std::getenv("VARC_SCREENSHOT_DIR"))
        window.grab().toImage().save(QString("%1/%2").arg(folder, file));
}
} // namespace

TEST(CSrcDstSelectDlg, PreselectsTheCurrentGroupAndDeviceAndReportsTheChoice)
{
    const FakeQJDeviceTables tables;
    CSrcDstSelectDlg dialog(tables, 5);
    dialog.SetLabels("Current Source:", "New Source:");
    dialog.SetCurrentGroup(0);
    dialog.SetCurrentDevice("CAM   02");
    std::vector<std::string> assigned;
    dialog.SetAssign([&assigned](const std::string& name) { assigned.push_back(name); });
    dialog.Create();
    DialogProbe probe(dialog);
    auto* devices = probe.Find<QListWidget>(CSrcDstSelectDlg::kDevices);
    ASSERT_NE(devices, nullptr);
    EXPECT_EQ(probe.Find<QListWidget>(CSrcDstSelectDlg::kGroups)->currentItem()->text(), "CAM");
    EXPECT_EQ(devices->currentItem()->text(), "CAM   02");
    EXPECT_EQ(dialog.ChosenDeviceIndex(), 1);
    EXPECT_EQ(probe.Text(CSrcDstSelectDlg::kNewDevice), "CAM   02");
    EXPECT_GE(dialog.minimumWidth(), 300);
    Save(dialog, "SourceDestinationPicker.png");
    // The drag kind is application-wide, so it is set to the other value first; otherwise the
    // change to sources on the double click could not be seen.
    TheAppData().dragKind = CVarcAppData::kDragDestinations;
    Q_EMIT devices->itemDoubleClicked(devices->currentItem());
    EXPECT_EQ(assigned, std::vector<std::string>{"CAM   02"});
    EXPECT_EQ(TheAppData().dragKind, CVarcAppData::kDragSources);
}

TEST(CSrcDstSelKeyDlg, FilterAndAbsoluteModeAndSelectedNamesInListOrder)
{
    const FakeQJDeviceTables tables;
    CSrcDstSelKeyDlg dialog(tables, 5);
    dialog.SetLabels("Current Entry:", "Source Filter:", "Current Function:", "New Function:");
    dialog.SetTexts("Various", "Source", "Source");
    dialog.Create();
    DialogProbe probe(dialog);
    auto* devices = probe.Find<QListWidget>(CSrcDstSelKeyDlg::kDevices);
    EXPECT_EQ(devices->count(), 4);
    probe.Edit(CSrcDstSelKeyDlg::kFilter, "cam");
    EXPECT_EQ(devices->count(), 3);
    // Switching the mode empties the filter. The same text "cam" then finds 2 devices instead of
    // 3, so the mode changes how names are matched.
    probe.Click(CSrcDstSelKeyDlg::kAbsolute);
    EXPECT_EQ(probe.Text(CSrcDstSelKeyDlg::kFilter), "");
    EXPECT_EQ(dialog.MatchMode(), 1);
    probe.Edit(CSrcDstSelKeyDlg::kFilter, "cam");
    ASSERT_EQ(devices->count(), 2);
    // The filter is removed so that all four rows are back; row 3, used below, does not exist in
    // the filtered list.
    probe.Edit(CSrcDstSelKeyDlg::kFilter, "");
    Save(dialog, "PanelKeyPicker.png");
    // The rows are selected out of order to show that the results follow the list, not the order
    // of selection.
    for (int row : {3, 0, 1})
        devices->item(row)->setSelected(true);
    probe.Click(IDOK);
    EXPECT_EQ(dialog.Results(), (std::vector<std::string>{"cam   01", "CAM   02", "VTR   01"}));
}
