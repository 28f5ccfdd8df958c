#pragma once

#include "ByteBufferPair.h"

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

// Network event bits as the log lines name them.
namespace NetworkEvents
{
constexpr uint32_t kRead = 0x1;
constexpr uint32_t kWrite = 0x2;
constexpr uint32_t kOob = 0x4;
constexpr uint32_t kAccept = 0x8;
constexpr uint32_t kConnect = 0x10;
constexpr uint32_t kClose = 0x20;
constexpr uint32_t kQos = 0x40;
constexpr uint32_t kGroupQos = 0x80;
constexpr uint32_t kRoutingInterfaceChange = 0x100;
constexpr uint32_t kAddressListChange = 0x200;
} // namespace NetworkEvents

// What one ProcessEvents call saw. The received bytes are handed over by
// value, so that a Close on another thread cannot pull them away.
struct SocketEventReport
{
    int socket = 0;
    uint32_t peerAddress = 0;
    uint32_t events = 0;
    std::vector<uint8_t> received;
    int bytesReceived = 0;
    int bytesSent = 0;
};

// The emulators' TCP layer: a table of sockets under one mutex, and one
// blocking ProcessEvents that waits for the next event of any of them.
// Every other operation wakes a thread blocked in that wait, takes the table
// and lets waits start again afterwards. Results are Windows Sockets codes.
class CEventSocket
{
public:
    static constexpr int kStateEmpty = 0;
    static constexpr int kStateConnecting = 4;
    static constexpr int kStateConnected = 5;
    static constexpr int kInfinite = -1;

    CEventSocket();
    ~CEventSocket();
    CEventSocket(const CEventSocket&) = delete;
    CEventSocket& operator=(const CEventSocket&) = delete;

    int Create();
    int ConnectTo(uint32_t addressNetworkOrder, uint16_t port);
    int ProcessEvents(SocketEventReport& report);
    int SendTo(int socket, const uint8_t* data, size_t length);
    int Close();
    int GetAllConnectedSockets(ByteBufferPair& list);

    bool HasSocket() const { return count_.load() > 0; }
    int TableState();

    static std::string FormatEvents(uint32_t events);

private:
    struct SocketEntry
    {
        int handle = -1;
        uint32_t peerAddress = 0;
        std::vector<uint8_t> pendingSend;
        size_t pendingPosition = 0;
        bool closed = false;
        bool connecting = false;
        int deferredConnectError = 0;
    };

    std::unique_lock<std::mutex> Lock();
    void WaitUntilFree();
    void DrainWake();
    int CreateLocked();
    void RemoveSocket(size_t index);
    void RemoveAllSockets();
    void RemoveClosedEntries();
    int FindEntry(int socket) const;
    int WaitForEvents(std::vector<short>& revents);
    size_t PickSignalled(const std::vector<short>& revents) const;
    int HandleSocketEvents(size_t index, short revents, SocketEventReport& report);
    int HandleConnect(size_t index);
    int HandleRead(size_t index, SocketEventReport& report);
    int HandleWrite(size_t index, SocketEventReport& report);
    static int SendAll(int handle, const uint8_t* data, size_t length, size_t& sent);

    std::vector<SocketEntry> entries_;
    std::atomic<size_t> count_{0};
    int tableState_ = kStateEmpty;
    int timeoutMs_ = kInfinite;
    size_t lastSignalled_ = 0;
    std::vector<uint8_t> readBuffer_;
    int wakeFd_ = -1;

    std::mutex tableMutex_;
    std::mutex gateMutex_;
    std::condition_variable gateChanged_;
    int lockRequests_ = 0;
};
