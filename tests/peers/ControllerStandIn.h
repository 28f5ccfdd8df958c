#pragma once

#include <array>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

// A stand-in for the router system controller on the panel's link: it
// listens on a free loopback port, accepts the panel, records every message
// byte for byte, answers pings, status and lock requests from a scripted
// crosspoint and lock table, applies takes to that table, and sends
// whatever a test asks for, such as a configuration file in packets.
class ControllerStandIn
{
public:
    using Bytes = std::string;
    using Clock = std::chrono::steady_clock;

    struct Message
    {
        Bytes bytes; // header and data as received
        Clock::time_point at;
        int connection = 0; // 1 for the first accepted connection

        int Interface() const { return uint8_t(bytes[0]); }
        int Command() const { return uint8_t(bytes[1]); }
        Bytes Data() const { return bytes.substr(6); }
    };

    struct Lock
    {
        uint32_t levels = 0;
        uint32_t lockTypes = 0; // bit set = lock, clear = protect
    };

    static constexpr int kNoSource = 0x0FFF;

    ControllerStandIn();
    ~ControllerStandIn();
    ControllerStandIn(const ControllerStandIn&) = delete;
    ControllerStandIn& operator=(const ControllerStandIn&) = delete;

    uint16_t Port() const { return port_; }

    // The scripted router; a level without an entry has no source.
    void SetSource(uint16_t destination, int level, uint16_t source);
    void SetLock(uint16_t destination, Lock lock);
    // Changes the router as another panel would, and tells the panel.
    void ReportLock(uint16_t destination, Lock lock);
    void ReportCrosspoint(uint16_t destination, uint32_t levels, uint16_t source);
    // While silent nothing is answered (pings included).
    void SetSilent(bool silent);
    // Stops accepting: the listening socket is closed.
    void StopListening();
    // Accepts again, on the same port.
    void ListenAgain();

    void Send(const Bytes& message);
    void CloseConnection();

    std::vector<Message> Messages() const;
    std::vector<Message> MessagesOf(int interfacex, int command) const;
    std::vector<Clock::time_point> AcceptTimes() const;
    // Waits until at least count messages of that kind were received.
    bool WaitFor(int interfacex, int command, size_t count, int timeoutMs) const;
    bool WaitForConnections(size_t count, int timeoutMs) const;

    // Message building as the controller does it.
    static Bytes Frame(int interfacex, int command, const Bytes& data, bool lengthLittleEndian = false);
    static Bytes BE16(uint16_t value);
    static Bytes BE32(uint32_t value);
    static Bytes LE16(uint16_t value);
    static Bytes LE32(uint32_t value);
    static uint16_t GetBE16(const Bytes& bytes, size_t at);
    static uint32_t GetBE32(const Bytes& bytes, size_t at);
    static uint16_t GetLE16(const Bytes& bytes, size_t at);

    // The 32-byte header of the direct interface for a sub-command.
    static Bytes ReprogramHeader(uint32_t subCommand, uint32_t node = 0x11223344, uint32_t extra1 = 0x55667788,
                                 uint16_t format = 4);
    static Bytes FileStart(uint8_t type, uint8_t compression, uint32_t checksum, uint32_t length);
    static Bytes FileData(uint16_t sequence, uint32_t offset, const Bytes& piece);
    static Bytes FileEnd();
    // File start, the file in packets of the given size, file end.
    void PushFile(const Bytes& file, uint8_t type, uint8_t compression, uint32_t checksum, size_t packetSize);

private:
    void Run();
    void Wake();
    void HandleRequests();
    void Accept();
    bool ReadMessage();
    void Record(Bytes bytes);
    void Answer(const Message& message);
    void AnswerStatus(uint16_t destination);
    void AnswerLock(uint16_t destination);
    void ApplyTake(const Bytes& data);
    void SetCrosspoint(uint16_t destination, uint32_t levels, uint16_t source);
    std::array<uint16_t, 16>& TableEntry(uint16_t destination);
    void SendLocked(const Bytes& message);
    static bool LittleEndianLength(int interfacex, int command);

    mutable std::mutex mutex_;
    mutable std::condition_variable changed_;
    int listen_ = -1;
    int client_ = -1;
    int wake_[2] = {-1, -1};
    uint16_t port_ = 0;
    bool stop_ = false;
    bool silent_ = false;
    bool stopListening_ = false;
    bool closeConnection_ = false;
    int connections_ = 0;
    std::map<uint16_t, std::array<uint16_t, 16>> crosspoints_;
    std::map<uint16_t, Lock> locks_;
    std::vector<Message> messages_;
    std::vector<Clock::time_point> accepts_;
    std::thread thread_;
};
