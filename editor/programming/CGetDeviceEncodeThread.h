#pragma once

#include "CImportWorker.h"
#include "EncodePipeClient.h"
#include "EncodePipeServer.h"
#include "ImportRecord.h"
#include "QVThread.h"

#include <chrono>
#include <deque>
#include <functional>
#include <list>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

// The encoding-import reader: it reads the import records that completed
// controller transfers leave on the encode socket and starts one import
// worker per record. Encoding imports wait in a queue and run one after
// another, and not while a controller-configuration import is pending;
// hardware-profile and controller imports start at once.
class CGetDeviceEncodeThread : public QVThread
{
public:
    struct Timing
    {
        CImportWorker::Timing worker;
        std::chrono::milliseconds readerPause{1000};
    };

    explicit CGetDeviceEncodeThread(std::string pipePath = EncodePipeServer::DefaultPath());
    ~CGetDeviceEncodeThread() override;

    void SetImportServices(ImportServices services);
    void SetTiming(const Timing& timing);
    // The folder every record's folder must lie under; without one the
    // open document's transfer folder.
    void SetTransferFolder(std::function<std::string()> folder);

    // Asks the reader to end and wakes a waiting read, without waiting.
    void RequestEnd();
    // Ends the reader: wakes a waiting read, ends the workers and joins.
    void Shutdown();
    // Tells every queued worker to end and empties the queue.
    void StopWorkers();
    // Tells every worker to end and waits for them within the limit, for
    // all of them together: the names of the devices whose import has not
    // ended by then, whose workers stay until Shutdown.
    std::vector<std::string> EndWorkersWithin(std::chrono::milliseconds limit);

protected:
    int Run() override;

private:
    void ReadRecords();
    void ResumeFirstIfIdle();
    void StartWorker(const ImportRecord& record);
    bool IsUnderTransferFolder(const std::string& folder) const;
    void OnWorkerFinished(CImportWorker& worker);
    void ResumeFirstQueued();
    void ReapEndedWorkers();
    void EndAllWorkers();

    std::string pipePath_;
    EncodePipeClient pipe_;
    mutable std::mutex lock_; // guards everything below
    bool mayResume_ = true;
    std::deque<CImportWorker*> queue_;
    std::list<std::unique_ptr<CImportWorker>> workers_;
    ImportServices services_;
    Timing timing_;
    std::function<std::string()> transferFolder_;
};
