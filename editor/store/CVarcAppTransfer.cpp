/*
 * Connects the transfer, programming and import workers to the application and the open document.
 * Device manager reports pass through a static callback to transferReportSink, while the other
 * workers call lambdas that look the document up at each call. Callback and lambdas hold a bare
 * pointer to the application, so it must outlive the workers' use of them.
 */
#include "CVarcApp.h"

#include "CVarcDoc.h"
#include "DevMgrCBMsgDownloadUpdate.h"

void CVarcApp::OnDeviceManagerReport(void* app, std::unique_ptr<DevMgrCBMsg> message)
{
    auto* self = static_cast<CVarcApp*>(app);
    // The record is written before the message is moved into the sink, as the pointer is empty
    // afterwards. Without a sink the message is destroyed on return.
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
            // Looked up when the run starts, not when the routine is set, so a request without an
            // open document does nothing.
            if (CVarcDoc* document = GetDocument())
                document->ProgramAllDevices(panelsOnly);
        });
    encodingImportThread.SetImportServices(ImportServicesOfTheDocument());
    // A QJ worker hands the text it wrote to the document, which compresses
    // and sends it, on the worker's thread.
    qjManager.SetSender(
        [this](const std::string& deviceName, const std::string& path)
        {
            if (CVarcDoc* document = GetDocument())
                document->WriteQJConfigGz(deviceName, path);
        });
}

// The import workers reach the document that is open when their file
// arrives.
ImportServices CVarcApp::ImportServicesOfTheDocument()
{
    ImportServices services;
    services.applyEncoding = [this](const std::string& name, const std::string& model, const std::string& folder)
    {
        CVarcDoc* document = GetDocument();
        std::string modelText = model;
        // The document's int result becomes a bool: non-zero is success, and no open document
        // counts as failure.
        return document != nullptr && document->ApplyImportedEncoding(name, modelText, folder) != 0;
    };
    // The model argument is left unnamed because the hardware profile import uses just the name
    // and the folder.
    services.importHwProfile = [this](const std::string& name, const std::string&, const std::string& folder)
    {
        CVarcDoc* document = GetDocument();
        std::string objectName = name;
        return document != nullptr && document->ImportHardwareProfileFile(objectName, folder) != 0;
    };
    services.postProgress = [this](const std::string& name, int percent, int transferId, int kind)
    {
        // The sink is tested at each call, so progress that arrives while none is set is dropped.
        if (importProgressSink)
            importProgressSink(name, percent, transferId, kind);
    };
    return services;
}

// Builds a failure report with its own new job id and hands it straight to the sink. It does not
// pass through OnDeviceManagerReport, so no pipe record is written for it.
void CVarcApp::ReportTransferFailedAtOnce(const std::string& deviceName, const std::string& model, int operation)
{
    auto message = std::make_unique<DevMgrCBMsgDownloadUpdate>();
    message->SetFirstText(deviceName.c_str());
    message->SetText(deviceName.c_str());
    message->SetModel(model.c_str());
    ControllerStatus status;
    status.transferId = DeviceManager::NextJobId();
    status.operation = operation;
    status.percent = -1;
    status.text = "Failed";
    message->SetStatus(status);
    if (transferReportSink)
        transferReportSink(std::move(message));
}
