/*
 * Answers UDP discovery requests on a loopback port from a background thread, using replies the
 * caller scripts. The thread sleeps in poll until a datagram or the wake pipe is ready, records
 * the datagram and, if its bytes equal Request() exactly, sends the scripted replies back to the
 * sender. The mutex guards the script, the silent flag and the record, which callers share with
 * the thread. SetReplies belongs before the first request, since a request that finds no script is
 * recorded but gets nothing back.
 */
#include "DiscoveryStandIn.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>

namespace
{

void PutText(std::string& bytes, std::size_t offset, std::size_t width, const std::string& text)
{
    // As many bytes go in as are replaced, so the reply keeps its length and a short text leaves
    // zeros behind it: a 3-byte text in a 20-byte field is followed by 17 zeros.
    bytes.replace(offset, std::min(width, text.size()), text.substr(0, width));
}

void PutBE32(std::string& bytes, std::size_t offset, uint32_t value)
{
    for (int i = 0; i < 4; ++i)
        bytes[offset + static_cast<std::size_t>(i)] = static_cast<char>(value >> (24 - 8 * i));
}

} // namespace

DiscoveryStandIn::DiscoveryStandIn()
{
    socket_ = socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof(address);
    // The port in the address is still zero, so the system picks a free one, and getsockname is
    // needed to learn which.
    bind(socket_, reinterpret_cast<sockaddr*>(&address), sizeof(address));
    getsockname(socket_, reinterpret_cast<sockaddr*>(&address), &length);
    port_ = ntohs(address.sin_port);
    if (pipe(wake_) != 0)
        wake_[0] = wake_[1] = -1;
    // Started last, because Run uses the socket and the pipe at once.
    thread_ = std::thread([this] { Run(); });
}

DiscoveryStandIn::~DiscoveryStandIn()
{
    {
        std::lock_guard<std::mutex> lock(mutex_);
        stop_ = true;
    }
    // Run polls without a timeout, so this byte is what ends it. The join has to come before the
    // closes because the thread still uses these descriptors.
    const char wake = 1;
    [[maybe_unused]] const ssize_t written = write(wake_[1], &wake, 1);
    thread_.join();
    close(socket_);
    close(wake_[0]);
    close(wake_[1]);
}

void DiscoveryStandIn::SetReplies(std::vector<Bytes> replies)
{
    std::lock_guard<std::mutex> lock(mutex_);
    replies_ = std::move(replies);
}

void DiscoveryStandIn::SetSilent(bool silent)
{
    std::lock_guard<std::mutex> lock(mutex_);
    silent_ = silent;
}

std::vector<DiscoveryStandIn::Datagram> DiscoveryStandIn::Received() const
{
    std::lock_guard<std::mutex> lock(mutex_);
    return received_;
}

bool DiscoveryStandIn::WaitForRequests(std::size_t count, int timeoutMs) const
{
    std::unique_lock<std::mutex> lock(mutex_);
    return changed_.wait_for(lock, std::chrono::milliseconds(timeoutMs), [&] { return received_.size() >= count; });
}

DiscoveryStandIn::Bytes DiscoveryStandIn::Request()
{
    Bytes request(kSize, '\0');
    request[1] = 1;
    return request;
}

DiscoveryStandIn::Bytes DiscoveryStandIn::Reply(const Device& device)
{
    Bytes reply(kSize, '\0');
    PutBE32(reply, 74, static_cast<uint32_t>(device.nodeId));
    reply[78] = static_cast<char>(device.service);
    reply[79] = static_cast<char>(device.family);
    reply[80] = static_cast<char>(device.tier);
    reply[81] = static_cast<char>(device.type);
    PutText(reply, 82, 20, device.model);
    PutText(reply, 102, 20, device.ipAddress);
    PutBE32(reply, 122, static_cast<uint32_t>(device.configPort));
    PutText(reply, 126, 17, device.name);
    // High byte first: a mask of 0x0102 gives 01 at 144 and 02 at 145.
    reply[144] = static_cast<char>(device.moduleMask >> 8);
    reply[145] = static_cast<char>(device.moduleMask);
    return reply;
}

void DiscoveryStandIn::Run()
{
    for (;;)
    {
        pollfd fds[2] = {{wake_[0], POLLIN, 0}, {socket_, POLLIN, 0}};
        poll(fds, 2, -1);
        if ((fds[0].revents & POLLIN) != 0)
            return;
        char buffer[2048];
        sockaddr_in from{};
        socklen_t fromLength = sizeof(from);
        const ssize_t got =
            recvfrom(socket_, buffer, sizeof(buffer), 0, reinterpret_cast<sockaddr*>(&from), &fromLength);
        if (got < 0)
            continue;
        Datagram request{Bytes(buffer, static_cast<std::size_t>(got)), ntohs(from.sin_port)};
        Answer(request, &from, fromLength);
    }
}

void DiscoveryStandIn::Answer(const Datagram& request, const void* address, unsigned addressLength)
{
    // Replies are copied under the lock but sent after it is released, so sending does not hold up
    // callers of SetReplies or Received.
    std::vector<Bytes> replies;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        received_.push_back(request);
        if (!silent_ && request.bytes == Request())
            replies = replies_;
    }
    changed_.notify_all();
    for (const Bytes& reply : replies)
        sendto(socket_, reply.data(), reply.size(), 0, static_cast<const sockaddr*>(address), addressLength);
}
