#include "CVarcApp.h"

#include "DevMgrCBMsg.h"

void CVarcApp::OnDeviceManagerReport(void* app, std::unique_ptr<DevMgrCBMsg> message)
{
    auto* self = static_cast<CVarcApp*>(app);
    if (message->GetKind() == DevMgrCBMsg::kDownloadUpdate)
        self->deviceManager.WritePipeRecord(message.get());
    if (self->transferReportSink)
        self->transferReportSink(std::move(message));
}

void CVarcApp::ConnectTransferThreads()
{
    deviceManager.SetCallback(&CVarcApp::OnDeviceManagerReport, this);
}
