/*
 * Carries a signal from its handler to the event loop through a pipe: the handler writes one byte,
 * the notifier sees the read end become readable, and OnSignal drains the pipe and rejects the
 * dialog. A signal handler gets no object, so the pipe is a global that one instance at a time can
 * use.
 */
#include "CSignalCloser.h"

#include <QDialog>
#include <QSocketNotifier>

#include <csignal>
#include <fcntl.h>
#include <unistd.h>

namespace
{

int g_signalPipe[2] = {-1, -1};

// Only an async-signal-safe write happens in the handler; the window thread
// reads the pipe.
void OnCloseSignal(int)
{
    char byte = 1;
    [[maybe_unused]] ssize_t ignored = write(g_signalPipe[1], &byte, 1);
}

} // namespace

CSignalCloser::CSignalCloser()
{
    // Non-blocking at both ends: a full pipe can't stall the handler, and the draining loop in
    // OnSignal ends when the pipe is empty.
    if (pipe2(g_signalPipe, O_CLOEXEC | O_NONBLOCK) != 0)
        return;
    notifier_ = new QSocketNotifier(g_signalPipe[0], QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, &CSignalCloser::OnSignal);
    struct sigaction action
    {
    };
    action.sa_handler = OnCloseSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    sigaction(SIGTERM, &action, nullptr);
    sigaction(SIGINT, &action, nullptr);
}

CSignalCloser::~CSignalCloser()
{
    // The default actions come back before the pipe is closed, so the handler can't write to a
    // closed descriptor.
    signal(SIGTERM, SIG_DFL);
    signal(SIGINT, SIG_DFL);
    delete notifier_;
    for (int& fd : g_signalPipe)
    {
        if (fd >= 0)
            close(fd);
        fd = -1;
    }
}

void CSignalCloser::OnSignal()
{
    char buffer[16];
    while (read(g_signalPipe[0], buffer, sizeof buffer) > 0)
    {
    }
    if (dialog_ != nullptr)
        dialog_->reject();
}
