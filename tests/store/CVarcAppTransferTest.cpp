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
    ASSERT_TRUE(app.GetDeviceManager().Start());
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

// Every start makes the application object before it learns whether an
// editor runs on the root already; one that then hands over must leave
// that editor's encode socket as it is.
TEST(CVarcAppTransferTest, AnApplicationThatNeverStartedLeavesTheRunningEditorsEncodeSocketAlone)
{
    TestTempDir dir;
    setenv("VARC_ROOT", dir.Path().c_str(), 1);
    EncodePipeServer running;
    ASSERT_TRUE(running.Create(EncodePipeServer::DefaultPath()));

    {
        CVarcApp handingOver;
    }

    EncodePipeClient reader;
    ASSERT_TRUE(reader.Open(EncodePipeServer::DefaultPath()));
    ImportRecord record;
    record.deviceName = "Panel";
    record.code = ImportRecord::kHwProfileImport;
    const auto bytes = record.ToBytes();
    ASSERT_EQ(running.Write(bytes.data(), bytes.size()), 0) << "the reader reached the running editor's socket";
    std::vector<uint8_t> read;
    ASSERT_TRUE(reader.Read(read));
    EXPECT_EQ(ImportRecord::FromBytes(read.data())->deviceName, "Panel");
}
