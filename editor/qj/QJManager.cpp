/*
 * Runs queued panel requests one after another on a worker thread. Run() takes a request, marks
 * the manager busy and starts the worker; the worker writes the configuration, passes its path to
 * the sender, clears the mark and wakes Run() for the next request. Queue, worker handle and
 * sender each have their own lock.
 */
#include "QJManager.h"

#include "CQJConfigurator.h"
#include "Format.h"
#include "MessageBox.h"

namespace
{
constexpr std::chrono::milliseconds kStepPause{30};

bool IsQJModel(const std::string& model)
{
    return model == "ZEB-QJ32" || model == "ZEB-QJ80" || model == "ZEB-QJ16";
}
} // namespace

QJManager::QJManager() = default;

QJManager::~QJManager()
{
    // The manager has to stop first, or Run() could start another worker after the join. Requests
    // still queued are dropped.
    Stop(true);
    JoinWorker();
}

bool QJManager::QueueMessage(std::unique_ptr<QJMgrMsg> request)
{
    {
        std::lock_guard<std::mutex> lock(queueLock_);
        queue_.push_back(std::move(request));
    }
    Wake();
    return true;
}

void QJManager::SetSender(Sender sender)
{
    std::lock_guard<std::mutex> lock(senderLock_);
    sender_ = std::move(sender);
}

size_t QJManager::QueuedCount()
{
    std::lock_guard<std::mutex> lock(queueLock_);
    return queue_.size();
}

void QJManager::JoinWorker()
{
    // Must not be called from the worker, and so not from a sender: it would wait for its own
    // thread.
    std::lock_guard<std::mutex> lock(workerLock_);
    if (worker_.joinable())
        worker_.join();
}

std::unique_ptr<QJMgrMsg> QJManager::TakeRequest()
{
    std::lock_guard<std::mutex> lock(queueLock_);
    if (queue_.empty())
        return nullptr;
    std::unique_ptr<QJMgrMsg> request = std::move(queue_.front());
    queue_.pop_front();
    return request;
}

int QJManager::Run()
{
    while (!IsStopRequested())
    {
        while (!busy_.load())
        {
            std::unique_ptr<QJMgrMsg> request = TakeRequest();
            if (!request)
                break;
            // Requests of another type are discarded here without a message.
            if (request->GetType() != QJMgrMsg::kProgramPanel)
                continue;
            // Set before the thread exists; set later, it could overwrite the false of a worker
            // that had already finished, and the queue would stall.
            busy_.store(true);
            StartWorker(request->GetDeviceName(), request->GetModel());
        }
        WaitUntilWoken();
    }
    return 0;
}

void QJManager::StartWorker(const std::string& deviceName, const std::string& model)
{
    // A finished thread is still joinable, and assigning over it would end the program.
    // JoinWorker() takes workerLock_ itself, so it has to run before the lock below.
    JoinWorker();
    std::lock_guard<std::mutex> lock(workerLock_);
    worker_ = std::thread([this, deviceName, model] { WorkerProc(deviceName, model); });
}

void QJManager::WorkerProc(const std::string& deviceName, const std::string& model)
{
    std::this_thread::sleep_for(2 * kStepPause);
    if (IsQJModel(model))
    {
        std::this_thread::sleep_for(kStepPause);
        CQJConfigurator writer;
        const int result = writer.CreateConfigFile(deviceName, model, false);
        std::this_thread::sleep_for(kStepPause);
        if (result >= 1)
            SendConfiguration(deviceName, writer.GetFileName());
        else if (result != CQJConfigurator::kNotWritten)
            ShowMessageBox(Format("Programming device %s Failed. No Panel Data Exists", deviceName.c_str()), MB_OK);
    }
    // Cleared before Wake(), or Run() could see busy and sleep again with requests waiting.
    busy_.store(false);
    Wake();
}

void QJManager::SendConfiguration(const std::string& deviceName, const std::string& path)
{
    Sender sender;
    {
        // The sender is called on a copy, outside the lock, so a long send does not hold up
        // SetSender().
        std::lock_guard<std::mutex> lock(senderLock_);
        sender = sender_;
    }
    if (sender)
        sender(deviceName, path);
}
