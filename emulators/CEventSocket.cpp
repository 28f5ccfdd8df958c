/*
 * Runs non-blocking TCP through poll and turns readiness into reports of connect, read, write or
 * close. ConnectTo adds the socket, ProcessEvents waits and serves one slot per call, and SendTo
 * leaves what the kernel would not take to a later write event. ProcessEvents holds the table
 * mutex while it waits, so the other operations that need the table go through Lock, which breaks
 * that wait with an eventfd. The private helpers that touch the table expect the mutex to be held
 * already. Ended or reset streams stay in the table, marked closed, until the next ProcessEvents
 * call.
 */
#include "CEventSocket.h"

#include "WsaErrors.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>

namespace
{

constexpr size_t kReadBufferSize = 65536;

// Outcomes that a non-blocking connect reports later, with its connect
// event, rather than at once; they are kept for that event.
bool IsConnectOutcome(int errnoValue)
{
    return errnoValue == ECONNREFUSED || errnoValue == ENETUNREACH || errnoValue == EHOSTUNREACH ||
           errnoValue == ETIMEDOUT;
}

} // namespace

CEventSocket::CEventSocket() : readBuffer_(kReadBufferSize), wakeFd_(eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC)) {}

CEventSocket::~CEventSocket()
{
    Close();
    if (wakeFd_ >= 0)
        close(wakeFd_);
}

// Keeps new waits from starting, wakes a thread waiting in ProcessEvents and
// takes the table; waits may start again once the table is held.
std::unique_lock<std::mutex> CEventSocket::Lock()
{
    {
        // The request is counted before the wake-up is written: otherwise the woken thread could
        // come straight back, take the mutex again and wait without limit while this one still
        // stands in line.
        std::lock_guard<std::mutex> gate(gateMutex_);
        ++lockRequests_;
    }
    uint64_t one = 1;
    // The eventfd stays readable until it is drained, so a wake-up written just before the other
    // thread enters poll is not lost; at worst a later ProcessEvents returns 0 with an empty
    // report.
    [[maybe_unused]] ssize_t ignored = write(wakeFd_, &one, sizeof one);
    std::unique_lock<std::mutex> table(tableMutex_);
    {
        std::lock_guard<std::mutex> gate(gateMutex_);
        --lockRequests_;
    }
    gateChanged_.notify_all();
    return table;
}

void CEventSocket::WaitUntilFree()
{
    std::unique_lock<std::mutex> gate(gateMutex_);
    gateChanged_.wait(gate, [this] { return lockRequests_ == 0; });
}

void CEventSocket::DrainWake()
{
    uint64_t value = 0;
    [[maybe_unused]] ssize_t ignored = read(wakeFd_, &value, sizeof value);
}

int CEventSocket::Create()
{
    auto lock = Lock();
    return CreateLocked();
}

// Needs the table held, and refuses a second socket, so the table never has more than one entry.
int CEventSocket::CreateLocked()
{
    if (!entries_.empty())
        return WsaErrors::kIsConnected;
    int handle = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (handle < 0)
        return WsaErrors::FromErrno(errno);
    SocketEntry entry;
    entry.handle = handle;
    entries_.push_back(std::move(entry));
    count_ = entries_.size();
    return 0;
}

int CEventSocket::ConnectTo(uint32_t addressNetworkOrder, uint16_t port)
{
    auto lock = Lock();
    int result = CreateLocked();
    if (result != 0)
        return result;
    SocketEntry& entry = entries_.back();
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = addressNetworkOrder;
    address.sin_port = htons(port);
    // Immediate success and EINPROGRESS take the same path: both stay marked as connecting until
    // poll reports the socket. A refusal known at once is stored for the connect event; other
    // errors are returned here.
    if (connect(entry.handle, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 && errno != EINPROGRESS)
    {
        if (!IsConnectOutcome(errno))
        {
            int error = WsaErrors::FromErrno(errno);
            RemoveAllSockets();
            return error;
        }
        entry.deferredConnectError = WsaErrors::FromErrno(errno);
    }
    entry.connecting = true;
    entry.peerAddress = addressNetworkOrder;
    tableState_ = kStateConnecting;
    timeoutMs_ = kInfinite;
    return 0;
}

int CEventSocket::ProcessEvents(SocketEventReport& report)
{
    report = SocketEventReport{};
    WaitUntilFree();
    std::unique_lock<std::mutex> table(tableMutex_);
    // Removal must come before the wait: a socket whose stream has ended stays readable, and poll
    // would report it again and again.
    RemoveClosedEntries();
    if (entries_.empty())
        return WsaErrors::kNotConnected;
    std::vector<short> revents;
    int result = WaitForEvents(revents);
    if (result != 0)
        return result;
    size_t slot = PickSignalled(revents);
    lastSignalled_ = slot;
    if (slot == 0)
    {
        DrainWake();
        return 0;
    }
    return HandleSocketEvents(slot - 1, revents[slot], report);
}

// Slot 0 is the wake-up; slot k is socket k - 1.
int CEventSocket::WaitForEvents(std::vector<short>& revents)
{
    std::vector<pollfd> fds{{wakeFd_, POLLIN, 0}};
    bool deferred = false;
    for (const SocketEntry& entry : entries_)
    {
        short wanted = POLLIN;
        if (entry.connecting || !entry.pendingSend.empty())
            wanted |= POLLOUT;
        fds.push_back({entry.handle, wanted, 0});
        deferred = deferred || entry.deferredConnectError != 0;
    }
    int ready = poll(fds.data(), fds.size(), deferred ? 0 : timeoutMs_);
    // After an interruption revents stays empty, so PickSignalled gives slot 0 and the caller gets
    // an empty round to repeat.
    if (ready < 0)
        return errno == EINTR ? 0 : WsaErrors::FromErrno(errno);
    revents.clear();
    for (size_t i = 0; i < fds.size(); ++i)
    {
        // A stored connect error is presented as writability, the sign HandleSocketEvents takes
        // for a finished attempt.
        bool connectDue = i > 0 && entries_[i - 1].deferredConnectError != 0;
        revents.push_back(short(fds[i].revents | (connectDue ? POLLOUT : 0)));
    }
    if (ready == 0 && !deferred)
        return WsaErrors::kTimedOut;
    return 0;
}

// Round robin: the first signalled slot after the one signalled last.
size_t CEventSocket::PickSignalled(const std::vector<short>& revents) const
{
    // Starting one past the last slot keeps a busy socket from hiding the wake-up: after slot 1 of
    // two, slot 0 is tried first, then slot 1.
    for (size_t step = 1; step <= revents.size(); ++step)
    {
        size_t slot = (lastSignalled_ + step) % revents.size();
        if (revents[slot] != 0)
            return slot;
    }
    return 0;
}

int CEventSocket::HandleSocketEvents(size_t index, short revents, SocketEventReport& report)
{
    SocketEntry& entry = entries_[index];
    report.socket = entry.handle;
    report.peerAddress = entry.peerAddress;
    if (entry.connecting && (revents & (POLLOUT | POLLERR | POLLHUP)))
    {
        report.events = NetworkEvents::kConnect;
        if (int error = HandleConnect(index); error != 0)
            return error;
    }
    SocketEntry& connected = entries_[index];
    // An error or hang-up on a connected socket counts as readable, because recv then delivers its
    // cause or the end of the stream.
    bool read = (revents & POLLIN) || (!connected.connecting && (revents & (POLLERR | POLLHUP)));
    bool write = !connected.connecting && (revents & POLLOUT) && !connected.pendingSend.empty();
    report.events |= (read ? NetworkEvents::kRead : 0) | (write ? NetworkEvents::kWrite : 0);
    if (read)
    {
        // On an error the entry may be gone, so the index is used again only once error is known
        // to be 0.
        if (int error = HandleRead(index, report); error != 0 || entries_[index].closed)
            return error;
    }
    return write ? HandleWrite(index, report) : 0;
}

int CEventSocket::HandleConnect(size_t index)
{
    SocketEntry& entry = entries_[index];
    entry.connecting = false;
    int error = entry.deferredConnectError;
    if (error == 0)
    {
        // After a non-blocking connect, writability alone does not mean success; SO_ERROR holds
        // the outcome, 0 for an established connection.
        int soError = 0;
        socklen_t size = sizeof soError;
        getsockopt(entry.handle, SOL_SOCKET, SO_ERROR, &soError, &size);
        error = soError == 0 ? 0 : WsaErrors::FromErrno(soError);
    }
    if (error != 0)
    {
        RemoveSocket(index);
        return error;
    }
    if (tableState_ == kStateConnecting)
        tableState_ = kStateConnected;
    return 0;
}

// An orderly end of the stream and a reset are the close event; the entry is
// marked and removed at the start of the next call.
int CEventSocket::HandleRead(size_t index, SocketEventReport& report)
{
    SocketEntry& entry = entries_[index];
    ssize_t n = recv(entry.handle, readBuffer_.data(), readBuffer_.size(), MSG_DONTWAIT);
    if (n > 0)
    {
        report.received.assign(readBuffer_.begin(), readBuffer_.begin() + n);
        report.bytesReceived = int(n);
        return 0;
    }
    if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR))
        return 0;
    if (n == 0 || errno == ECONNRESET)
    {
        report.events = (report.events & ~NetworkEvents::kRead) | NetworkEvents::kClose;
        entry.closed = true;
        return n == 0 ? 0 : WsaErrors::FromErrno(ECONNRESET);
    }
    int error = WsaErrors::FromErrno(errno);
    RemoveSocket(index);
    return error;
}

int CEventSocket::HandleWrite(size_t index, SocketEventReport& report)
{
    SocketEntry& entry = entries_[index];
    size_t sent = 0;
    int result = SendAll(entry.handle, entry.pendingSend.data() + entry.pendingPosition,
                         entry.pendingSend.size() - entry.pendingPosition, sent);
    report.bytesSent = int(sent);
    // With 6 bytes held and 4 sent now, the position becomes 4 and the next write event starts
    // there. The buffer is emptied only when all is out, which lets SendTo accept data again.
    entry.pendingPosition += sent;
    if (result == 0)
    {
        entry.pendingSend.clear();
        entry.pendingPosition = 0;
        return 0;
    }
    if (result == WsaErrors::kWouldBlock)
        return 0;
    RemoveSocket(index);
    return result;
}

int CEventSocket::SendAll(int handle, const uint8_t* data, size_t length, size_t& sent)
{
    sent = 0;
    while (sent < length)
    {
        // MSG_NOSIGNAL turns a write to a broken connection into an error code rather than a
        // SIGPIPE, which by default ends the process.
        ssize_t n = send(handle, data + sent, length - sent, MSG_NOSIGNAL | MSG_DONTWAIT);
        if (n >= 0)
        {
            sent += size_t(n);
            continue;
        }
        if (errno == EINTR)
            continue;
        return WsaErrors::FromErrno(errno);
    }
    return 0;
}

int CEventSocket::SendTo(int socket, const uint8_t* data, size_t length)
{
    auto lock = Lock();
    // Bit 0 is set in kStateConnected (5) but not in kStateConnecting (4) or kStateEmpty (0).
    if ((tableState_ & 1) == 0)
        return WsaErrors::kNotConnected;
    int index = FindEntry(socket);
    if (index < 0)
        return WsaErrors::kInvalidParameter;
    SocketEntry& entry = entries_[size_t(index)];
    if (entry.closed)
        return WsaErrors::kShutdown;
    // Sending past a held remainder would break the byte order, so new data is refused until
    // HandleWrite has emptied it.
    if (!entry.pendingSend.empty())
        return WsaErrors::kIoPending;
    size_t sent = 0;
    int result = SendAll(entry.handle, data, length, sent);
    // This result still means the data was taken over: if 4 of 10 bytes went out, the other 6 are
    // copied and follow later, so the caller must not send them again.
    if (result == WsaErrors::kWouldBlock)
    {
        entry.pendingSend.assign(data + sent, data + length);
        entry.pendingPosition = 0;
    }
    else if (result != 0)
    {
        RemoveSocket(size_t(index));
    }
    return result;
}

int CEventSocket::Close()
{
    if (!HasSocket())
        return WsaErrors::kNotConnected;
    auto lock = Lock();
    RemoveAllSockets();
    return 0;
}

int CEventSocket::GetAllConnectedSockets(ByteBufferPair& list)
{
    list.Clear();
    auto lock = Lock();
    for (const SocketEntry& entry : entries_)
    {
        if (entry.handle != 0 && !entry.closed)
            list.Append(uint32_t(entry.handle), entry.peerAddress);
    }
    return 0;
}

int CEventSocket::TableState()
{
    auto lock = Lock();
    return tableState_;
}

int CEventSocket::FindEntry(int socket) const
{
    for (size_t i = 0; i < entries_.size(); ++i)
    {
        if (entries_[i].handle == socket)
            return int(i);
    }
    return -1;
}

void CEventSocket::RemoveSocket(size_t index)
{
    SocketEntry& entry = entries_[index];
    shutdown(entry.handle, SHUT_RDWR);
    close(entry.handle);
    // The last entry fills the gap, so indexes and references into the table may be stale after a
    // removal.
    if (index + 1 != entries_.size())
        entry = std::move(entries_.back());
    entries_.pop_back();
    count_ = entries_.size();
    if (entries_.empty())
        tableState_ = kStateEmpty;
}

void CEventSocket::RemoveAllSockets()
{
    while (!entries_.empty())
        RemoveSocket(entries_.size() - 1);
}

void CEventSocket::RemoveClosedEntries()
{
    // Going backwards, the entry moved into slot i has been checked already, and the slots still
    // to visit keep their indexes.
    for (size_t i = entries_.size(); i-- > 0;)
    {
        if (entries_[i].closed)
            RemoveSocket(i);
    }
}

std::string CEventSocket::FormatEvents(uint32_t events)
{
    static const struct
    {
        uint32_t bit;
        const char* name;
    } kOrder[] = {
        {NetworkEvents::kAccept, "FD_ACCEPT "},
        {NetworkEvents::kConnect, "FD_CONNECT "},
        {NetworkEvents::kClose, "FD_CLOSE "},
        {NetworkEvents::kRead, "FD_READ "},
        {NetworkEvents::kWrite, "FD_WRITE "},
        {NetworkEvents::kOob, "FD_OOB "},
        {NetworkEvents::kQos, "FD_QOS "},
        {NetworkEvents::kGroupQos, "FD_GROUP_QOS "},
        {NetworkEvents::kRoutingInterfaceChange, "FD_ROUTING_INTERFACE_CHANGE "},
        {NetworkEvents::kAddressListChange, "FD_ADDRESS_LIST_CHANGE "},
    };
    std::string text;
    for (const auto& entry : kOrder)
    {
        // Connect with read (0x11) gives "FD_CONNECT FD_READ ", trailing space included.
        if (events & entry.bit)
            text += entry.name;
    }
    return text.empty() ? "----" : text;
}
