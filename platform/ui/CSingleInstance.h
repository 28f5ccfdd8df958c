#pragma once

#include <functional>
#include <memory>
#include <string>

class QSocketNotifier;

// Keeps a program to one running instance per system root: the first
// instance holds a lock file and listens on a local socket under
// <root>/run; a later one finds the lock held and asks the first, through
// the socket, to come to the front, or to open a document, and the first
// answers whether its window came up ready for use (and took the
// document). A later instance makes, removes and binds nothing there.
// Helper programs the instance started send it a one-line message on the
// same socket instead.
class CSingleInstance
{
public:
    explicit CSingleInstance(const std::string& name);
    ~CSingleInstance();
    CSingleInstance(const CSingleInstance&) = delete;
    CSingleInstance& operator=(const CSingleInstance&) = delete;

    // True for the first instance. For a later one the running instance has
    // been asked to come to the front, and to open the document when one is
    // given (its path as this machine names it, absolute).
    bool Claim(const std::string& document = std::string());
    // For a later instance: whether the running one answered that its
    // window came to the front ready for use (not when it had none to show,
    // a box in front waits for an answer, or it did not answer in time).
    bool RunningInstanceCameToFront() const { return runningCameToFront_; }
    // Runs on the GUI thread whenever a later instance asks; true when a
    // window ready for use came to the front.
    void SetRaiseHandler(std::function<bool()> raise) { raise_ = std::move(raise); }
    // Runs on the GUI thread whenever a later instance hands over a
    // document; true when the window came to the front ready for use and
    // is going to open it.
    void SetOpenHandler(std::function<bool(const std::string&)> open) { open_ = std::move(open); }
    // Runs on the GUI thread for each message a helper program sends.
    void SetMessageHandler(std::function<void(const std::string&)> handler) { message_ = std::move(handler); }
    std::string SocketPath() const { return socketPath_; }

private:
    void Listen();
    void AcceptRequest();
    void AskRunningInstance(const std::string& request);
    bool Answer(const std::string& message);

    std::string lockPath_;
    std::string socketPath_;
    int lockFd_ = -1;
    int serverFd_ = -1;
    bool runningCameToFront_ = false;
    std::unique_ptr<QSocketNotifier> notifier_;
    std::function<bool()> raise_;
    std::function<bool(const std::string&)> open_;
    std::function<void(const std::string&)> message_;
};
