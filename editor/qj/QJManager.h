#pragma once

#include "QJMgrMsg.h"
#include "QVThread.h"

#include <atomic>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

// Programs QJ panels in the background, one at a time: woken by a request
// or by its worker's end, it takes the oldest request and, while no worker
// runs, starts a worker that writes the panel's configuration text and
// hands it on to be sent. Between requests it sleeps.
class QJManager : public QVThread
{
public:
    // Where a written text goes: the document's compressed send in the
    // program.
    using Sender = std::function<void(const std::string& deviceName, const std::string& path)>;

    QJManager();
    // Stops the manager and waits for a running worker.
    ~QJManager() override;

    // Takes the request; requests are started first in, first out.
    bool QueueMessage(std::unique_ptr<QJMgrMsg> request);
    void SetSender(Sender sender);
    bool IsBusy() const { return busy_.load(); }
    size_t QueuedCount();
    // Waits for the running worker, if any.
    void JoinWorker();

protected:
    int Run() override;

private:
    std::unique_ptr<QJMgrMsg> TakeRequest();
    void StartWorker(const std::string& deviceName, const std::string& model);
    void WorkerProc(const std::string& deviceName, const std::string& model);
    void SendConfiguration(const std::string& deviceName, const std::string& path);

    std::mutex queueLock_;
    std::deque<std::unique_ptr<QJMgrMsg>> queue_;
    std::atomic<bool> busy_{false};
    std::mutex workerLock_;
    std::thread worker_;
    std::mutex senderLock_;
    Sender sender_;
};
