#pragma once

#include "ImportServices.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

// One import: waits until the controller's file for the device shows up in
// the job's folder, then has the document take it over and reports its
// progress as a status row. Encoding imports are created suspended and run
// one after another; the reader and finishing workers resume them.
class CImportWorker
{
public:
    enum Kind
    {
        kEncoding,
        kController,
        kHwProfile
    };

    struct Job
    {
        Kind kind = kEncoding;
        std::string localFolder;
        std::string model;
        std::string deviceName;
        int rowKind = 0; // the import record's kind, shown by the status row
        int transferId = 0;
    };

    struct Timing
    {
        std::chrono::milliseconds checkInterval{2000};
        int checkLimit = 4000;
    };

    using Finished = std::function<void(CImportWorker& worker, bool succeeded)>;

    CImportWorker(Job job, ImportServices services, Timing timing, Finished finished);
    ~CImportWorker();
    CImportWorker(const CImportWorker&) = delete;
    CImportWorker& operator=(const CImportWorker&) = delete;

    // The device's import file: the folder, the device name as an
    // identifier, ".conf".
    static std::string ImportFilePath(const std::string& localFolder, const std::string& deviceName);

    void Start(bool suspended);
    void Resume();
    // Ends the worker at its next wait without finishing its import.
    void RequestStop();
    void Join();
    // Waits at most the limit for the worker to end; true when it has (or
    // never started).
    bool WaitForEnd(std::chrono::milliseconds limit);
    bool HasEnded() const { return ended_; }
    Kind GetKind() const { return job_.kind; }
    const Job& GetJob() const { return job_; }

private:
    enum Wait
    {
        kFound,
        kTimedOut,
        kStopped
    };

    void Body();
    Wait WaitForFile();
    // False when a stop was requested during the wait.
    bool Pause(std::chrono::milliseconds duration);
    bool RunImport();
    void PostRow(int percent) const;
    void MarkEnded();

    Job job_;
    ImportServices services_;
    Timing timing_;
    Finished finished_;
    std::mutex lock_;
    std::condition_variable wake_;
    bool resumed_ = false;
    bool stopRequested_ = false;
    std::atomic<bool> ended_{false};
    std::thread thread_;
};
