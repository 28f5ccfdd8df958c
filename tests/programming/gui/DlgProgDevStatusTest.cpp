/*
 * Sends device manager reports and import progress to the programming status panel as events, then
 * reads back its table, its message list and its total bar. Transfer and General each build a
 * message and hand it to Deliver, which has the panel handle it at once, so a test can check the
 * outcome on its next line. The fixture gives each test a new panel, so no rows or messages carry
 * over from one test to another.
 */
#include "CStatusRecordEvent.h"
#include "DevMgrCBMsgDownloadUpdate.h"
#include "DevMgrCBMsgGeneralStatus.h"
#include "DialogProbe.h"
#include "DlgProgDevStatus.h"
#include "ImportProgressRecord.h"
#include "ProgMultiColListBox.h"

#include <QApplication>
#include <QHeaderView>
#include <QProgressBar>
#include <QTableWidget>

#include <gtest/gtest.h>

#include <cstdlib>

namespace
{

class DlgProgDevStatusTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // expandedTo takes the larger value on each axis, so the panel is at least 840 by 600 even
        // if its size hint is smaller.
        panel.resize(panel.sizeHint().expandedTo(QSize(840, 600)));
        panel.show();
    }

    void Transfer(int id, const char* title, int operation, int percent, const std::string& text = "")
    {
        auto message = std::make_shared<DevMgrCBMsgDownloadUpdate>();
        message->SetFirstText(title);
        message->SetText(title);
        message->SetStatus({id, operation, percent, text});
        // Both kinds of message travel under the same event number, so the number does not tell
        // the receiver which class it holds. The pointer is turned into the base type before it
        // becomes a void pointer, because a void pointer may only be cast back to the type it came
        // from.
        Deliver(CStatusRecordEvent::kDeviceManagerReport, std::static_pointer_cast<DevMgrCBMsg>(message));
    }

    void General(const char* first, const char* second)
    {
        auto message = std::make_shared<DevMgrCBMsgGeneralStatus>();
        message->SetFirstText(first);
        message->SetText(second);
        Deliver(CStatusRecordEvent::kDeviceManagerReport, std::static_pointer_cast<DevMgrCBMsg>(message));
    }

    void Deliver(unsigned message, std::shared_ptr<void> record)
    {
        CStatusRecordEvent event(message, std::move(record));
        // sendEvent returns after the event is handled and does not take ownership, so an event on
        // the stack is enough here.
        QApplication::sendEvent(&panel, &event);
    }

    QTableWidget& Table() { return *DialogProbe(panel).Find<QTableWidget>(DlgProgDevStatus::kDevices); }

    DlgProgDevStatus panel;
};

} // namespace

TEST_F(DlgProgDevStatusTest, TransfersAndImportsShareTheirRowsAndTheTotal)
{
    Transfer(1, "router", ControllerStatus::kConfiguration, 100, "done");
    Transfer(2, "studio", ControllerStatus::kConfiguration, 50, "sending");
    Transfer(3, "booth", ControllerStatus::kConfiguration, 20);
    // A percent of -1 reports a failure and leaves the row's progress at 20, so the total is (100
    // + 50 + 20) / 3 = 56, rounded down.
    Transfer(3, "booth", ControllerStatus::kConfiguration, -1, "no answer");
    EXPECT_EQ(panel.TotalProgress(), 56);
    Deliver(CStatusRecordEvent::kImportProgress,
            std::make_shared<ImportProgressRecord>(ImportProgressRecord{"Studio", 100, 999, 2}));
    // No row is called Lost, and this record adds none, so the table stays at three rows.
    Deliver(CStatusRecordEvent::kImportProgress,
            std::make_shared<ImportProgressRecord>(ImportProgressRecord{"Lost", 50, 999, -1}));
    ASSERT_EQ(Table().rowCount(), 3);
    EXPECT_EQ(Table().item(1, 0)->text(), "studio");
    EXPECT_EQ(Table().item(1, 1)->text(), "Load Encoding");
    EXPECT_EQ(Table().item(1, 2)->text(), "Completed");
    EXPECT_EQ(Table().item(2, 2)->text(), "Failed");
    // The import matched the studio row despite the capital letter and raised it from 50 to 100:
    // (100 + 100 + 20) / 3 = 73.
    EXPECT_EQ(panel.TotalProgress(), 73);
    Table().selectRow(0);
    DialogProbe(panel).Click(DlgProgDevStatus::kRemove);
    EXPECT_EQ(Table().rowCount(), 2);
    // Without the router's 100 the rows add up to 100 + 20. The bar would show 60 if removing a
    // row updated it.
    EXPECT_EQ(panel.DeviceList().Rows().Total(), 120);
    EXPECT_EQ(panel.TotalProgress(), 73) << "the bar keeps its value until the next update";
}

TEST_F(DlgProgDevStatusTest, MessagesAndSorting)
{
    for (int line = 1; line <= 51; ++line)
        General(std::to_string(line).c_str(), "ready");
    General("X", nullptr);
    // 52 messages were sent and the list keeps the last 50, so 1 and 2 have dropped off the front.
    ASSERT_EQ(panel.Messages().size(), 50u);
    EXPECT_EQ(panel.Messages().front(), "3 ready");
    EXPECT_EQ(panel.Messages().back(), "X [No message]");
    Transfer(1, "b", ControllerStatus::kVerify, 10);
    Transfer(2, "c", ControllerStatus::kVerify, 10);
    Transfer(3, "a", ControllerStatus::kVerify, 10);
    // Emitting the header's signal stands for a mouse click. The first one sorts the names
    // upwards, the second on the same column turns the order round.
    Table().horizontalHeader()->sectionClicked(0);
    EXPECT_EQ(Table().item(0, 0)->text(), "a");
    Table().horizontalHeader()->sectionClicked(0);
    EXPECT_EQ(Table().item(0, 0)->text(), "c");
    panel.Clear();
    EXPECT_EQ(Table().rowCount(), 0);
    EXPECT_TRUE(panel.Messages().empty());
    EXPECT_EQ(panel.TotalProgress(), 0);
}

TEST_F(DlgProgDevStatusTest, Screenshot)
{
    General("Device Manager", "Submitting device for programming: Studio");
    General("Device Manager", "Submitting device for programming: Booth");
    General("JR-4", nullptr);
    Transfer(1, "router", ControllerStatus::kConfiguration, 100, "Configuration complete");
    Transfer(2, "studio", ControllerStatus::kConfiguration, 60, "Writing flash");
    Transfer(3, "booth", ControllerStatus::kConfiguration, 35, "Sending file");
    Transfer(3, "booth", ControllerStatus::kConfiguration, -1, "Panel did not answer");
    Transfer(4, "meter", ControllerStatus::kVerify, 100, "Configuration matches");
    Table().selectRow(1);
    const QImage image = panel.grab().toImage();
    EXPECT_FALSE(image.isNull());
    // Without the variable the test only checks that the panel can be drawn. QImage::save creates
    // no folders, so the named one must exist already.
    if (const char* folder = std::getenv("VARC_SCREENSHOT_DIR"))
        image.save(QString("%1/ProgrammingStatusPanel.png").arg(folder));
}
