/*
 * Plays the remote end of a connection within one process. The listener is created on the first
 * call for the port and lives until exit. The kernel completes a connection into the listen queue,
 * so the code under test can connect first and SendAndClose can accept it afterwards.
 */
#include "FuzzLoopbackPeer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <stdexcept>
#include <sys/socket.h>
#include <unistd.h>

namespace
{

constexpr int kAcceptWaitMs = 1000;

struct Listener
{
    Listener()
    {
        handle = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        // The address still has port 0, so bind picks a free port; getsockname must follow to
        // learn which one.
        if (handle < 0 || bind(handle, reinterpret_cast<sockaddr*>(&address), length) != 0 || listen(handle, 4) != 0 ||
            getsockname(handle, reinterpret_cast<sockaddr*>(&address), &length) != 0)
            throw std::runtime_error("no loopback listener");
        port = ntohs(address.sin_port);
    }
    ~Listener() { close(handle); }
    Listener(const Listener&) = delete;
    Listener& operator=(const Listener&) = delete;

    int handle = -1;
    int port = 0;
};

Listener& TheListener()
{
    static Listener listener;
    return listener;
}

} // namespace

int FuzzLoopbackPeer::Port()
{
    return TheListener().port;
}

bool FuzzLoopbackPeer::SendAndClose(const uint8_t* data, size_t size)
{
    pollfd waiting{TheListener().handle, POLLIN, 0};
    // The wait is bounded, so an input that leads to no connection can't hang the run in accept4.
    if (poll(&waiting, 1, kAcceptWaitMs) != 1)
        return false;
    const int peer = accept4(TheListener().handle, nullptr, nullptr, SOCK_CLOEXEC);
    if (peer < 0)
        return false;
    for (size_t sent = 0; sent < size;)
    {
        // A send may take only part of the bytes, hence the loop; MSG_NOSIGNAL turns a closed
        // connection into an error instead of a SIGPIPE that would end the process.
        const ssize_t count = send(peer, data + sent, size - sent, MSG_NOSIGNAL);
        if (count <= 0)
            break;
        sent += size_t(count);
    }
    close(peer);
    return true;
}
