/*
 * Runs a loopback TCP listener on a background thread that keeps one client connection, collects
 * what it receives and lets the caller push bytes to it. Run polls the wake pipe, the listener and
 * the current client, and passes events on to Accept and ReadClient. Those two change the
 * connection state under the mutex and then notify the condition variable that the Wait methods
 * sleep on. Frames are built by static helpers: Record extends a discovery reply, Frame adds the
 * sum and Header the leading 8 bytes. Send has an effect only while a client is connected, so
 * callers wait for a connection first.
 */
#include "NameServiceStandIn.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>

namespace
{

std::string BE32(uint32_t value)
{
    std::string bytes(4, '\0');
    for (int i = 0; i < 4; ++i)
        bytes[static_cast<std::size_t>(i)] = static_cast<char>(value >> (24 - 8 * i));
    return bytes;
}

} // namespace

NameServiceStandIn::NameServiceStandIn()
{
    listen_ = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const int on = 1;
    setsockopt(listen_, SOL_SOCKET, SO_REUSEADDR, &on, sizeof(on));
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof(address);
    bind(listen_, reinterpret_cast<sockaddr*>(&address), sizeof(address));
    listen(listen_, 4);
    getsockname(listen_, reinterpret_cast<sockaddr*>(&address), &length);
    port_ = ntohs(address.sin_port);
    if (pipe(wake_) != 0)
        wake_[0] = wake_[1] = -1;
    thread_ = std::thread([this] { Run(); });
}

NameServiceStandIn::~NameServiceStandIn()
{
    {
        std::lock_guard<std::mutex> lock(mutex_);
        stop_ = true;
    }
    Wake();
    // The thread closes and replaces the client socket while it runs, so what is left of it can be
    // closed here only after the join.
    thread_.join();
    if (client_ >= 0)
        close(client_);
    close(listen_);
    close(wake_[0]);
    close(wake_[1]);
}

void NameServiceStandIn::Wake()
{
    const char wake = 1;
    [[maybe_unused]] const ssize_t written = write(wake_[1], &wake, 1);
}

void NameServiceStandIn::Send(const Bytes& bytes)
{
    // Holding the lock while sending keeps the thread from closing or replacing the client socket
    // meanwhile. With no client the bytes are dropped.
    std::lock_guard<std::mutex> lock(mutex_);
    if (client_ >= 0)
        send(client_, bytes.data(), bytes.size(), MSG_NOSIGNAL);
}

void NameServiceStandIn::CloseConnection()
{
    std::lock_guard<std::mutex> lock(mutex_);
    // Shutdown leaves the descriptor open, because the thread may be polling it. Its poll then
    // wakes, recv reports the end, and ReadClient does the close and resets the field.
    if (client_ >= 0)
        shutdown(client_, SHUT_RDWR);
}

std::vector<NameServiceStandIn::Bytes> NameServiceStandIn::Connections() const
{
    std::lock_guard<std::mutex> lock(mutex_);
    return connections_;
}

NameServiceStandIn::Bytes NameServiceStandIn::Received() const
{
    std::lock_guard<std::mutex> lock(mutex_);
    return connections_.empty() ? Bytes() : connections_.back();
}

bool NameServiceStandIn::PeerClosed() const
{
    std::lock_guard<std::mutex> lock(mutex_);
    return peerClosed_;
}

bool NameServiceStandIn::WaitForConnections(std::size_t count, int timeoutMs) const
{
    std::unique_lock<std::mutex> lock(mutex_);
    return changed_.wait_for(lock, std::chrono::milliseconds(timeoutMs), [&] { return connections_.size() >= count; });
}

bool NameServiceStandIn::WaitForReceived(std::size_t byteCount, int timeoutMs) const
{
    std::unique_lock<std::mutex> lock(mutex_);
    // Counts the newest connection alone, so a reconnect starts again from zero bytes.
    return changed_.wait_for(lock, std::chrono::milliseconds(timeoutMs),
                             [&] { return !connections_.empty() && connections_.back().size() >= byteCount; });
}

NameServiceStandIn::Bytes NameServiceStandIn::Header(uint8_t type, uint8_t sum, uint32_t id, uint16_t length)
{
    Bytes header;
    header += static_cast<char>(type);
    header += static_cast<char>(sum);
    header += BE32(id);
    header += static_cast<char>(length >> 8);
    header += static_cast<char>(length);
    return header;
}

NameServiceStandIn::Bytes NameServiceStandIn::FrameWithSum(uint8_t type, uint8_t sum, const Bytes& body)
{
    // The length field has 16 bits, so it is right for bodies up to 65535 bytes.
    return Header(type, sum, kFrameId, static_cast<uint16_t>(body.size())) + body;
}

NameServiceStandIn::Bytes NameServiceStandIn::Frame(uint8_t type, const Bytes& body)
{
    // The sum is kept modulo 256: a body of FF 02 adds up to 0x101 and is sent as 01. Each byte is
    // taken as unsigned, so FF counts as 255 and not as -1.
    unsigned sum = 0;
    for (char byte : body)
        sum += static_cast<uint8_t>(byte);
    return FrameWithSum(type, static_cast<uint8_t>(sum), body);
}

NameServiceStandIn::Bytes NameServiceStandIn::Record(const DiscoveryStandIn::Device& device, int32_t status,
                                                     int32_t last)
{
    return DiscoveryStandIn::Reply(device) + BE32(static_cast<uint32_t>(status)) + BE32(static_cast<uint32_t>(last));
}

void NameServiceStandIn::Run()
{
    for (;;)
    {
        int client = -1;
        {
            std::lock_guard<std::mutex> lock(mutex_);
            if (stop_)
                return;
            client = client_;
        }
        // The client comes last so that a count of 2 leaves it out when there is none.
        pollfd fds[3] = {{wake_[0], POLLIN, 0}, {listen_, POLLIN, 0}, {client, POLLIN, 0}};
        poll(fds, client >= 0 ? 3 : 2, -1);
        if ((fds[0].revents & POLLIN) != 0)
            return;
        if ((fds[1].revents & POLLIN) != 0)
            Accept();
        // Any event counts here, since a hang-up or an error can arrive without POLLIN and must
        // still reach ReadClient to be turned into a close.
        if (client >= 0 && fds[2].revents != 0)
            ReadClient();
    }
}

void NameServiceStandIn::Accept()
{
    const int accepted = accept4(listen_, nullptr, nullptr, SOCK_CLOEXEC);
    if (accepted < 0)
        return;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        // A new connection displaces the old one, and its bytes go to a fresh entry at the end of
        // the list.
        if (client_ >= 0)
            close(client_);
        client_ = accepted;
        peerClosed_ = false;
        connections_.emplace_back();
    }
    changed_.notify_all();
}

void NameServiceStandIn::ReadClient()
{
    char buffer[4096];
    // Read without the lock, because the client field is changed only on this thread and a caller
    // must not be held up by recv.
    const ssize_t got = recv(client_, buffer, sizeof(buffer), 0);
    {
        std::lock_guard<std::mutex> lock(mutex_);
        if (got > 0)
            connections_.back().append(buffer, static_cast<std::size_t>(got));
        else
        {
            close(client_);
            client_ = -1;
            peerClosed_ = true;
        }
    }
    changed_.notify_all();
}

DiscoveryStandIn::Device NameServiceStandIn::ListedDevice(const std::string& name, int nodeId, const std::string& model,
                                                          uint8_t type)
{
    DiscoveryStandIn::Device device;
    device.name = name;
    device.nodeId = nodeId;
    device.model = model;
    device.type = type;
    device.tier = type == 4 ? 2 : 1;
    return device;
}
