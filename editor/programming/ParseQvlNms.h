#pragma once

#include "NmsThreadMessage.h"

#include <cstdint>
#include <span>
#include <string>

// The name-service link's dispatcher: it keeps the link's connect and
// receive times and turns the frames that the socket received into messages
// for the name-service thread. The thread reads and writes its fields
// directly; all of it runs on that thread.
class ParseQvlNms
{
public:
    // The thread that receives the messages and gives the time.
    class Owner
    {
    public:
        virtual ~Owner() = default;
        virtual bool PostThreadMessage(NmsThreadMessage message) = 0;
        virtual int64_t Now() const = 0;
    };

    static constexpr std::size_t kAddressLength = 20;

    virtual ~ParseQvlNms() = default;

    void OnMessage(uint8_t type, std::span<const uint8_t> body);
    // 0 means connected; returns the code.
    int OnConnectResult(int error);
    void OnLinkFailure(const std::string& reason, int code);
    void OnClosed() { OnLinkFailure(std::string(), -1); }

    int connected = 0;
    int64_t connectStartTime = 0; // 0: no attempt pending
    int64_t retryTime = 0;        // 0: not waiting, -1: connect at the next tick
    Owner* owner = nullptr;
    int port = -1;
    std::string address;
    int64_t lastReceiveTime = 0;

private:
    void Post(unsigned message, std::intptr_t lParam = 0);
    int64_t Now() const { return owner != nullptr ? owner->Now() : 0; }
};
