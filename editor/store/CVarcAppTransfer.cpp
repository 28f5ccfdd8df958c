#include "CVarcApp.h"

#include "CVarcDoc.h"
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
    // The worker runs the document's whole-installation run on its own thread.
    programmingWorker.SetProgramAllRoutine(
        [this](int panelsOnly)
        {
            if (CVarcDoc* document = GetDocument())
                document->ProgramAllDevices(panelsOnly);
        });
    // A QJ worker hands the text it wrote to the document, which compresses
    // and sends it, on the worker's thread.
    qjManager.SetSender(
        [this](const std::string& deviceName, const std::string& path)
        {
            if (CVarcDoc* document = GetDocument())
                document->WriteQJConfigGz(deviceName, path);
        });
}
