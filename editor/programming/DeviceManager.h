#pragma once

#include "CConfSocket.h"
#include "DevMgrCallbackSlot.h"
#include "DevMgrMsgXferDevCfg.h"
#include "EncodePipeServer.h"
#include "QVThread.h"

#include <chrono>
#include <deque>
#include <list>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

class DevMgrCBMsg;

// The worker that carries out transfer requests: for each one it writes a
// command file per device into the request's local folder (which the
// controller reaches over NFS), connects to the controller, sends the
// packet naming the files and then follows the controller's progress
// reports until every transfer has completed. Completed transfers that left
// a file for the editor become import records on the encode socket.
class DeviceManager : public QVThread
{
public:
    using Callback = DevMgrCallbackSlot::Callback;

    struct Timing
    {
        std::chrono::milliseconds pass{500};
        std::chrono::milliseconds connectionLimit{30 * 60 * 1000};
        std::chrono::milliseconds connectTimeout{20000};
    };

    // When the encode socket is made: at once, or by the first Start (an
    // editor that may yet hand over to a running one must leave the socket
    // of that one alone).
    enum class PipeCreation
    {
        kNow,
        kAtStart,
    };

    explicit DeviceManager(const std::string& pipePath = EncodePipeServer::DefaultPath(),
                           PipeCreation creation = PipeCreation::kNow);
    ~DeviceManager() override;

    // Makes the encode socket when it waits for the start, then starts the
    // thread; false when the thread cannot be created.
    bool Start();

    void SetCallback(Callback callback, void* userData);
    void SetTiming(const Timing& timing);
    // Takes the request; always true.
    bool QueueMessage(std::unique_ptr<DevMgrMsgXferDevCfg> request);
    // Called by the application's callback for each progress message, on
    // this thread: writes the import record a completed transfer asks for.
    void WritePipeRecord(const DevMgrCBMsg* message);
    // A general status line for the programming status panel, through the callback.
    void ReportGeneralStatus(const std::string& text) { callback_.ReportGeneral(nullptr, text); }

    // The next job id of the program; after the largest int comes 0.
    static int NextJobId();
    // Where the next job id starts, for tests of the wrap.
    static void SetNextJobId(int next);

protected:
    int Run() override;

private:
    struct CommandFiles
    {
        std::vector<std::string> remoteNames;
        bool anyEntry = false;
    };

    void DrainQueue();
    void WaitForNextPass();
    void ProcessRequest(const DevMgrMsgXferDevCfg& request);
    CommandFiles WriteCommandFiles(const DevMgrMsgXferDevCfg& request, CConfSocket& connection);
    bool WriteCommandFile(const DevMgrMsgXferDevCfg& request, const std::string& deviceName,
                          const DevMgrMsgXferDevCfg::FileEntry& entry, const std::string& path,
                          CConfSocket& connection);
    void Submit(std::unique_ptr<CConfSocket> connection, const DevMgrMsgXferDevCfg& request,
                const std::vector<std::string>& remoteNames);
    void PollConnections();
    void ReportFileOpened(int jobId, const std::string& title, const std::string& deviceName, const std::string& model,
                          const std::string& localFolder, const std::string& path);
    void WriteImportRecord(int code, int kind, const DevMgrCBMsg& message, int transferId);

    DevMgrCallbackSlot callback_;
    std::mutex queueLock_;
    std::deque<std::unique_ptr<DevMgrMsgXferDevCfg>> queue_;
    std::list<std::unique_ptr<CConfSocket>> connections_;
    std::string pipePath_;
    bool pipeCreated_ = false;
    EncodePipeServer pipe_;
    std::mutex timingLock_;
    Timing timing_;
};
