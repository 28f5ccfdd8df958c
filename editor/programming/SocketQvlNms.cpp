/*
 * Carries framed messages over one non-blocking TCP socket, taking its events from a poll loop
 * through OnPollEvents. SendFrame and QueueBytes copy outgoing frames into the ring, and Flush
 * drains it in chunks while the dispatcher says the link is up. Incoming bytes pass through a
 * header state and a body state kept between calls, so a frame may arrive in pieces. Create must
 * come before Connect, whose outcome arrives later in OnConnect. Send and read failures close the
 * handle before the dispatcher hears of them.
 */
#include "SocketQvlNms.h"

#include "ByteOrder.h"
#include "Format.h"
#include "ParseQvlNms.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

namespace
{

// These link state codes reach the dispatcher through Fail; kPeerClosed also reports a body length
// above kMaxBody.
constexpr int kSendFailed = 11;
constexpr int kReadError = 9;
constexpr int kPeerClosed = 5;
constexpr int kWrongId = 10;
// Equal read and write positions mean an empty ring, so the ring must never be filled completely.
constexpr std::size_t kRingReserve = 2;

bool WouldBlock()
{
    return errno == EAGAIN || errno == EWOULDBLOCK;
}

uint8_t BodySum(std::span<const uint8_t> body)
{
    // The bytes are added as signed values, yet the low eight bits match an unsigned sum: FF and
    // 02 give -1 + 2 = 1, just as 257 & FF does.
    int sum = 0;
    for (uint8_t byte : body)
        sum += static_cast<int8_t>(byte);
    return static_cast<uint8_t>(sum & 0xFF);
}

} // namespace

SocketQvlNms::~SocketQvlNms()
{
    Close();
}

bool SocketQvlNms::IsLinkUp() const
{
    return dispatcher_ != nullptr && dispatcher_->connected != 0;
}

int SocketQvlNms::SendFrame(uint8_t type, std::span<const uint8_t> body)
{
    // The largest body, 1016 bytes, plus the 8-byte header makes 1024, exactly the kMaxChunk that
    // QueueBytes accepts.
    if (body.size() > kMaxFrameBody || dispatcher_ == nullptr)
        return kNotQueued;
    std::array<uint8_t, kHeaderSize + kMaxFrameBody> frame{};
    frame[0] = type;
    frame[1] = BodySum(body);
    ByteOrder::PutBE32(frame.data() + 2, kFrameId);
    ByteOrder::PutBE16(frame.data() + 6, static_cast<uint16_t>(body.size()));
    std::copy(body.begin(), body.end(), frame.begin() + kHeaderSize);
    return QueueBytes(std::span<const uint8_t>(frame.data(), kHeaderSize + body.size()));
}

std::size_t SocketQvlNms::QueuedBytes() const
{
    // Adding kRingSize first keeps the unsigned difference from wrapping when the writer has
    // started over: write 100 and read 9900 give 200 queued bytes.
    return (writePosition_ + kRingSize - readPosition_) % kRingSize;
}

int SocketQvlNms::QueueBytes(std::span<const uint8_t> bytes)
{
    int result = kQueued;
    // Bytes go in whole or not at all. With 9000 queued, 1000 are free: 997 more are taken, since
    // 999 is below 1000, while 998 get kNoRoom.
    const std::size_t freeSpace = kRingSize - QueuedBytes();
    if (bytes.size() > kMaxChunk)
        result = kNotQueued;
    else if (bytes.size() + kRingReserve >= freeSpace)
        result = kNoRoom;
    else
    {
        for (uint8_t byte : bytes)
        {
            ring_[writePosition_] = byte;
            writePosition_ = (writePosition_ + 1) % kRingSize;
        }
    }
    // This runs after a refusal too, so that older bytes can make room; a send failure goes to the
    // dispatcher and does not alter the result.
    Flush();
    return result;
}

void SocketQvlNms::Flush()
{
    if (!IsLinkUp() || handle_ < 0 || QueuedBytes() == 0)
        return;
    std::array<uint8_t, kMaxChunk> chunk{};
    const std::size_t count = std::min(QueuedBytes(), kMaxChunk);
    for (std::size_t i = 0; i < count; ++i)
        chunk[i] = ring_[(readPosition_ + i) % kRingSize];
    // Only what the system took leaves the ring, so a partial send resumes at the first unsent
    // byte. MSG_NOSIGNAL makes a broken connection an error return instead of a SIGPIPE.
    const ssize_t sent = send(handle_, chunk.data(), count, MSG_NOSIGNAL | MSG_DONTWAIT);
    if (sent >= 0)
        readPosition_ = (readPosition_ + static_cast<std::size_t>(sent)) % kRingSize;
    else if (!WouldBlock())
        Fail("send data fatal error", kSendFailed);
}

// Fail and Close leave queued bytes in the ring; this discards them.
void SocketQvlNms::ResetBuffers()
{
    writePosition_ = 0;
    readPosition_ = 0;
    receiveState_ = kExpectHeader;
}

void SocketQvlNms::Fail(const std::string& reason, int code)
{
    if (handle_ >= 0)
    {
        // The handle is given up before the callback, so the dispatcher finds no open socket when
        // it is told.
        shutdown(handle_, SHUT_WR);
        Close();
    }
    if (dispatcher_ != nullptr)
        dispatcher_->OnLinkFailure(reason, code);
}

int SocketQvlNms::FailRead(const std::string& reason, int code)
{
    Fail(reason, code);
    receiveState_ = kExpectHeader;
    return 0;
}

int SocketQvlNms::ReceiveStep()
{
    if (dispatcher_ == nullptr)
        return 0;
    if (!IsLinkUp() || handle_ < 0)
    {
        receiveState_ = kExpectHeader;
        return 0;
    }
    if (receiveState_ == kExpectHeader)
    {
        headerMissing_ = kHeaderSize;
        receiveState_ = kReadingHeader;
    }
    if (receiveState_ != kReadingHeader)
        return ReadBody();
    const int taken = ReadHeader();
    // A frame without a body is complete with its header: no more bytes will
    // arrive to wake the socket for it, so it is handed on now.
    if (receiveState_ == kReadingBody && bodyLength_ == 0)
        ReadBody();
    return taken;
}

int SocketQvlNms::ReadHeader()
{
    // The offset continues a split header: with 3 of 8 bytes read, headerMissing_ is 5 and the
    // next read lands at byte 3.
    const ssize_t got = recv(handle_, header_.data() + (kHeaderSize - headerMissing_), headerMissing_, MSG_DONTWAIT);
    if (got < 0 && WouldBlock())
        return 0;
    if (got < 0)
        return FailRead(Format("header read error %d)", errno), kReadError);
    if (got == 0)
        return FailRead("other side closed header rd", kPeerClosed);
    headerMissing_ -= static_cast<std::size_t>(got);
    if (headerMissing_ == 0)
    {
        bodyLength_ = ByteOrder::GetBE16(header_.data() + 6);
        bodyMissing_ = bodyLength_;
        receiveState_ = kReadingBody;
    }
    return static_cast<int>(got);
}

int SocketQvlNms::ReadBody()
{
    if (ByteOrder::GetBE32(header_.data() + 2) != kFrameId)
        return FailRead("Enet ID failure.", kWrongId);
    // The 16-bit length field can say up to 65535, so the limit has to hold before recv writes
    // into the 1024-byte body_.
    if (bodyLength_ > kMaxBody)
        return FailRead("other side closed header rd", kPeerClosed);
    if (bodyLength_ == 0)
    {
        receiveState_ = kExpectHeader;
        // An empty body sums to 0; with another sum in the header the frame is dropped and the
        // link stays up.
        if (header_[1] == 0)
            dispatcher_->OnMessage(header_[0], {});
        return 0;
    }
    const ssize_t got = recv(handle_, body_.data() + (bodyLength_ - bodyMissing_), bodyMissing_, MSG_DONTWAIT);
    if (got < 0 && WouldBlock())
        return 0;
    if (got < 0)
        return FailRead(Format("header reading msg body %d)", errno), kReadError);
    if (got == 0)
        return FailRead("other side closed, body rd", kPeerClosed);
    bodyMissing_ -= static_cast<std::size_t>(got);
    if (bodyMissing_ == 0)
        DeliverBody(bodyLength_);
    return static_cast<int>(got);
}

void SocketQvlNms::DeliverBody(std::size_t length)
{
    receiveState_ = kExpectHeader;
    const std::span<const uint8_t> body(body_.data(), length);
    if (BodySum(body) == header_[1])
        dispatcher_->OnMessage(header_[0], body);
}

bool SocketQvlNms::Create()
{
    if (handle_ >= 0)
        return true;
    handle_ = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (handle_ < 0)
        return false;
    const linger off{0, 0};
    setsockopt(handle_, SOL_SOCKET, SO_LINGER, &off, sizeof(off));
    return true;
}

int SocketQvlNms::Connect(const std::string& address, int port)
{
    sockaddr_in peer{};
    peer.sin_family = AF_INET;
    peer.sin_port = htons(static_cast<uint16_t>(port));
    // inet_pton takes only a numeric IPv4 address, so a host name gives EINVAL, as does a missing
    // handle.
    if (handle_ < 0 || inet_pton(AF_INET, address.c_str(), &peer.sin_addr) != 1)
        return EINVAL;
    if (connect(handle_, reinterpret_cast<const sockaddr*>(&peer), sizeof(peer)) != 0 && errno != EINPROGRESS)
        return errno;
    // Completion (or an immediate success) arrives as a connect notification.
    connecting_ = true;
    return 0;
}

void SocketQvlNms::Close()
{
    if (handle_ >= 0)
        close(handle_);
    handle_ = -1;
    connecting_ = false;
}

short SocketQvlNms::PollEvents() const
{
    if (handle_ < 0)
        return 0;
    if (connecting_)
        return POLLOUT;
    // An idle socket is nearly always writable, so waiting for POLLOUT with nothing queued would
    // wake the loop over and over.
    return static_cast<short>(POLLIN | (QueuedBytes() > 0 ? POLLOUT : 0));
}

void SocketQvlNms::OnPollEvents(short revents)
{
    if (connecting_)
    {
        if ((revents & (POLLOUT | POLLERR | POLLHUP)) != 0)
            OnConnect();
        return;
    }
    // Reading goes ahead of the hang-up check, so that data which came before the close is still
    // delivered.
    if ((revents & POLLIN) != 0)
        OnReceive();
    else if ((revents & (POLLHUP | POLLERR)) != 0)
        OnClose();
    // The handle is checked again because receiving may have closed it.
    if (handle_ >= 0 && (revents & POLLOUT) != 0)
        Flush();
}

void SocketQvlNms::OnReceive()
{
    while (ReceiveStep() != 0)
    {
    }
}

void SocketQvlNms::OnConnect()
{
    connecting_ = false;
    int error = 0;
    socklen_t length = sizeof(error);
    // POLLOUT comes for a failed attempt as well; SO_ERROR tells the two outcomes apart.
    if (getsockopt(handle_, SOL_SOCKET, SO_ERROR, &error, &length) != 0)
        error = errno;
    // A failed attempt gives its handle up: the next one starts afresh.
    if (error != 0)
        Close();
    if (dispatcher_ != nullptr)
        dispatcher_->OnConnectResult(error);
}

void SocketQvlNms::OnClose()
{
    if (handle_ >= 0)
        shutdown(handle_, SHUT_WR);
    Close();
    if (dispatcher_ != nullptr)
        dispatcher_->OnClosed();
}
