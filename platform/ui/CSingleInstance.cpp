/*
 * Settles which process is first with a file lock, then carries requests from later ones to it
 * over a Unix stream socket. Claim either starts listening or acts once as a client. Each
 * connection holds one message, ended by closing the sending side: an empty one asks for the
 * window, the open prefix hands over a document, and other text goes to the message handler
 * without an answer. Requests are served from the event loop of the listening thread.
 */
#include "CSingleInstance.h"

#include "PathMapping.h"

#include <QSocketNotifier>

#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <string_view>

namespace
{

constexpr char kCameToFront = '1';
constexpr char kNotShown = '0';
// A running instance busy outside its event loop answers late or never.
constexpr int kAnswerWaitMs = 1000;
// A request to open a document: these bytes, then its path.
constexpr std::string_view kOpenRequest = "open-document ";

// The socket address of a path; false when the path is too long for one.
bool SocketAddress(const std::string& path, sockaddr_un& address)
{
    address = {};
    address.sun_family = AF_UNIX;
    // The terminating zero must fit too: in a field of 108 bytes the longest path has 107.
    if (path.size() >= sizeof address.sun_path)
        return false;
    std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
    return true;
}

// The text a client sends before it closes, without the line end; empty
// for a client that sends nothing (a later instance) or takes too long.
std::string ReadMessage(int client)
{
    constexpr int kWaitMs = 1000;
    std::string message;
    char buffer[256];
    pollfd readable{client, POLLIN, 0};
    // The limit applies to each wait, not to the whole message; on a timeout, what has arrived so
    // far is returned.
    while (poll(&readable, 1, kWaitMs) == 1)
    {
        const ssize_t count = read(client, buffer, sizeof buffer);
        if (count <= 0)
            break;
        message.append(buffer, static_cast<std::size_t>(count));
    }
    while (!message.empty() && (message.back() == '\n' || message.back() == '\r'))
        message.pop_back();
    return message;
}

} // namespace

CSingleInstance::CSingleInstance(const std::string& name)
{
    const std::string folder = SystemRoot() + "/run";
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    lockPath_ = folder + "/" + name + ".lock";
    socketPath_ = folder + "/" + name + ".sock";
}

CSingleInstance::~CSingleInstance()
{
    // The notifier goes before its descriptor is closed. The lock is released last, so no
    // successor can bind its socket before the old file is unlinked.
    notifier_.reset();
    if (serverFd_ >= 0)
    {
        close(serverFd_);
        unlink(socketPath_.c_str());
    }
    if (lockFd_ >= 0)
        close(lockFd_);
}

bool CSingleInstance::Claim(const std::string& document)
{
    lockFd_ = open(lockPath_.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    // The kernel drops the lock when the process ends, so a lock file left behind does not block
    // the next start.
    if (lockFd_ >= 0 && flock(lockFd_, LOCK_EX | LOCK_NB) == 0)
    {
        Listen();
        return true;
    }
    AskRunningInstance(document.empty() ? std::string() : std::string(kOpenRequest) + document);
    return false;
}

void CSingleInstance::Listen()
{
    sockaddr_un address;
    if (!SocketAddress(socketPath_, address))
        return;
    // Only the lock holder gets here, so a socket file found now is a leftover, and bind would
    // fail on it.
    unlink(socketPath_.c_str());
    serverFd_ = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (serverFd_ < 0 || bind(serverFd_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        listen(serverFd_, 4) != 0)
        return;
    notifier_ = std::make_unique<QSocketNotifier>(serverFd_, QSocketNotifier::Read);
    QObject::connect(notifier_.get(), &QSocketNotifier::activated, [this] { AcceptRequest(); });
}

void CSingleInstance::AcceptRequest()
{
    const int client = accept4(serverFd_, nullptr, nullptr, SOCK_CLOEXEC);
    if (client < 0)
        return;
    const std::string message = ReadMessage(client);
    const bool request = message.empty() || message.starts_with(kOpenRequest);
    if (request)
    {
        const char answer = Answer(message) ? kCameToFront : kNotShown;
        send(client, &answer, 1, MSG_NOSIGNAL);
    }
    // Closed before the handler runs, so a helper program is not kept waiting for it.
    close(client);
    if (!request && message_)
        message_(message);
}

bool CSingleInstance::Answer(const std::string& message)
{
    if (message.empty())
        return raise_ && raise_();
    // "open-document /a/b" hands over "/a/b"; without a handler the answer is no.
    return open_ && open_(message.substr(kOpenRequest.size()));
}

// The request is what is sent before the sending side closes; the answer
// one byte.
void CSingleInstance::AskRunningInstance(const std::string& request)
{
    sockaddr_un address;
    const int client = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (client < 0)
        return;
    if (SocketAddress(socketPath_, address) &&
        connect(client, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0)
    {
        const bool sent = send(client, request.data(), request.size(), MSG_NOSIGNAL) == ssize_t(request.size());
        // Ends the message; without it the reader would wait out its own limit before answering.
        // An empty request counts as sent, since zero bytes were asked for and sent.
        shutdown(client, SHUT_WR);
        char answer = kNotShown;
        pollfd readable{client, POLLIN, 0};
        runningCameToFront_ =
            sent && poll(&readable, 1, kAnswerWaitMs) == 1 && read(client, &answer, 1) == 1 && answer == kCameToFront;
    }
    close(client);
}
