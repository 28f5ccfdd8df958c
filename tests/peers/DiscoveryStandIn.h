#pragma once

#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

// A stand-in for the devices that answer the discovery broadcast: a UDP
// socket on a free loopback port. Every 146-byte request 00 01 + 144 zero
// bytes is answered with one datagram per scripted reply, sent back to the
// requester's port. Every datagram received is recorded with the port it
// came from.
class DiscoveryStandIn
{
public:
    using Bytes = std::string;

    // One device as a reply describes it.
    struct Device
    {
        int32_t nodeId = 0;
        uint8_t service = 0;
        uint8_t family = 1;
        uint8_t tier = 1;
        uint8_t type = 2;
        std::string model;
        std::string ipAddress = "127.0.0.1";
        int32_t configPort = 6000;
        std::string name;
        uint16_t moduleMask = 0;
    };

    struct Datagram
    {
        Bytes bytes;
        uint16_t sourcePort = 0;
    };

    static constexpr std::size_t kSize = 146;

    DiscoveryStandIn();
    ~DiscoveryStandIn();
    DiscoveryStandIn(const DiscoveryStandIn&) = delete;
    DiscoveryStandIn& operator=(const DiscoveryStandIn&) = delete;

    uint16_t Port() const { return port_; }

    // The datagrams sent for each request, in order (any length).
    void SetReplies(std::vector<Bytes> replies);
    // While silent, requests are recorded but not answered.
    void SetSilent(bool silent);

    std::vector<Datagram> Received() const;
    bool WaitForRequests(std::size_t count, int timeoutMs) const;

    // The 146-byte reply of a device; the texts fill their fields as given
    // (a text as wide as its field has no terminator).
    static Bytes Reply(const Device& device);
    static Bytes Request();

private:
    void Run();
    void Answer(const Datagram& request, const void* address, unsigned addressLength);

    mutable std::mutex mutex_;
    mutable std::condition_variable changed_;
    int socket_ = -1;
    int wake_[2] = {-1, -1};
    uint16_t port_ = 0;
    bool stop_ = false;
    bool silent_ = false;
    std::vector<Bytes> replies_;
    std::vector<Datagram> received_;
    std::thread thread_;
};
