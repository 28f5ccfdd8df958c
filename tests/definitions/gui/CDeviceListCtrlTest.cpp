/*
 * Checks the device list as a table widget kept in step with the rows behind it. SetUp attaches an
 * editor model, a recording host and a data store, then adds two rows. The tests follow changes in
 * both directions: header clicks, cell edits and keys going in, and cell texts, selection and host
 * calls coming out.
 */
#include "CDeviceListCtrl.h"
#include "CJR4Editor.h"
#include "CQvlDataStore.h"
#include "QVListRules.h"
#include "RecordingDeviceListHost.h"

#include <QCoreApplication>
#include <QHeaderView>
#include <QKeyEvent>

#include <gtest/gtest.h>

namespace
{
class DeviceListCtrlTest : public testing::Test
{
protected:
    void SetUp() override
    {
        GroupName cameras{0, "CAM", 5};
        model.AddGroup(cameras);
        list.Attach(&model, &host, &store);
        list.SetColumns({"Row  ", "Index     ", "8 Char Name", "4 Char Name", "Category", "Linked"});
        for (const char* name : {"VTR    2", "CAM    1"})
        {
            DeviceRowFields fields;
            fields.name8 = name;
            fields.group8 = name[0] == 'C' ? 0 : -1;
            // The indexes 7 and 3 go in out of order, so that an ascending sort has to swap the
            // rows.
            fields.indexText = name[0] == 'V' ? "7" : "3";
            list.AddRow(fields, 0, false);
        }
    }

    CJR4Editor model;
    RecordingDeviceListHost host;
    CQvlDataStore store;
    // Declared last and so destroyed first, while the objects whose addresses it was given still
    // exist.
    CDeviceListCtrl list;
};
} // namespace

TEST_F(DeviceListCtrlTest, ShowsTheModelsRowsAndHeaders)
{
    ASSERT_EQ(list.rowCount(), 2);
    ASSERT_EQ(list.columnCount(), 6);
    EXPECT_EQ(list.horizontalHeaderItem(2)->text(), "8 Char Name");
    EXPECT_EQ(list.item(1, 2)->text(), "CAM    1");
    EXPECT_EQ(list.item(1, 1)->text(), "3");
}

TEST_F(DeviceListCtrlTest, HeaderClicksSortTheViewBothWays)
{
    // Emits the header's signal directly in place of a mouse click. The first puts index 3 above
    // 7, the second turns the order round.
    list.horizontalHeader()->sectionClicked(1);
    EXPECT_EQ(list.item(0, 2)->text(), "CAM    1");
    EXPECT_EQ(list.horizontalHeader()->sortIndicatorOrder(), Qt::AscendingOrder);
    list.horizontalHeader()->sectionClicked(1);
    EXPECT_EQ(list.item(0, 2)->text(), "VTR    2");
    EXPECT_EQ(list.HeaderSortBitmap(), CDeviceListCtrl::kSortDownBitmap);
}

TEST_F(DeviceListCtrlTest, FinishedCellEditGoesThroughTheModelsRules)
{
    const std::string previous = "CAM    1";
    // setText has already overwritten the cell, so the message carries the old text for a refusal
    // to put back. "vtr    2" is refused because it matches row 0 regardless of case; "cam    9"
    // is taken and stored in capitals.
    list.item(1, 2)->setText("vtr    2");
    list.SendMessage(QVListRules::kCellChanged, QVListRules::PackCell(1, 0, 2),
                     reinterpret_cast<std::intptr_t>(&previous));
    EXPECT_EQ(list.item(1, 2)->text(), "CAM    1") << "a duplicate name is refused";
    list.item(1, 2)->setText("cam    9");
    list.SendMessage(QVListRules::kCellChanged, QVListRules::PackCell(1, 0, 2),
                     reinterpret_cast<std::intptr_t>(&previous));
    EXPECT_EQ(list.item(1, 2)->text(), "CAM    9");
    EXPECT_EQ(list.RowText(1, 2), "CAM    9");
}

TEST_F(DeviceListCtrlTest, SelectionAndKeysMeetTheModel)
{
    list.SelectRowRange(1, 1);
    EXPECT_TRUE(list.selectionModel()->isRowSelected(1, QModelIndex()));
    list.selectRow(0);
    EXPECT_EQ(list.SelectedRows(), std::vector<int>{0});
    QKeyEvent insert(QEvent::KeyPress, Qt::Key_Insert, Qt::NoModifier);
    QCoreApplication::sendEvent(&list, &insert);
    // The recorded 7 is the index text of the selected row 0, not its row number.
    EXPECT_EQ(host.calls, std::vector<std::string>{"add 7"});
}
