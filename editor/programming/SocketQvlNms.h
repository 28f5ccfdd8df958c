#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>

class ParseQvlNms;

// The name-service link's socket: frames, queues and sends the editor's
// frames through a 10000-byte ring, reads and checks the controller's
// frames and hands them to its dispatcher. A frame is an 8-byte header
// (type, 8-bit sum of the body, the identification value 72 A4 9F B2,
// big-endian body length) and the body. The owning thread's poll loop asks
// which events to wait for and hands back what happened; everything runs on
// that thread.
class SocketQvlNms
{
public:
    static constexpr std::size_t kRingSize = 10000;
    static constexpr std::size_t kMaxChunk = 1024;
    static constexpr std::size_t kMaxFrameBody = 1016;
    static constexpr std::size_t kHeaderSize = 8;
    static constexpr std::size_t kMaxBody = 1024;
    static constexpr uint32_t kFrameId = 0x72A49FB2;

    enum QueueResult
    {
        kNotQueued = 0,
        kQueued = 1,
        kNoRoom = 2
    };

    SocketQvlNms() = default;
    ~SocketQvlNms();
    SocketQvlNms(const SocketQvlNms&) = delete;
    SocketQvlNms& operator=(const SocketQvlNms&) = delete;

    void SetDispatcher(ParseQvlNms* dispatcher) { dispatcher_ = dispatcher; }

    int SendFrame(uint8_t type, std::span<const uint8_t> body = {});
    int QueueBytes(std::span<const uint8_t> bytes);
    void Flush();
    // One step of the receive state machine: the bytes its read took, 0 when none.
    int ReceiveStep();
    // Closes the link and reports it down with the link state code.
    void Fail(const std::string& reason, int code);
    void ResetBuffers();
    std::size_t QueuedBytes() const;

    // The handle: a non-blocking stream socket, created when there is none.
    bool Create();
    // 0 when connected or connecting, else the system's error number.
    int Connect(const std::string& address, int port);
    void Close();
    int Handle() const { return handle_; }
    // The poll events to wait for, and the notifications for what came.
    short PollEvents() const;
    void OnPollEvents(short revents);

private:
    enum ReceiveState
    {
        kExpectHeader = 1,
        kReadingHeader = 2,
        kReadingBody = 3
    };

    bool IsLinkUp() const;
    int ReadHeader();
    int ReadBody();
    int FailRead(const std::string& reason, int code);
    void DeliverBody(std::size_t length);
    void OnReceive();
    void OnConnect();
    void OnClose();

    ParseQvlNms* dispatcher_ = nullptr;
    std::size_t writePosition_ = 0;
    std::size_t readPosition_ = 0;
    std::array<uint8_t, kRingSize> ring_{};
    int receiveState_ = kExpectHeader;
    std::array<uint8_t, kHeaderSize> header_{};
    std::size_t headerMissing_ = 0;
    std::array<uint8_t, kMaxBody> body_{};
    std::size_t bodyLength_ = 0;
    std::size_t bodyMissing_ = 0;
    int handle_ = -1;
    bool connecting_ = false;
};
