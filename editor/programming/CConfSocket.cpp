/*
 * Carries one transfer conversation with the controller: a connect with a time limit, a packet
 * sent whole, then repeated polls that cut the received bytes into fixed-size status records.
 * Address, port and transfers are set first; Connect, SendCommand and PollStatus follow in that
 * order. The transfer table, keyed by job id, supplies the names for each report and collects the
 * done marks behind IsAllDone. Socket errors become Windows numbers, by which the message texts
 * are looked up.
 */
#include "CConfSocket.h"

#include "ByteOrder.h"
#include "ControllerStatus.h"
#include "DevMgrCBMsgDownloadUpdate.h"
#include "DevMgrCBMsgGeneralStatus.h"
#include "Format.h"
#include "MessageBox.h"
#include "WsaErrors.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>

namespace
{

struct ErrorText
{
    int code;
    const char* text;
};

constexpr int kAddressNotAvailable = 10049;
constexpr int kTimedOut = 10060;

constexpr ErrorText kCreateTexts[] = {
    {10024, "No more file descriptors are available."},
    {10036, "A blocking Windows Sockets operation is in progress."},
    {10041, "The specified port is the wrong type for this socket."},
    {10043, "The specified port is not supported."},
    {10044, "The specified socket type is not supported in this address family."},
    {10047, "The specified address family is not supported."},
    {10050, "The Windows Sockets implementation detected that the network subsystem failed."},
    {10055, "No buffer space is available. The socket cannot be created."},
    {10093, "A successful AfxSocketInit must occur before using this API."},
};

// Each text is followed by the error's own number; the unavailable address
// names the controller's address and port instead.
constexpr ErrorText kConnectTexts[] = {
    {10093, ": A successful AfxSocketInit must occur before using this API. WSANOTINITIALISED is "},
    {10050, ": The Windows Sockets implementation detected that the network subsystem failed.. WSAENETDOWN is "},
    {10048, ": The specified address is already in use. WSAEADDRINUSE is "},
    {10036, ": A blocking Windows Sockets call is in progress. WSAEINPROGRESS is "},
    {10047, ": in the specified family cannot be used with this socket. WSAEAFNOSUPPORT is "},
    {10061, ": The attempt to connect was rejected. WSAECONNREFUSED is "},
    {10039, ": A destination address is required. WSAEDESTADDRREQ is "},
    {10014, ": The nSockAddrLen argument is incorrect. WSAEFAULT is "},
    {10022, ": Invalid host address. WSAEINVAL is "},
    {10056, ": The socket is already connected. WSAEISCONN is "},
    {10024, ": No more file descriptors are available. WSAEMFILE is "},
    {10051, ": The network cannot be reached from this host at this time. WSAENETUNREACH is "},
    {10055, ": No buffer space is available. The socket cannot be connected. WSAENOBUFS is "},
    {10038, ": The descriptor is not a socket. WSAENOTSOCK is "},
    {10060, ": Attempt to connect timed out without establishing a connection. WSAETIMEDOUT is "},
    {10035, ": The socket is marked as nonblocking and the connection cannot be completed immediately. "
            "WSAEWOULDBLOCK is "},
};

const char* FindText(const ErrorText* begin, const ErrorText* end, int code)
{
    for (const ErrorText* entry = begin; entry != end; ++entry)
        if (entry->code == code)
            return entry->text;
    return nullptr;
}

std::string CreateFailureText(int code)
{
    const char* text = FindText(std::begin(kCreateTexts), std::end(kCreateTexts), code);
    return text != nullptr ? text : "Unknown cause";
}

void SetBlocking(int fd, bool blocking)
{
    const int flags = fcntl(fd, F_GETFL, 0);
    fcntl(fd, F_SETFL, blocking ? (flags & ~O_NONBLOCK) : (flags | O_NONBLOCK));
}

} // namespace

CConfSocket::CConfSocket() = default;

CConfSocket::~CConfSocket()
{
    Disconnect();
}

void CConfSocket::AddTransfer(int jobId, const std::string& fileTitle, const std::string& deviceName,
                              const std::string& model, const std::string& localFolder)
{
    transfers_.emplace(jobId, Transfer{false, fileTitle, deviceName, model, localFolder});
}

int CConfSocket::Connect()
{
    fd_ = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd_ < 0)
    {
        const int error = WsaErrors::FromErrno(errno);
        ShowMessageBox(Format("Could not create socket: 0x%x: %s", error, CreateFailureText(error).c_str()));
        return kCannotCreate;
    }
    int error = 0;
    // After a failed connect the descriptor stays open until Disconnect or the destructor closes
    // it.
    if (!ConnectWithin(error))
    {
        ShowConnectFailure(error);
        return kCannotConnect;
    }
    return kConnected;
}

// A connect that neither succeeds nor fails within the time-out counts as
// timed out, so that one silent address never holds up the device manager.
bool CConfSocket::ConnectWithin(int& error)
{
    sockaddr_in peer{};
    peer.sin_family = AF_INET;
    peer.sin_port = htons(uint16_t(port_));
    // The narrowing cast above may wrap, but this range check rejects such a port: the unset -1
    // would become 65535. inet_pton takes only a dotted numeric address, so a host name ends here
    // too, as EINVAL.
    if (port_ < 0 || port_ > 65535 || inet_pton(AF_INET, address_.c_str(), &peer.sin_addr) != 1)
    {
        error = WsaErrors::FromErrno(EINVAL);
        return false;
    }
    // Non-blocking mode makes connect return at once, normally with EINPROGRESS, and leaves the
    // waiting to poll, which can be limited.
    SetBlocking(fd_, false);
    if (connect(fd_, reinterpret_cast<const sockaddr*>(&peer), sizeof peer) != 0 && errno != EINPROGRESS)
    {
        error = WsaErrors::FromErrno(errno);
        return false;
    }
    pollfd waiting{fd_, POLLOUT, 0};
    // One means the socket has an outcome; zero (time ran out) and a poll error are both reported
    // as timed out.
    if (poll(&waiting, 1, int(connectTimeout_.count())) != 1)
    {
        error = kTimedOut;
        return false;
    }
    int result = 0;
    socklen_t length = sizeof result;
    // A refused connection also wakes poll, so the outcome must be fetched from SO_ERROR, where 0
    // means connected.
    getsockopt(fd_, SOL_SOCKET, SO_ERROR, &result, &length);
    if (result != 0)
    {
        error = WsaErrors::FromErrno(result);
        return false;
    }
    // Back to blocking, so that send waits for buffer room instead of failing with EAGAIN; reads
    // ask for non-blocking one call at a time.
    SetBlocking(fd_, true);
    return true;
}

void CConfSocket::ShowConnectFailure(int error) const
{
    // Stays empty for a code without a text, leaving only the number in the box. A refused
    // connect, 10061, gives a text that ends in 0x274d.
    std::string text;
    if (error == kAddressNotAvailable)
        text = Format(": The specified address %s:%d is not available from the local machine", address_.c_str(), port_);
    else if (const char* format = FindText(std::begin(kConnectTexts), std::end(kConnectTexts), error))
        text = Format("%s0x%x", format, error);
    ShowMessageBox(Format("Could not get socket to connect: %d: 0x%x: %s", 0, error, text.c_str()));
}

bool CConfSocket::SendCommand(const std::string& packet)
{
    size_t sent = 0;
    while (fd_ >= 0 && sent < packet.size())
    {
        // send may take only part of the packet, so the loop continues from sent. MSG_NOSIGNAL
        // turns a write to a closed connection into an error return instead of a SIGPIPE, which
        // would by default end the process.
        const ssize_t count = send(fd_, packet.data() + sent, packet.size() - sent, MSG_NOSIGNAL);
        if (count < 0 && errno == EINTR)
            continue;
        if (count <= 0)
            return false;
        sent += size_t(count);
    }
    return fd_ >= 0;
}

void CConfSocket::PollStatus()
{
    ReadAvailable();
    size_t used = 0;
    while (received_.size() - used >= ControllerStatus::kWireSize)
    {
        ReportRecord(reinterpret_cast<const uint8_t*>(received_.data() + used));
        used += ControllerStatus::kWireSize;
    }
    // TCP keeps no record boundaries, so an incomplete tail waits here for later bytes: with two
    // and a half records buffered, two are reported and the half is kept.
    received_.erase(0, used);
}

void CConfSocket::ReadAvailable()
{
    char buffer[4096];
    while (fd_ >= 0 && !closedByPeer_)
    {
        // MSG_DONTWAIT returns EAGAIN once the buffer is drained, so polling does not stall the
        // thread. Zero bytes means an orderly close; an error other than EINTR is treated the same
        // way, and the flag stops later reads.
        const ssize_t count = recv(fd_, buffer, sizeof buffer, MSG_DONTWAIT);
        if (count > 0)
            received_.append(buffer, size_t(count));
        else if (count < 0 && (errno == EAGAIN || errno == EWOULDBLOCK))
            return;
        else if (count == 0 || errno != EINTR)
            closedByPeer_ = true;
    }
}

void CConfSocket::ReportRecord(const uint8_t* bytes)
{
    const ControllerStatus status = ControllerStatus::FromWire(bytes);
    // General records belong to no job: their text is passed on alone, without a table look-up or
    // a done mark.
    if (status.transferId == ControllerStatus::kGeneral)
    {
        if (callback_ != nullptr)
            callback_->ReportGeneral(nullptr, status.text);
        return;
    }
    auto message = std::make_unique<DevMgrCBMsgDownloadUpdate>();
    auto found = transfers_.find(status.transferId);
    if (found != transfers_.end())
    {
        message->SetFirstText(found->second.fileTitle.c_str());
        message->SetText(found->second.deviceName.c_str());
        message->SetModel(found->second.model.c_str());
        message->SetLocalFolder(found->second.localFolder.c_str());
    }
    message->SetStatus(status);
    if (callback_ != nullptr)
        callback_->Report(std::move(message));
    if (status.percent >= 100)
        MarkDone(status.transferId);
}

void CConfSocket::MarkDone(int jobId)
{
    auto found = transfers_.find(jobId);
    if (found == transfers_.end())
        return;
    // With jobs 7 and 8, the end of 7 finds 8 unfinished and returns; the end of 8 sets allDone_,
    // which is not cleared again.
    found->second.done = true;
    for (const auto& [id, transfer] : transfers_)
        if (!transfer.done)
            return;
    allDone_ = true;
}

void CConfSocket::Disconnect()
{
    if (fd_ >= 0)
        close(fd_);
    fd_ = -1;
}

bool CConfSocket::BuildTransferPacket(const std::string& mountPath, const std::vector<std::string>& fileNames,
                                      std::string& packet)
{
    size_t namesSize = 0;
    for (const std::string& name : fileNames)
        namesSize += name.size();
    // Counts what follows the first four bytes: three 16-bit fields, one size per name, then the
    // texts. An 8-character path with names of 12 and 15 gives 6 + 4 + 8 + 27 = 45, in a packet of
    // 49 bytes.
    const size_t length = 6 + 2 * fileNames.size() + mountPath.size() + namesSize;
    // Each name size and the name count are bounded by length, so this test covers their 16-bit
    // fields too. On false, packet is left untouched.
    if (length > kMaxPacketField || mountPath.size() > kMaxPacketField)
        return false;
    std::vector<uint8_t> bytes(10 + 2 * fileNames.size());
    bytes[0] = 0x81;
    bytes[1] = 0x11;
    ByteOrder::PutBE16(&bytes[2], uint16_t(length));
    ByteOrder::PutBE16(&bytes[4], uint16_t(mountPath.size()));
    ByteOrder::PutBE16(&bytes[6], 1);
    ByteOrder::PutBE16(&bytes[8], uint16_t(fileNames.size()));
    for (size_t i = 0; i < fileNames.size(); ++i)
        ByteOrder::PutBE16(&bytes[10 + 2 * i], uint16_t(fileNames[i].size()));
    // The path and names follow back to back with no separators; the sizes in the header are what
    // divides them.
    packet.assign(bytes.begin(), bytes.end());
    packet += mountPath;
    for (const std::string& name : fileNames)
        packet += name;
    return true;
}
