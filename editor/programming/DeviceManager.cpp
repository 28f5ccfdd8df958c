/*
 * Runs transfer requests on a worker thread. QueueMessage hands a request over under a lock; each
 * pass of Run empties the queue, writes the command files, submits them on a new connection and
 * polls the open connections. The connection list is used by the worker alone until the destructor
 * has stopped it, so it has no lock, while the queue, the timing and the job counter each have
 * their own. Finished transfers come back through WritePipeRecord, which turns some of them into
 * records on the pipe.
 */
#include "DeviceManager.h"

#include "CVarcAppData.h"
#include "CVarcSettings.h"
#include "DevMgrCBMsgDownloadUpdate.h"
#include "Format.h"
#include "ImportRecord.h"
#include "MessageBox.h"
#include "PathMapping.h"

#include <cerrno>
#include <climits>
#include <cstdio>

namespace
{

// The counter is shared by all managers in the process, so ids do not depend on which one asks.
std::mutex g_jobIdLock;
int g_nextJobId = 0;

// Expects bare line feeds: "a\nb\n" grows from 4 to 6 bytes, but an existing "\r\n" would become
// "\r\r\n".
std::string WithCrLf(const std::string& text)
{
    std::string out;
    out.reserve(text.size() + 8);
    for (char c : text)
    {
        if (c == '\n')
            out += '\r';
        out += c;
    }
    return out;
}

// Takes over the file and closes it even after a short write. The close result counts too, because
// buffered bytes may fail to reach the disk only then.
bool WriteWholeFile(std::FILE* file, const std::string& bytes)
{
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    return std::fclose(file) == 0 && written;
}

} // namespace

DeviceManager::DeviceManager(const std::string& pipePath, PipeCreation creation) : pipePath_(pipePath)
{
    if (creation == PipeCreation::kNow)
        pipeCreated_ = pipe_.Create(pipePath_);
}

bool DeviceManager::Start()
{
    // Also tries again when the creation in the constructor failed. The outcome does not stop the
    // thread from starting.
    if (!pipeCreated_)
        pipeCreated_ = pipe_.Create(pipePath_);
    return QVThread::Start();
}

DeviceManager::~DeviceManager()
{
    // The thread must end first, since Run uses the connections and other members that are
    // destroyed after this body. The connections go next, as they hold a pointer to callback_.
    Stop(true);
    connections_.clear();
    pipe_.Close();
}

void DeviceManager::SetCallback(Callback callback, void* userData)
{
    callback_.Set(callback, userData);
}

// The worker copies each value when it needs it: the pass and connection limit on every pass, the
// connect timeout once per request. Open connections therefore follow a new limit.
void DeviceManager::SetTiming(const Timing& timing)
{
    std::lock_guard<std::mutex> guard(timingLock_);
    timing_ = timing;
}

// The request must not be null, because DrainQueue reads its type unchecked. Waking comes after
// the push, so the woken worker finds the request.
bool DeviceManager::QueueMessage(std::unique_ptr<DevMgrMsgXferDevCfg> request)
{
    {
        std::lock_guard<std::mutex> guard(queueLock_);
        queue_.push_back(std::move(request));
    }
    Wake();
    return true;
}

int DeviceManager::NextJobId()
{
    std::lock_guard<std::mutex> guard(g_jobIdLock);
    const int id = g_nextJobId;
    // Adding 1 to INT_MAX would overflow a signed int, which is undefined.
    g_nextJobId = id == INT_MAX ? 0 : id + 1;
    return id;
}

void DeviceManager::SetNextJobId(int next)
{
    std::lock_guard<std::mutex> guard(g_jobIdLock);
    g_nextJobId = next;
}

int DeviceManager::Run()
{
    while (!IsStopRequested())
    {
        // Draining before polling gives a connection submitted in this pass its first poll at
        // once.
        DrainQueue();
        PollConnections();
        WaitForNextPass();
    }
    return 0;
}

// Open transfers are polled once a pass; without any, the thread sleeps
// until a request is queued.
void DeviceManager::WaitForNextPass()
{
    if (connections_.empty())
        return WaitUntilWoken();
    // Copied out so that the lock is not held during the sleep, which would block SetTiming for a
    // whole pass.
    std::chrono::milliseconds pass;
    {
        std::lock_guard<std::mutex> guard(timingLock_);
        pass = timing_.pass;
    }
    SleepUnlessStopped(pass);
}

void DeviceManager::DrainQueue()
{
    for (;;)
    {
        std::unique_ptr<DevMgrMsgXferDevCfg> request;
        {
            // Held only while one request is taken out. ProcessRequest writes files and connects,
            // and callers of QueueMessage must not wait for that.
            std::lock_guard<std::mutex> guard(queueLock_);
            if (queue_.empty())
                return;
            request = std::move(queue_.front());
            queue_.pop_front();
        }
        if (DevMgrMsgXferDevCfg::IsValidType(request->GetType()))
            ProcessRequest(*request);
    }
}

// The connection object is made before the files because WriteCommandFiles registers each transfer
// on it. It connects only in Submit.
void DeviceManager::ProcessRequest(const DevMgrMsgXferDevCfg& request)
{
    auto connection = std::make_unique<CConfSocket>();
    connection->SetCallback(&callback_);
    connection->SetAddress(request.GetControllerAddress());
    connection->SetPort(request.GetControllerPort());
    {
        std::lock_guard<std::mutex> guard(timingLock_);
        connection->SetConnectTimeout(timing_.connectTimeout);
    }
    const CommandFiles files = WriteCommandFiles(request, *connection);
    // Stops when there were entries but none gave a file; the failures have been reported by then.
    // A request with no entries at all still goes on to Submit.
    if (files.anyEntry && files.remoteNames.empty())
        return;
    Submit(std::move(connection), request, files.remoteNames);
}

DeviceManager::CommandFiles DeviceManager::WriteCommandFiles(const DevMgrMsgXferDevCfg& request,
                                                             CConfSocket& connection)
{
    CommandFiles files;
    int index = 0;
    for (const auto& [deviceName, entry] : request.Files())
    {
        files.anyEntry = true;
        // The number advances for refused and failed entries as well. If the second of three
        // devices is refused, the files are varc000.cmd and varc002.cmd.
        const std::string name = Format("varc%03d.cmd", index++);
        const std::string path = std::string(request.GetLocalFolder()) + "\\" + name;
        if (!request.IsCommandTextSafe(entry))
        {
            callback_.ReportGeneral(deviceName.c_str(),
                                    Format("Refused unsafe command text for %s", deviceName.c_str()));
            continue;
        }
        if (WriteCommandFile(request, deviceName, entry, path, connection))
            files.remoteNames.push_back(std::string(request.GetRemoteFolder()) + "/" + name);
    }
    return files;
}

bool DeviceManager::WriteCommandFile(const DevMgrMsgXferDevCfg& request, const std::string& deviceName,
                                     const DevMgrMsgXferDevCfg::FileEntry& entry, const std::string& path,
                                     CConfSocket& connection)
{
    // Opened before a job id is taken, so a failed open uses up no id and registers no transfer.
    // Binary mode keeps the line ends exactly as WithCrLf made them.
    std::FILE* file = std::fopen(ResolvePath(path).c_str(), "wb");
    if (file == nullptr)
    {
        callback_.ReportGeneral(deviceName.c_str(), Format("FileOpen for %s Failed", PathOnThisComputer(path).c_str()));
        return false;
    }
    // The same id goes into the registered transfer, the status report and the command text, which
    // ties the three together.
    const int jobId = NextJobId();
    const std::string title = DevMgrMsgXferDevCfg::FileTitle(entry.fileName);
    // A model given for the entry takes precedence over that of the request.
    const std::string model = entry.model.empty() ? request.GetModel() : entry.model;
    connection.AddTransfer(jobId, title, deviceName, model, request.GetLocalFolder());
    ReportFileOpened(jobId, title, deviceName, model, request.GetLocalFolder(), path);
    const bool restoreTieLines = TheSettings().restoreTieLines != 0;
    if (WriteWholeFile(file, WithCrLf(request.CommandText(entry, jobId, restoreTieLines))))
        return true;
    callback_.ReportGeneral(deviceName.c_str(), Format("FileOpen for %s Failed", PathOnThisComputer(path).c_str()));
    return false;
}

void DeviceManager::ReportFileOpened(int jobId, const std::string& title, const std::string& deviceName,
                                     const std::string& model, const std::string& localFolder, const std::string& path)
{
    auto message = std::make_unique<DevMgrCBMsgDownloadUpdate>();
    message->SetFirstText(title.c_str());
    message->SetText(deviceName.c_str());
    message->SetModel(model.c_str());
    message->SetLocalFolder(localFolder.c_str());
    ControllerStatus status;
    status.transferId = jobId;
    // A long path is cut so that the text stays below kTextSize characters.
    status.text = Format("File %s opened", PathOnThisComputer(path).c_str()).substr(0, ControllerStatus::kTextSize - 1);
    message->SetStatus(status);
    callback_.Report(std::move(message));
}

void DeviceManager::Submit(std::unique_ptr<CConfSocket> connection, const DevMgrMsgXferDevCfg& request,
                           const std::vector<std::string>& remoteNames)
{
    std::string packet;
    // Built before connecting, so a packet that is too large opens no connection. On each early
    // return here the connection is destroyed with its transfers.
    if (!CConfSocket::BuildTransferPacket(request.GetMountPath(), remoteNames, packet))
    {
        callback_.ReportGeneral(nullptr, "Transfer packet too large");
        return;
    }
    if (connection->Connect() != CConfSocket::kConnected || !connection->SendCommand(packet))
    {
        connection->Disconnect();
        callback_.ReportGeneral(nullptr, "Could Not Initialize Socket");
        return;
    }
    const int count = int(remoteNames.size());
    callback_.ReportGeneral(nullptr, Format("Submitted %d programming command file%s", count, count == 1 ? " " : "s"));
    // PollConnections measures the connection's age from this time, so it is set before the
    // connection joins the list.
    connection->SetSubmitTime(CConfSocket::Clock::now());
    connections_.push_back(std::move(connection));
}

void DeviceManager::PollConnections()
{
    std::chrono::milliseconds limit;
    {
        std::lock_guard<std::mutex> guard(timingLock_);
        limit = timing_.connectionLimit;
    }
    // One reading serves the whole pass.
    const auto now = CConfSocket::Clock::now();
    for (auto it = connections_.begin(); it != connections_.end();)
    {
        CConfSocket& connection = **it;
        // Polled before the checks, so that status waiting on a closed or expired connection is
        // still handled. A connection exactly at the limit stays for another pass.
        connection.PollStatus();
        const bool expired = now - connection.GetSubmitTime() > limit;
        if (connection.IsAllDone() || connection.IsClosedByPeer() || expired)
            it = connections_.erase(it);
        else
            ++it;
    }
}

void DeviceManager::WritePipeRecord(const DevMgrCBMsg* message)
{
    // The kind check is what makes the static_cast below, and the one in WriteImportRecord, valid.
    if (message == nullptr || message->GetKind() != DevMgrCBMsg::kDownloadUpdate)
        return;
    const ControllerStatus& status = static_cast<const DevMgrCBMsgDownloadUpdate*>(message)->GetStatus();
    const int operation = status.operation;
    const bool leftAFile = operation == ControllerStatus::kConfiguration ||
                           operation == ControllerStatus::kImportEncoding ||
                           operation == ControllerStatus::kImportHwProfile;
    if (!leftAFile || status.percent != 100)
        return;
    CVarcAppData& app = TheAppData();
    // While a controller import is pending, a finished configuration gives the controller record
    // and the other two operations give an encoding record. Otherwise encoding gives its own
    // record, and the rest need a pending hardware profile import; with neither flag set, a
    // finished configuration writes nothing.
    const bool controllerImport = app.controllerImportPending == 1;
    if (controllerImport && operation == ControllerStatus::kConfiguration)
        WriteImportRecord(ImportRecord::kControllerImport, ImportRecord::kControllerFileKind, *message,
                          status.transferId);
    else if (controllerImport || operation == ControllerStatus::kImportEncoding)
        WriteImportRecord(ImportRecord::kEncodingImport, ImportRecord::kPanelFileKind, *message, status.transferId);
    else if (app.hwProfileImportPending == 1)
    {
        // Cleared before the record is written, so one pending import gives one record.
        app.hwProfileImportPending = 0;
        WriteImportRecord(ImportRecord::kHwProfileImport, ImportRecord::kHwProfileImport, *message, status.transferId);
    }
}

void DeviceManager::WriteImportRecord(int code, int kind, const DevMgrCBMsg& message, int transferId)
{
    const auto& update = static_cast<const DevMgrCBMsgDownloadUpdate&>(message);
    ImportRecord record;
    record.code = code;
    record.kind = kind;
    record.transferId = transferId;
    // A null text becomes empty, since a std::string must not be assigned a null pointer.
    record.deviceName = update.GetText() != nullptr ? update.GetText() : "";
    record.model = update.GetModel() != nullptr ? update.GetModel() : "";
    record.localFolder = update.GetLocalFolder() != nullptr ? update.GetLocalFolder() : "";
    const auto bytes = record.ToBytes();
    const int error = pipe_.Write(bytes.data(), bytes.size());
    if (error != 0)
        ShowMessageBox(Format("Could not write to file (error %d)", error));
}
