/*
 * Exercises the serial port dialog on a CSerialPorts object. A change in a setting box goes to the
 * selected row of the list at once, but reaches the ports object only through Save, so a later
 * Cancel loses just what followed the save.
 */
#include "CPortsEditDlg.h"
#include "CSerialPorts.h"
#include "DialogProbe.h"
#include "MessageBox.h"

#include <QComboBox>
#include <QTableWidget>

#include <gtest/gtest.h>

TEST(CPortsEditDlg, SaveStoresAndCancelKeepsIt)
{
    CSerialPorts ports;
    CPortsEditDlg dialog(ports);
    DialogProbe::WhenModalShown(
        [](DialogProbe& modal)
        {
            EXPECT_EQ(modal.Dialog().windowTitle(), "Configure Serial Ports");
            EXPECT_EQ(modal.Find<QTableWidget>(CPortsEditDlg::kList)->rowCount(), 6);
            auto& shown = static_cast<CPortsEditDlg&>(modal.Dialog());
            // Rows count from 0 and ports from 1, so row 2 is port 3.
            shown.SelectRow(2);
            EXPECT_EQ(modal.Text(CPortsEditDlg::kPortText), "3");
            // The box says Disabled where the stored protocol is OFF.
            modal.Find<QComboBox>(CPortsEditDlg::kProtocol)->setCurrentText("Disabled");
            modal.Find<QComboBox>(CPortsEditDlg::kBaud)->setCurrentText("57600");
            EXPECT_EQ(modal.Find<QTableWidget>(CPortsEditDlg::kList)->item(2, 2)->text(), "57600");
            modal.Click(CPortsEditDlg::kSave);
            // Changed after Save, so the stored parity must still be None once Cancel has closed
            // the dialog.
            modal.Find<QComboBox>(CPortsEditDlg::kParity)->setCurrentText("Odd");
            modal.Click(IDCANCEL);
        });
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    EXPECT_EQ(ports.GetPort(3).protocol, "OFF");
    EXPECT_EQ(ports.GetPort(3).baud, "57600");
    EXPECT_EQ(ports.GetPort(3).parity, "None");
}

TEST(CPortsEditDlg, ABaudNotOfferedLeavesTheListUnselected)
{
    CSerialPorts ports;
    // The rate 300 is not offered, so its box ends up with index -1. The stored protocol TOV1n is
    // known and appears as TOV1 Numeric. No row is picked here, as Create already shows port 1.
    ports.SetPort(1, {"TOV1n", "300", 8, "None", 1});
    CPortsEditDlg dialog(ports);
    dialog.Create();
    EXPECT_EQ(DialogProbe(dialog).Find<QComboBox>(CPortsEditDlg::kBaud)->currentIndex(), -1);
    EXPECT_EQ(DialogProbe(dialog).Find<QComboBox>(CPortsEditDlg::kProtocol)->currentText(), "TOV1 Numeric");
}

// The five setting boxes are one line high and leave the port list below
// them uncovered.
TEST(CPortsEditDlg, TheSettingBoxesLeaveThePortListUncovered)
{
    CSerialPorts ports;
    CPortsEditDlg dialog(ports);
    const QRect list = DialogProbe(dialog).Find<QTableWidget>(CPortsEditDlg::kList)->geometry();
    for (const QComboBox* box : dialog.findChildren<QComboBox*>(Qt::FindDirectChildrenOnly))
        EXPECT_FALSE(box->geometry().intersects(list)) << box->objectName().toStdString();
}
