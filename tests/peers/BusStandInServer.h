#pragma once

#include <cstdint>
#include <string>

// A loopback stand-in for zebqj's front-panel bus server: it listens on a
// free port of 127.0.0.1, takes one client at a time, records what the
// client sends and sends it frames. Every wait is bounded.
class BusStandInServer
{
public:
    BusStandInServer();
    ~BusStandInServer();
    BusStandInServer(const BusStandInServer&) = delete;
    BusStandInServer& operator=(const BusStandInServer&) = delete;

    uint16_t Port() const { return port_; }
    bool AcceptClient(int timeoutMs = 5000);
    // Exactly n bytes from the client, or fewer when the time runs out.
    std::string Receive(size_t n, int timeoutMs = 5000);
    // Whatever arrives within the time.
    std::string ReceiveFor(int waitMs);
    // True when the client closed its end within the time.
    bool ClientClosed(int timeoutMs = 5000);
    void Send(const std::string& bytes);
    void CloseClient();

    // A frame: the 54-byte header with the body length and the magic.
    static std::string Frame(const std::string& body);
    static std::string KeyTextRecord(int key, int layer, int blink, int font, int y, const std::string& text);
    static std::string KeyColourRecord(int key, int layer, int red, int green, int blue);
    // A port of 127.0.0.1 on which nothing listens.
    static uint16_t UnusedPort();

private:
    int listener_ = -1;
    int client_ = -1;
    uint16_t port_ = 0;
};
