#pragma once

#include <cstdint>
#include <string>
#include <vector>

// A front-panel bus client over loopback, as the panel emulators are: it
// frames bodies with the 54-byte header, reads frames back and splits
// bodies into records.
class BusTestClient
{
public:
    static constexpr int kBusPort = 48963;
    static constexpr size_t kHeaderSize = 54;

    BusTestClient() = default;
    ~BusTestClient();
    BusTestClient(const BusTestClient&) = delete;
    BusTestClient& operator=(const BusTestClient&) = delete;

    // Connects to 127.0.0.1, retrying until the server listens.
    bool Connect(int timeoutMs = 5000, int port = kBusPort);
    void Close();
    int Fd() const { return fd_; }

    void SendRaw(const std::string& bytes) const;
    void SendBody(const std::string& body) const { SendRaw(Frame(body)); }

    // One received body; false on time-out or when the server closed.
    bool ReadBody(std::string& body, int timeoutMs);
    // Records received until one equals `last` (included); empty on time-out.
    std::vector<std::string> ReadRecordsThrough(const std::string& last, int timeoutMs);
    // Every record received within the time.
    std::vector<std::string> ReadRecordsFor(int timeoutMs);
    // True when the server closes the connection within the time.
    bool WaitForClose(int timeoutMs);

    static std::string Frame(const std::string& body, uint32_t magic = 0xCAFEBEEFu);
    static std::vector<std::string> SplitRecords(const std::string& body);
    static std::string Bytes(std::initializer_list<int> values);
    static std::string ModuleReset(int moduleId, int moduleType);
    static std::string KeyRecord(int type, int function, int state);

private:
    // Fills pending_ until it holds `count` bytes; false on time-out or close.
    bool Fill(size_t count, int timeoutMs);

    int fd_ = -1;
    bool closed_ = false;
    std::string pending_;
};
