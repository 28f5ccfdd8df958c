/*
 * Speaks the bus protocol from the client side over a blocking TCP socket. Outgoing bodies are
 * framed and sent whole; incoming bytes gather in pending_, from which ReadBody cuts one frame at
 * a time and SplitRecords divides its body. The waiting calls turn their time-out into a deadline
 * on entry, so nested reads share one time budget. Connect must succeed before anything is sent or
 * read.
 */
#include "BusTestClient.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <stdexcept>
#include <thread>

namespace
{

// The steady clock keeps deadlines unaffected by changes to the system time.
int64_t NowMs()
{
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

} // namespace

BusTestClient::~BusTestClient()
{
    Close();
}

bool BusTestClient::Connect(int timeoutMs, int port)
{
    const int64_t deadline = NowMs() + timeoutMs;
    // Tries at least once, even with a time-out of 0. Each try takes a new socket, because POSIX
    // leaves a socket's state unspecified after a failed connect.
    do
    {
        int fd = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(uint16_t(port));
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        if (connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0)
        {
            fd_ = fd;
            closed_ = false;
            return true;
        }
        close(fd);
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    } while (NowMs() < deadline);
    return false;
}

// Resetting fd_ makes a repeated call harmless, as when the destructor follows an explicit Close.
void BusTestClient::Close()
{
    if (fd_ >= 0)
        close(fd_);
    fd_ = -1;
}

void BusTestClient::SendRaw(const std::string& bytes) const
{
    size_t sent = 0;
    while (sent < bytes.size())
    {
        // send may accept part of the bytes, hence the loop. MSG_NOSIGNAL turns a broken
        // connection into an error return instead of a SIGPIPE that would end the test process.
        ssize_t n = send(fd_, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
        if (n <= 0)
            throw std::runtime_error("bus test client: send failed");
        sent += size_t(n);
    }
}

// Bytes received before a time-out stay in pending_ for the next call. Buffered data is used
// first, so frames that arrived before the server closed can still be read.
bool BusTestClient::Fill(size_t count, int timeoutMs)
{
    const int64_t deadline = NowMs() + timeoutMs;
    while (pending_.size() < count && !closed_)
    {
        int64_t left = std::max<int64_t>(0, deadline - NowMs());
        pollfd pfd{fd_, POLLIN, 0};
        if (poll(&pfd, 1, int(left)) <= 0)
            return false;
        char buffer[4096];
        ssize_t n = recv(fd_, buffer, sizeof buffer, 0);
        if (n <= 0)
        {
            closed_ = true;
            break;
        }
        pending_.append(buffer, size_t(n));
    }
    return pending_.size() >= count;
}

bool BusTestClient::ReadBody(std::string& body, int timeoutMs)
{
    const int64_t deadline = NowMs() + timeoutMs;
    if (!Fill(kHeaderSize, timeoutMs))
        return false;
    // Big-endian length without the header: bytes 01 02 mean 258, so 312 bytes must be present.
    // The casts stop bytes above 7F from turning negative. Nothing is erased until the frame is
    // complete, so a time-out halfway loses nothing.
    const size_t length = (uint8_t(pending_[0]) << 8) | uint8_t(pending_[1]);
    if (!Fill(kHeaderSize + length, int(std::max<int64_t>(0, deadline - NowMs()))))
        return false;
    body = pending_.substr(kHeaderSize, length);
    pending_.erase(0, kHeaderSize + length);
    return true;
}

std::vector<std::string> BusTestClient::ReadRecordsThrough(const std::string& last, int timeoutMs)
{
    const int64_t deadline = NowMs() + timeoutMs;
    std::vector<std::string> records;
    std::string body;
    while (ReadBody(body, int(std::max<int64_t>(0, deadline - NowMs()))))
    {
        for (const std::string& record : SplitRecords(body))
        {
            records.push_back(record);
            // Records behind the match in the same body are dropped, as that body has already left
            // pending_.
            if (record == last)
                return records;
        }
    }
    return {};
}

std::vector<std::string> BusTestClient::ReadRecordsFor(int timeoutMs)
{
    const int64_t deadline = NowMs() + timeoutMs;
    std::vector<std::string> records;
    std::string body;
    // Ends when ReadBody fails, so it uses the full time unless the connection closes earlier.
    while (ReadBody(body, int(std::max<int64_t>(0, deadline - NowMs()))))
    {
        for (const std::string& record : SplitRecords(body))
            records.push_back(record);
    }
    return records;
}

bool BusTestClient::WaitForClose(int timeoutMs)
{
    const int64_t deadline = NowMs() + timeoutMs;
    while (!closed_ && NowMs() < deadline)
        Fill(pending_.size() + 1, int(std::max<int64_t>(0, deadline - NowMs())));
    return closed_;
}

// The length field has 16 bits, so a body may hold at most 65535 bytes; 300 is written as 01 2C.
// Header bytes after the magic stay zero.
std::string BusTestClient::Frame(const std::string& body, uint32_t magic)
{
    std::string frame(kHeaderSize, '\0');
    frame[0] = char(body.size() >> 8);
    frame[1] = char(body.size());
    frame[2] = char(magic >> 24);
    frame[3] = char(magic >> 16);
    frame[4] = char(magic >> 8);
    frame[5] = char(magic);
    return frame + body;
}

// A record's first byte is its length, itself included: 3 a b 2 c gives records of three and two
// bytes. A zero byte ends the body, which also keeps the loop from standing still.
std::vector<std::string> BusTestClient::SplitRecords(const std::string& body)
{
    std::vector<std::string> records;
    size_t offset = 0;
    while (offset < body.size() && body[offset] != 0)
    {
        size_t length = uint8_t(body[offset]);
        records.push_back(body.substr(offset, length));
        offset += length;
    }
    return records;
}

std::string BusTestClient::Bytes(std::initializer_list<int> values)
{
    std::string bytes;
    for (int value : values)
        bytes.push_back(char(value));
    return bytes;
}

std::string BusTestClient::ModuleReset(int moduleId, int moduleType)
{
    return Bytes({11, 5, 0, 1, moduleId, moduleType, '1', '.', '0', '7', 'A'});
}

// The leading 9 counts the whole record. The function goes in twice, low byte first: 0x0123
// becomes 23 01.
std::string BusTestClient::KeyRecord(int type, int function, int state)
{
    return Bytes({9, type, 50, 0, function & 0xFF, function >> 8, state, function & 0xFF, function >> 8});
}
