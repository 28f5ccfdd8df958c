/*
 * Runs the controller's end of the link on a worker thread while tests script and inspect it from
 * their own. The worker accepts the panel, reads one message at a time, records it and answers
 * from the tables. The script, the records and the descriptors are shared under mutex_, and
 * changed_ tells waiting tests of new messages and connections. To close a socket, a test sets a
 * flag and writes to the wake pipe, and the worker does the closing between polls.
 */
#include "ControllerStandIn.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <stdexcept>

namespace
{

// Interface, command, checksum and a zero byte, then the two-byte data length. Message::Data()
// skips the same six bytes.
constexpr int kHeaderSize = 6;
// Must match the size of the arrays in crosspoints_; level n is bit n of a level mask.
constexpr int kLevels = 16;
constexpr int kLoma = 18;
constexpr int kControl = 3;
constexpr int kDirect = 131;

// A recv may return only part of what was asked for, so this loops until count bytes are in. False
// means that the peer closed or the read failed, perhaps after some bytes were already stored.
bool ReadAll(int socket, char* into, size_t count)
{
    while (count > 0)
    {
        ssize_t got = recv(socket, into, count, 0);
        if (got <= 0)
            return false;
        into += got;
        count -= size_t(got);
    }
    return true;
}

// A listening loopback socket on the port (0: a free one), or -1.
int ListenOn(uint16_t port)
{
    const int listening = socket(AF_INET, SOCK_STREAM, 0);
    const int reuse = 1;
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(port);
    // SO_REUSEADDR lets ListenAgain bind the old port while closed connections of that port still
    // linger in the kernel.
    if (listening < 0 || setsockopt(listening, SOL_SOCKET, SO_REUSEADDR, &reuse, sizeof reuse) != 0 ||
        bind(listening, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 || listen(listening, 4) != 0)
    {
        if (listening >= 0)
            close(listening);
        return -1;
    }
    return listening;
}

} // namespace

ControllerStandIn::ControllerStandIn()
{
    listen_ = ListenOn(0);
    sockaddr_in address{};
    socklen_t length = sizeof address;
    if (listen_ < 0 || getsockname(listen_, reinterpret_cast<sockaddr*>(&address), &length) != 0 || pipe(wake_) != 0)
        throw std::runtime_error("the stand-in controller cannot listen");
    port_ = ntohs(address.sin_port);
    // The thread starts last because Run uses the listening socket and the pipe at once.
    thread_ = std::thread([this] { Run(); });
}

// The descriptors are closed only after the join, since the worker may be polling them until then.
ControllerStandIn::~ControllerStandIn()
{
    {
        std::lock_guard<std::mutex> lock(mutex_);
        stop_ = true;
    }
    Wake();
    thread_.join();
    for (int fd : {listen_, client_, wake_[0], wake_[1]})
        if (fd >= 0)
            close(fd);
}

// Set the flag before calling this, because Run looks at the flags again after it wakes. If Run is
// not in poll yet, the byte waits in the pipe and the next poll returns at once.
void ControllerStandIn::Wake()
{
    char byte = 0;
    if (write(wake_[1], &byte, 1) != 1)
        return;
}

// Sends nothing; the panel sees the change when it next asks for the status. The level is an index
// and must be 0 to 15.
void ControllerStandIn::SetSource(uint16_t destination, int level, uint16_t source)
{
    std::lock_guard<std::mutex> lock(mutex_);
    TableEntry(destination)[size_t(level)] = source;
}

void ControllerStandIn::SetLock(uint16_t destination, Lock lock)
{
    std::lock_guard<std::mutex> guard(mutex_);
    locks_[destination] = lock;
}

// The table changes and the message goes out under one lock, so no answer of the worker comes
// between them. Silence does not hold this report back, and without a client only the table
// changes.
void ControllerStandIn::ReportLock(uint16_t destination, Lock lock)
{
    std::lock_guard<std::mutex> guard(mutex_);
    locks_[destination] = lock;
    AnswerLock(destination);
}

void ControllerStandIn::ReportCrosspoint(uint16_t destination, uint32_t levels, uint16_t source)
{
    std::lock_guard<std::mutex> guard(mutex_);
    SetCrosspoint(destination, levels, source);
    SendLocked(Frame(kLoma, 95, BE16(source) + BE16(destination) + BE32(levels)));
}

// Messages are still recorded while silent, and Send still works.
void ControllerStandIn::SetSilent(bool silent)
{
    std::lock_guard<std::mutex> lock(mutex_);
    silent_ = silent;
}

// Returns without waiting for the worker to close the socket.
void ControllerStandIn::StopListening()
{
    {
        std::lock_guard<std::mutex> lock(mutex_);
        stopListening_ = true;
    }
    Wake();
}

void ControllerStandIn::ListenAgain()
{
    {
        std::lock_guard<std::mutex> lock(mutex_);
        stopListening_ = false;
        // If the worker has not yet acted on StopListening, the socket is still open and is simply
        // kept.
        if (listen_ < 0)
            listen_ = ListenOn(port_);
        if (listen_ < 0)
            throw std::runtime_error("the stand-in controller cannot listen again");
    }
    // Without this, a poll already under way would not watch the new socket until it timed out.
    Wake();
}

void ControllerStandIn::CloseConnection()
{
    {
        std::lock_guard<std::mutex> lock(mutex_);
        closeConnection_ = true;
    }
    Wake();
}

void ControllerStandIn::Send(const Bytes& message)
{
    std::lock_guard<std::mutex> lock(mutex_);
    SendLocked(message);
}

// The caller must hold mutex_, which is not recursive; Send is the entry for callers that do not.
// Without a client the message is dropped.
void ControllerStandIn::SendLocked(const Bytes& message)
{
    if (client_ >= 0 && send(client_, message.data(), message.size(), MSG_NOSIGNAL) != ssize_t(message.size()))
        throw std::runtime_error("the stand-in controller could not send");
}

std::vector<ControllerStandIn::Message> ControllerStandIn::Messages() const
{
    std::lock_guard<std::mutex> lock(mutex_);
    return messages_;
}

// Takes no lock of its own: Messages() locks and returns a copy, and locking here as well would
// deadlock.
std::vector<ControllerStandIn::Message> ControllerStandIn::MessagesOf(int interfacex, int command) const
{
    std::vector<Message> found;
    for (const Message& message : Messages())
        if (message.Interface() == interfacex && message.Command() == command)
            found.push_back(message);
    return found;
}

std::vector<ControllerStandIn::Clock::time_point> ControllerStandIn::AcceptTimes() const
{
    std::lock_guard<std::mutex> lock(mutex_);
    return accepts_;
}

// Counts from the start of the recording, not from the call. After two such messages, a test that
// waits for another one must ask for three.
bool ControllerStandIn::WaitFor(int interfacex, int command, size_t count, int timeoutMs) const
{
    std::unique_lock<std::mutex> lock(mutex_);
    return changed_.wait_for(lock, std::chrono::milliseconds(timeoutMs),
                             [&]
                             {
                                 size_t found = 0;
                                 for (const Message& message : messages_)
                                     found += message.Interface() == interfacex && message.Command() == command;
                                 return found >= count;
                             });
}

bool ControllerStandIn::WaitForConnections(size_t count, int timeoutMs) const
{
    std::unique_lock<std::mutex> lock(mutex_);
    return changed_.wait_for(lock, std::chrono::milliseconds(timeoutMs), [&] { return accepts_.size() >= count; });
}

// ---- the connection ----

void ControllerStandIn::HandleRequests()
{
    std::lock_guard<std::mutex> lock(mutex_);
    if (stopListening_ && listen_ >= 0)
    {
        close(listen_);
        listen_ = -1;
    }
    if (closeConnection_ && client_ >= 0)
    {
        shutdown(client_, SHUT_RDWR);
        close(client_);
        client_ = -1;
    }
    // Cleared even when there was no client, so that an old request does not close the next
    // connection.
    closeConnection_ = false;
}

void ControllerStandIn::Run()
{
    for (;;)
    {
        HandleRequests();
        // poll skips entries with a negative descriptor, so a closed listener or an absent client
        // needs no special case.
        pollfd fds[3] = {{wake_[0], POLLIN, 0}, {-1, POLLIN, 0}, {-1, POLLIN, 0}};
        {
            std::lock_guard<std::mutex> lock(mutex_);
            if (stop_)
                return;
            fds[1].fd = listen_;
            fds[2].fd = client_;
        }
        if (poll(fds, 3, 1000) <= 0)
            continue;
        if (fds[0].revents & POLLIN)
        {
            // Several wake bytes may be read together without loss, because the requests
            // themselves are in the flags.
            char scrap[16];
            if (read(wake_[0], scrap, sizeof scrap) < 0)
                continue;
        }
        if (fds[1].revents & POLLIN)
            Accept();
        // A hang-up or error goes to ReadMessage too, whose failed read then leads to the close.
        if ((fds[2].revents & (POLLIN | POLLHUP | POLLERR)) && !ReadMessage())
        {
            std::lock_guard<std::mutex> lock(mutex_);
            close(client_);
            client_ = -1;
        }
    }
}

// A new connection replaces the one before it.
void ControllerStandIn::Accept()
{
    int accepted = accept(listen_, nullptr, nullptr);
    if (accepted < 0)
        return;
    std::lock_guard<std::mutex> lock(mutex_);
    if (client_ >= 0)
        close(client_);
    client_ = accepted;
    // Record stamps this number on each message, so tests can tell which connection it came on.
    connections_++;
    accepts_.push_back(Clock::now());
    changed_.notify_all();
}

// Names the received messages whose length field has its low byte first; for all others it is
// big-endian.
bool ControllerStandIn::LittleEndianLength(int interfacex, int command)
{
    return (interfacex == kLoma && (command == 53 || command == 55)) || (interfacex == kDirect && command == 54);
}

// Reads client_ without the lock, which works because only the worker thread changes it while
// running. A message cut off by the end of the connection is not recorded.
bool ControllerStandIn::ReadMessage()
{
    char header[kHeaderSize];
    if (!ReadAll(client_, header, sizeof header))
        return false;
    Bytes bytes(header, sizeof header);
    // The wrong byte order would lose the message boundaries: 00 08 is 8 big-endian but 2048
    // little-endian.
    uint16_t length =
        LittleEndianLength(uint8_t(header[0]), uint8_t(header[1])) ? GetLE16(bytes, 4) : GetBE16(bytes, 4);
    Bytes data(length, '\0');
    if (length > 0 && !ReadAll(client_, data.data(), length))
        return false;
    Record(bytes + data);
    return true;
}

// The lock is held until the answer is sent, so once WaitFor sees a message, its reply has gone
// out and its take is in the table, unless silent.
void ControllerStandIn::Record(Bytes bytes)
{
    std::lock_guard<std::mutex> lock(mutex_);
    messages_.push_back({std::move(bytes), Clock::now(), connections_});
    if (!silent_)
        Answer(messages_.back());
    changed_.notify_all();
}

// The size checks keep the Get calls within the data. A message that matches no case is recorded
// but gets no answer.
void ControllerStandIn::Answer(const Message& message)
{
    const Bytes data = message.Data();
    if (message.Interface() == kControl && message.Command() == 254)
        SendLocked(Frame(kControl, 253, ""));
    else if (message.Interface() == kLoma && message.Command() == 22 && data.size() >= 4)
        AnswerStatus(GetBE16(data, 0));
    else if (message.Interface() == kLoma && message.Command() == 48 && data.size() >= 4)
        AnswerLock(GetBE16(data, 0));
    else if (message.Interface() == kLoma && message.Command() == 0 && data.size() >= 8)
        ApplyTake(data);
}

void ControllerStandIn::AnswerStatus(uint16_t destination)
{
    Bytes data = BE16(destination) + BE16(1);
    // Looks the entry up with find, so that asking for an unknown destination does not create one.
    auto entry = crosspoints_.find(destination);
    for (int level = 0; level < kLevels; level++)
        data += BE16(entry == crosspoints_.end() ? kNoSource : entry->second[size_t(level)]);
    SendLocked(Frame(kLoma, 23, data));
}

void ControllerStandIn::AnswerLock(uint16_t destination)
{
    Lock lock = locks_.count(destination) ? locks_[destination] : Lock{};
    // The count after the destination is little-endian, while the fields around it are big-endian.
    // An unknown destination is reported with no levels locked.
    Bytes data = BE16(destination) + LE16(1) + BE32(lock.lockTypes) + BE32(lock.levels) + Bytes(64, '\0');
    SendLocked(Frame(kLoma, 49, data));
}

// The router makes the crosspoint and reports it.
void ControllerStandIn::ApplyTake(const Bytes& data)
{
    // A take holds the source at 0, the destination at 2 and the level mask at 4. The report
    // repeats these eight bytes and drops any that follow.
    SetCrosspoint(GetBE16(data, 2), GetBE32(data, 4), GetBE16(data, 0));
    SendLocked(Frame(kLoma, 95, data.substr(0, 8)));
}

// A mask of 0x5 sets levels 0 and 2 and leaves the others as they were; bits above 15 have no
// effect.
void ControllerStandIn::SetCrosspoint(uint16_t destination, uint32_t levels, uint16_t source)
{
    std::array<uint16_t, 16>& sources = TableEntry(destination);
    for (int level = 0; level < kLevels; level++)
        if (levels & (1u << level))
            sources[size_t(level)] = source;
}

std::array<uint16_t, 16>& ControllerStandIn::TableEntry(uint16_t destination)
{
    auto [entry, inserted] = crosspoints_.try_emplace(destination);
    // A new array is all zeros, which would read as source 0 on every level, so it is filled with
    // kNoSource.
    if (inserted)
        entry->second.fill(kNoSource);
    return entry->second;
}

// ---- messages ----

ControllerStandIn::Bytes ControllerStandIn::Frame(int interfacex, int command, const Bytes& data,
                                                  bool lengthLittleEndian)
{
    // The sum covers the data only, modulo 256: the bytes FF 02 give 257, stored as 1.
    uint8_t checksum = 0;
    for (char byte : data)
        checksum = uint8_t(checksum + uint8_t(byte));
    Bytes length = lengthLittleEndian ? LE16(uint16_t(data.size())) : BE16(uint16_t(data.size()));
    return Bytes{char(interfacex), char(command), char(checksum), 0} + length + data;
}

ControllerStandIn::Bytes ControllerStandIn::BE16(uint16_t value)
{
    return Bytes{char(value >> 8), char(value)};
}

ControllerStandIn::Bytes ControllerStandIn::BE32(uint32_t value)
{
    return BE16(uint16_t(value >> 16)) + BE16(uint16_t(value));
}

ControllerStandIn::Bytes ControllerStandIn::LE16(uint16_t value)
{
    return Bytes{char(value), char(value >> 8)};
}

ControllerStandIn::Bytes ControllerStandIn::LE32(uint32_t value)
{
    return LE16(uint16_t(value)) + LE16(uint16_t(value >> 16));
}

uint16_t ControllerStandIn::GetBE16(const Bytes& bytes, size_t at)
{
    // The casts to uint8_t matter where char is signed: a low byte of 0x80 or more would otherwise
    // extend its sign over the high byte.
    return uint16_t((uint8_t(bytes[at]) << 8) | uint8_t(bytes[at + 1]));
}

uint32_t ControllerStandIn::GetBE32(const Bytes& bytes, size_t at)
{
    return (uint32_t(GetBE16(bytes, at)) << 16) | GetBE16(bytes, at + 2);
}

uint16_t ControllerStandIn::GetLE16(const Bytes& bytes, size_t at)
{
    return uint16_t(uint8_t(bytes[at]) | (uint8_t(bytes[at + 1]) << 8));
}

ControllerStandIn::Bytes ControllerStandIn::ReprogramHeader(uint32_t subCommand, uint32_t node, uint32_t extra1,
                                                            uint16_t format)
{
    // The fields add up to 20 bytes and the padding to 12, which makes the 32 announced in the
    // second field.
    return BE16(format) + BE16(32) + BE32(node) + BE32(subCommand) + BE32(0) + BE32(extra1) + Bytes(12, '\0');
}

ControllerStandIn::Bytes ControllerStandIn::FileStart(uint8_t type, uint8_t compression, uint32_t checksum,
                                                      uint32_t length)
{
    // This checksum is sent as given and is separate from the one that Frame computes over the
    // packet.
    Bytes data = ReprogramHeader(53) + Bytes{char(type), char(compression), 0, 0} + BE32(checksum) + BE32(length);
    return Frame(kDirect, 100, data);
}

ControllerStandIn::Bytes ControllerStandIn::FileData(uint16_t sequence, uint32_t offset, const Bytes& piece)
{
    // 40 bytes precede the piece, and the frame's length field has 16 bits, so a piece can hold at
    // most 65495 bytes.
    Bytes data = ReprogramHeader(55) + BE16(sequence) + BE16(uint16_t(piece.size())) + BE32(offset) + piece;
    return Frame(kDirect, 100, data);
}

ControllerStandIn::Bytes ControllerStandIn::FileEnd()
{
    return Frame(kDirect, 100, ReprogramHeader(57));
}

// A file of 2500 bytes with packetSize 1000 goes out as pieces of 1000, 1000 and 500 at offsets 0,
// 1000 and 2000, numbered 0 to 2. An empty file sends only start and end. packetSize must not be
// 0, or the offset would never advance. Each Send locks separately, so the worker's answers may go
// out between packets.
void ControllerStandIn::PushFile(const Bytes& file, uint8_t type, uint8_t compression, uint32_t checksum,
                                 size_t packetSize)
{
    Send(FileStart(type, compression, checksum, uint32_t(file.size())));
    uint16_t sequence = 0;
    for (size_t offset = 0; offset < file.size(); offset += packetSize)
        Send(FileData(sequence++, uint32_t(offset), file.substr(offset, packetSize)));
    Send(FileEnd());
}
