/*
 * Drives the server end of one TCP conversation from the calling thread, with no thread of its
 * own. A client must be taken with AcceptClient before the receiving methods or Send have a
 * connection to work on. The receiving methods fix a deadline first and poll for the time that
 * remains before every recv. The static builders only make bytes, which go out through Send.
 */
#include "BusStandInServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <stdexcept>

namespace
{

sockaddr_in Loopback(uint16_t port)
{
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(port);
    return address;
}

// The port is output only: binding to port 0 lets the kernel choose one, and getsockname reads it
// back. The socket does not listen yet, and the caller owns it.
int BoundSocket(uint16_t& port)
{
    int fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address = Loopback(0);
    if (fd < 0 || bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0)
        throw std::runtime_error("stand-in server cannot bind");
    socklen_t size = sizeof address;
    getsockname(fd, reinterpret_cast<sockaddr*>(&address), &size);
    port = ntohs(address.sin_port);
    return fd;
}

// A hang-up or error also counts as readable, so the recv that follows reports it. poll ignores a
// negative descriptor, so without a client this waits out the time and returns false.
bool WaitReadable(int fd, int timeoutMs)
{
    pollfd entry{fd, POLLIN, 0};
    return poll(&entry, 1, timeoutMs) > 0;
}

// Stops at 0 because poll takes a negative timeout as an endless wait.
int RemainingMs(std::chrono::steady_clock::time_point end)
{
    auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - std::chrono::steady_clock::now());
    return left.count() > 0 ? int(left.count()) : 0;
}

} // namespace

BusStandInServer::BusStandInServer()
{
    listener_ = BoundSocket(port_);
    listen(listener_, 5);
}

BusStandInServer::~BusStandInServer()
{
    CloseClient();
    close(listener_);
}

// The previous client is dropped first, so after a timeout there is no client at all.
bool BusStandInServer::AcceptClient(int timeoutMs)
{
    CloseClient();
    if (!WaitReadable(listener_, timeoutMs))
        return false;
    client_ = accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
    return client_ >= 0;
}

std::string BusStandInServer::Receive(size_t n, int timeoutMs)
{
    std::string bytes;
    auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    while (bytes.size() < n && WaitReadable(client_, RemainingMs(end)))
    {
        char buffer[4096];
        // Surplus bytes stay in the socket for the next call: for n = 6000 the first recv takes at
        // most 4096, and after a full one the next takes at most 1904.
        ssize_t got = recv(client_, buffer, std::min(sizeof buffer, n - bytes.size()), 0);
        if (got <= 0)
            break;
        bytes.append(buffer, size_t(got));
    }
    return bytes;
}

std::string BusStandInServer::ReceiveFor(int waitMs)
{
    std::string bytes;
    auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(waitMs);
    while (WaitReadable(client_, RemainingMs(end)))
    {
        char buffer[4096];
        ssize_t got = recv(client_, buffer, sizeof buffer, 0);
        if (got <= 0)
            break;
        bytes.append(buffer, size_t(got));
    }
    return bytes;
}

// The end of the stream shows only after pending bytes are read, so these are discarded. A reset
// counts as closed too.
bool BusStandInServer::ClientClosed(int timeoutMs)
{
    auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    while (WaitReadable(client_, RemainingMs(end)))
    {
        char buffer[4096];
        if (recv(client_, buffer, sizeof buffer, 0) <= 0)
            return true;
    }
    return false;
}

void BusStandInServer::Send(const std::string& bytes)
{
    size_t sent = 0;
    while (sent < bytes.size())
    {
        // MSG_NOSIGNAL makes a closed peer an error here instead of a SIGPIPE that would end the
        // test process.
        ssize_t n = send(client_, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
        if (n <= 0)
            throw std::runtime_error("stand-in server cannot send");
        sent += size_t(n);
    }
}

void BusStandInServer::CloseClient()
{
    if (client_ >= 0)
        close(client_);
    client_ = -1;
}

std::string BusStandInServer::Frame(const std::string& body)
{
    // The length is big-endian and leaves out the header: a body of 300 bytes gives 0x01, 0x2C.
    std::string frame(54, '\0');
    frame[0] = char(body.size() >> 8);
    frame[1] = char(body.size() & 0xFF);
    frame[2] = char(0xCA);
    frame[3] = char(0xFE);
    frame[4] = char(0xBE);
    frame[5] = char(0xEF);
    return frame + body;
}

std::string BusStandInServer::KeyTextRecord(int key, int layer, int blink, int font, int y, const std::string& text)
{
    // The first byte counts the whole record: "ABC" gives 16, and the last fixed byte gives 3. The
    // key goes low byte first, unlike the frame length.
    std::string record = {char(13 + text.size()),
                          char(65),
                          char(50),
                          char(0),
                          char(key & 0xFF),
                          char(key >> 8),
                          char(layer),
                          char(0x80),
                          char(blink),
                          char(font),
                          char(0),
                          char(y),
                          char(text.size())};
    return record + text;
}

std::string BusStandInServer::KeyColourRecord(int key, int layer, int red, int green, int blue)
{
    // The record has a fixed size, and its first byte, 15, counts itself.
    return {char(15),    char(66),   char(50), char(0), char(key & 0xFF), char(key >> 8), char(layer), char(red),
            char(green), char(blue), char(0),  char(0), char(0),          char(0x80),     char(0)};
}

uint16_t BusStandInServer::UnusedPort()
{
    uint16_t port = 0;
    close(BoundSocket(port));
    return port;
}
