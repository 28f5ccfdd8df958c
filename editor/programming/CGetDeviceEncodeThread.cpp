/*
 * Reads import records from the encode socket on a thread of its own and hands each accepted one
 * to a worker owned by workers_. Workers other than controller imports are also listed in queue_,
 * whose front is resumed by the reader loop or when another worker finishes. lock_ guards this
 * shared state, since workers report their end through OnWorkerFinished. Shutdown stops the reader
 * first and then the workers.
 */
#include "CGetDeviceEncodeThread.h"

#include "CVarcAppData.h"
#include "CVarcDoc.h"
#include "IMessageTarget.h"
#include "MainWindowTarget.h"
#include "MessageBox.h"
#include "PathMapping.h"

#include <algorithm>

namespace
{

constexpr unsigned kRefreshTrees = WM_USER + 400;
constexpr std::uintptr_t kSourceTreeKey = 4;
constexpr std::uintptr_t kDestinationTreeKey = 5;

std::string DocumentTransferFolder()
{
    CVarcDoc* document = CVarcDoc::TheDocument();
    return document != nullptr ? document->mountDirectory + "\\" + document->dataSubdirectory : std::string();
}

CImportWorker::Kind WorkerKind(int code)
{
    if (code == ImportRecord::kControllerImport)
        return CImportWorker::kController;
    return code == ImportRecord::kHwProfileImport ? CImportWorker::kHwProfile : CImportWorker::kEncoding;
}

} // namespace

CGetDeviceEncodeThread::CGetDeviceEncodeThread(std::string pipePath) : pipePath_(std::move(pipePath)) {}

CGetDeviceEncodeThread::~CGetDeviceEncodeThread()
{
    Shutdown();
}

void CGetDeviceEncodeThread::SetImportServices(ImportServices services)
{
    std::lock_guard<std::mutex> guard(lock_);
    services_ = std::move(services);
}

void CGetDeviceEncodeThread::SetTiming(const Timing& timing)
{
    std::lock_guard<std::mutex> guard(lock_);
    timing_ = timing;
}

void CGetDeviceEncodeThread::SetTransferFolder(std::function<std::string()> folder)
{
    std::lock_guard<std::mutex> guard(lock_);
    transferFolder_ = std::move(folder);
}

void CGetDeviceEncodeThread::RequestEnd()
{
    // The stop request goes first, so that a reader woken by Wake finds it set.
    Stop(false);
    pipe_.Wake();
}

void CGetDeviceEncodeThread::Shutdown()
{
    RequestEnd();
    // The reader is joined before the workers are ended; otherwise it could still add a worker to
    // the list.
    Stop(true);
    EndAllWorkers();
}

int CGetDeviceEncodeThread::Run()
{
    if (!pipe_.Open(pipePath_))
        ShowMessageBox("Failed to create a ReadNamedPipe");
    else
        ReadRecords();
    StopWorkers();
    pipe_.Close();
    return 0;
}

void CGetDeviceEncodeThread::ReadRecords()
{
    std::vector<uint8_t> bytes;
    while (!IsStopRequested())
    {
        ResumeFirstIfIdle();
        if (!pipe_.Read(bytes))
            return;
        // A message of another size, a record that fails to parse and one whose folder lies
        // elsewhere are dropped without a report.
        if (bytes.size() == ImportRecord::kSize)
        {
            const std::optional<ImportRecord> record = ImportRecord::FromBytes(bytes.data());
            if (record && IsUnderTransferFolder(record->localFolder))
                StartWorker(*record);
        }
        ReapEndedWorkers();
        std::chrono::milliseconds pause;
        {
            std::lock_guard<std::mutex> guard(lock_);
            pause = timing_.readerPause;
        }
        SleepUnlessStopped(pause);
    }
}

void CGetDeviceEncodeThread::ResumeFirstIfIdle()
{
    std::lock_guard<std::mutex> guard(lock_);
    // mayResume_ is false from the moment a queued worker is resumed until the queue runs empty.
    // With encoding imports E1 and E2 queued, this starts E1; its end starts E2, and the end of E2
    // sets the flag again.
    if (TheAppData().controllerImportPending == 0 && mayResume_ && !queue_.empty())
        ResumeFirstQueued();
}

bool CGetDeviceEncodeThread::IsUnderTransferFolder(const std::string& folder) const
{
    std::function<std::string()> transferFolder;
    {
        // Copied under the lock and called after it, so the function can use this object's setters
        // without a deadlock.
        std::lock_guard<std::mutex> guard(lock_);
        transferFolder = transferFolder_;
    }
    const std::string base = transferFolder ? transferFolder() : DocumentTransferFolder();
    if (base.empty())
        return false;
    // The added slash makes the prefix end at a folder boundary: a mapped base /m/data accepts
    // /m/data/x but not /m/database, and the size test excludes the base itself.
    const std::string mappedBase = MapPath(base) + "/";
    const std::string mapped = MapPath(folder);
    return mapped.size() > mappedBase.size() && mapped.compare(0, mappedBase.size(), mappedBase) == 0;
}

void CGetDeviceEncodeThread::StartWorker(const ImportRecord& record)
{
    CImportWorker::Job job;
    job.kind = WorkerKind(record.code);
    job.localFolder = record.localFolder;
    job.model = record.model;
    job.deviceName = record.deviceName;
    job.rowKind = job.kind == CImportWorker::kHwProfile ? ImportRecord::kHwProfileImport : record.kind;
    job.transferId = record.transferId;
    // Held to the end, so that the worker is in workers_ and, if queued, in queue_ before its
    // finish callback can look for it.
    std::lock_guard<std::mutex> guard(lock_);
    auto finished = [this](CImportWorker& worker, bool)
    {
        OnWorkerFinished(worker);
    };
    workers_.push_back(std::make_unique<CImportWorker>(job, services_, timing_.worker, finished));
    CImportWorker& worker = *workers_.back();
    if (job.kind != CImportWorker::kController)
        queue_.push_back(&worker);
    worker.Start(job.kind == CImportWorker::kEncoding);
}

// A controller import clears the pending flag; a queued worker leaves the
// queue. Either way the next queued worker may run.
void CGetDeviceEncodeThread::OnWorkerFinished(CImportWorker& worker)
{
    PostToMainWindow(kRefreshTrees, kSourceTreeKey, 0);
    PostToMainWindow(kRefreshTrees, kDestinationTreeKey, 0);
    std::lock_guard<std::mutex> guard(lock_);
    if (worker.GetKind() == CImportWorker::kController)
        TheAppData().controllerImportPending = 0;
    queue_.erase(std::remove(queue_.begin(), queue_.end(), &worker), queue_.end());
    if (!queue_.empty())
        ResumeFirstQueued();
    else if (worker.GetKind() != CImportWorker::kController)
        mayResume_ = true;
}

void CGetDeviceEncodeThread::ResumeFirstQueued()
{
    // Needs lock_ held and a non-empty queue. The worker keeps its place at the front until
    // OnWorkerFinished removes it.
    queue_.front()->Resume();
    mayResume_ = false;
}

void CGetDeviceEncodeThread::StopWorkers()
{
    std::lock_guard<std::mutex> guard(lock_);
    for (CImportWorker* worker : queue_)
        worker->RequestStop();
    queue_.clear();
}

void CGetDeviceEncodeThread::ReapEndedWorkers()
{
    std::list<std::unique_ptr<CImportWorker>> ended;
    {
        std::lock_guard<std::mutex> guard(lock_);
        for (auto it = workers_.begin(); it != workers_.end();)
        {
            auto next = std::next(it);
            if ((*it)->HasEnded())
                ended.splice(ended.end(), workers_, it);
            it = next;
        }
    }
    // Destroyed after the lock is released, so that this does not hold up a worker reporting its
    // end.
    ended.clear();
}

std::vector<std::string> CGetDeviceEncodeThread::EndWorkersWithin(std::chrono::milliseconds limit)
{
    std::vector<CImportWorker*> asked;
    {
        std::lock_guard<std::mutex> guard(lock_);
        for (auto& worker : workers_)
        {
            worker->RequestStop();
            asked.push_back(worker.get());
        }
        queue_.clear();
    }
    // Waited for outside the lock: a worker that ends takes it to say so.
    const auto deadline = std::chrono::steady_clock::now() + limit;
    std::vector<std::string> left;
    for (CImportWorker* worker : asked)
    {
        // The limit is shared: with 500 ms and a first worker that takes 300, the second gets 200.
        // Rounding up keeps a last fraction of a millisecond from becoming zero, and a passed
        // deadline becomes a zero wait.
        const auto remaining =
            std::chrono::ceil<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        if (!worker->WaitForEnd(std::max(remaining, std::chrono::milliseconds(0))))
            left.push_back(worker->GetJob().deviceName);
    }
    ReapEndedWorkers();
    return left;
}

void CGetDeviceEncodeThread::EndAllWorkers()
{
    std::list<std::unique_ptr<CImportWorker>> all;
    {
        std::lock_guard<std::mutex> guard(lock_);
        for (auto& worker : workers_)
            worker->RequestStop();
        queue_.clear();
        // Moved out so that the destructors run without lock_, which a finishing worker still
        // needs; the empty queue gives it no successor to resume.
        all.swap(workers_);
    }
    all.clear();
}
