/*
 * Carries out one import on a thread of its own: it waits until resumed, polls for the expected
 * file, calls the matching service and reports through progress rows and a callback. Resume, stop
 * and end share one mutex and condition variable, so a stop cuts the waits for resume and for the
 * file short. A worker stopped in one of those waits ends without a closing row or the callback.
 */
#include "CImportWorker.h"

#include "CConfNameFormatter.h"
#include "MessageBox.h"
#include "PathMapping.h"

#include <filesystem>

CImportWorker::CImportWorker(Job job, ImportServices services, Timing timing, Finished finished)
    : job_(std::move(job)), services_(std::move(services)), timing_(timing), finished_(std::move(finished))
{
}

CImportWorker::~CImportWorker()
{
    RequestStop();
    Join();
}

std::string CImportWorker::ImportFilePath(const std::string& localFolder, const std::string& deviceName)
{
    std::string identifier = deviceName;
    CConfNameFormatter().MakeIdentifier(identifier);
    return localFolder + "\\" + identifier + ".conf";
}

void CImportWorker::Start(bool suspended)
{
    // Written before the thread exists, so it needs no lock; a Resume made earlier is overwritten.
    resumed_ = !suspended;
    thread_ = std::thread(&CImportWorker::Body, this);
}

void CImportWorker::Resume()
{
    std::lock_guard<std::mutex> guard(lock_);
    resumed_ = true;
    wake_.notify_all();
}

void CImportWorker::RequestStop()
{
    std::lock_guard<std::mutex> guard(lock_);
    stopRequested_ = true;
    wake_.notify_all();
}

void CImportWorker::Join()
{
    if (thread_.joinable())
        thread_.join();
}

bool CImportWorker::WaitForEnd(std::chrono::milliseconds limit)
{
    std::unique_lock<std::mutex> guard(lock_);
    return !thread_.joinable() || wake_.wait_for(guard, limit, [this] { return ended_.load(); });
}

void CImportWorker::MarkEnded()
{
    std::lock_guard<std::mutex> guard(lock_);
    ended_ = true;
    wake_.notify_all();
}

bool CImportWorker::Pause(std::chrono::milliseconds duration)
{
    std::unique_lock<std::mutex> guard(lock_);
    // wait_for returns the predicate's value, so a notification from Resume does not end the pause
    // early.
    return !wake_.wait_for(guard, duration, [this] { return stopRequested_; });
}

void CImportWorker::Body()
{
    {
        std::unique_lock<std::mutex> guard(lock_);
        wake_.wait(guard, [this] { return resumed_ || stopRequested_; });
        if (stopRequested_)
        {
            // Set directly because MarkEnded would lock lock_ a second time, which std::mutex does
            // not allow.
            ended_ = true;
            wake_.notify_all();
            return;
        }
    }
    const Wait wait = WaitForFile();
    if (wait != kStopped)
    {
        if (wait == kTimedOut)
            ShowMessageBox("Thread timed out");
        // A time-out skips RunImport and is reported as a failure, with a row of -1.
        const bool succeeded = wait == kFound && RunImport();
        PostRow(succeeded ? 100 : -1);
        // Runs on this thread while ended_ is still false, so the callback must not Join this
        // worker.
        finished_(*this, succeeded);
    }
    MarkEnded();
}

// The first check comes two pauses after the start, the import one pause
// after the check that found the file.
CImportWorker::Wait CImportWorker::WaitForFile()
{
    const std::string path = ResolvePath(ImportFilePath(job_.localFolder, job_.deviceName));
    if (!Pause(timing_.checkInterval))
        return kStopped;
    // With the default timing the checks fall at about 4 s, 6 s and so on up to 8002 s, a little
    // over two hours.
    for (int checks = 0; checks < timing_.checkLimit; ++checks)
    {
        if (!Pause(timing_.checkInterval))
            return kStopped;
        if (std::filesystem::exists(path))
            return Pause(timing_.checkInterval) ? kFound : kStopped;
    }
    return kTimedOut;
}

bool CImportWorker::RunImport()
{
    PostRow(50);
    // kEncoding and kController both use applyEncoding; an unset service counts as a failed
    // import.
    const ImportServices::Import& import =
        job_.kind == kHwProfile ? services_.importHwProfile : services_.applyEncoding;
    return import && import(job_.deviceName, job_.model, job_.localFolder);
}

void CImportWorker::PostRow(int percent) const
{
    if (services_.postProgress)
        services_.postProgress(job_.deviceName, percent, job_.transferId, job_.rowKind);
}
