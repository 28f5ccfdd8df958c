#include "CVarcApp.h"
#include "CVarcAppData.h"
#include "DevMgrCBMsgDownloadUpdate.h"
#include "DevMgrCBMsgGeneralStatus.h"
#include "EncodePipeClient.h"
#include "EncodePipeServer.h"
#include "ImportRecord.h"
#include "ScriptedMessageBoxResponder.h"
#include "TestTempDir.h"

#include <gtest/gtest.h>

#include <cstdlib>

// Progress reports write their import record before the status panel gets
// them; reports of other kinds pass straight on.
TEST(CVarcAppTransferTest, ReportsWriteImportRecordsThenReachTheStatusPanel)
{
    TestTempDir dir;
    setenv("VARC_ROOT", dir.Path().c_str(), 1);
    ScriptedMessageBoxResponder boxes;
    CVarcApp app;
    EncodePipeClient reader;
    ASSERT_TRUE(reader.Open(EncodePipeServer::DefaultPath()));
    std::vector<int> kinds;
    app.transferReportSink = [&](std::unique_ptr<DevMgrCBMsg> message)
    {
        kinds.push_back(message->GetKind());
    };

    auto update = std::make_unique<DevMgrCBMsgDownloadUpdate>();
    update->SetText("Panel");
    ControllerStatus status;
    status.operation = ControllerStatus::kImportEncoding;
    status.percent = 100;
    update->SetStatus(status);
    CVarcApp::OnDeviceManagerReport(&app, std::move(update));
    CVarcApp::OnDeviceManagerReport(&app, std::make_unique<DevMgrCBMsgGeneralStatus>());

    std::vector<uint8_t> bytes;
    ASSERT_TRUE(reader.Read(bytes));
    ASSERT_EQ(bytes.size(), ImportRecord::kSize);
    EXPECT_EQ(ImportRecord::FromBytes(bytes.data())->deviceName, "Panel");
    EXPECT_EQ(kinds, (std::vector<int>{4, 1}));
    EXPECT_TRUE(boxes.Texts().empty());
}
