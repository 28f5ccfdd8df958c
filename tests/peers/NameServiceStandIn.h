#pragma once

#include "DiscoveryStandIn.h"

#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

// A stand-in for the controller's name service: a TCP listener on a free
// loopback port that takes one connection at a time, records every byte it
// receives (per connection), and sends whatever a test asks for: frames of
// 8-byte headers (type, body sum, 72 A4 9F B2, big-endian length) with
// 154-byte device records, or raw bytes.
class NameServiceStandIn
{
public:
    using Bytes = std::string;

    static constexpr uint32_t kFrameId = 0x72A49FB2;

    NameServiceStandIn();
    ~NameServiceStandIn();
    NameServiceStandIn(const NameServiceStandIn&) = delete;
    NameServiceStandIn& operator=(const NameServiceStandIn&) = delete;

    uint16_t Port() const { return port_; }

    void Send(const Bytes& bytes);
    void CloseConnection();

    // Bytes received on each accepted connection, the first at index 0.
    std::vector<Bytes> Connections() const;
    Bytes Received() const; // of the current (last) connection
    bool WaitForConnections(std::size_t count, int timeoutMs) const;
    bool WaitForReceived(std::size_t byteCount, int timeoutMs) const;
    // Whether the current connection was closed by the editor.
    bool PeerClosed() const;

    // A frame with the right sum; a given sum replaces it.
    static Bytes Frame(uint8_t type, const Bytes& body = Bytes());
    static Bytes FrameWithSum(uint8_t type, uint8_t sum, const Bytes& body);
    // The 154-byte record: the device's 146 bytes, status at 146 and the
    // last-record flag at 150.
    static Bytes Record(const DiscoveryStandIn::Device& device, int32_t status, int32_t last);
    static Bytes Header(uint8_t type, uint8_t sum, uint32_t id, uint16_t length);
    // A device as the service lists it: tier 2 for type 4, else tier 1.
    static DiscoveryStandIn::Device ListedDevice(const std::string& name, int nodeId, const std::string& model,
                                                 uint8_t type);

private:
    void Run();
    void Accept();
    void ReadClient();
    void Wake();

    mutable std::mutex mutex_;
    mutable std::condition_variable changed_;
    int listen_ = -1;
    int client_ = -1;
    int wake_[2] = {-1, -1};
    uint16_t port_ = 0;
    bool stop_ = false;
    bool peerClosed_ = false;
    std::vector<Bytes> connections_;
    std::thread thread_;
};
