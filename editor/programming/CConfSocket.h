#pragma once

#include "DevMgrCallbackSlot.h"

#include <chrono>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

// The TCP connection to the system controller for one transfer request: it
// sends the packet that names the command files and turns the controller's
// status records into reports. Used only on the device manager's thread.
class CConfSocket
{
public:
    using Clock = std::chrono::steady_clock;

    static constexpr int kConnected = 1;
    static constexpr int kCannotCreate = -1;
    static constexpr int kCannotConnect = -2;
    static constexpr size_t kMaxPacketField = 65535;

    CConfSocket();
    ~CConfSocket();
    CConfSocket(const CConfSocket&) = delete;
    CConfSocket& operator=(const CConfSocket&) = delete;

    void SetCallback(DevMgrCallbackSlot* callback) { callback_ = callback; }
    void SetAddress(const std::string& address) { address_ = address; }
    void SetPort(int port) { port_ = port; }
    // The longest a connect may take before it fails like a refused one.
    void SetConnectTimeout(std::chrono::milliseconds timeout) { connectTimeout_ = timeout; }

    // A job id already in the table keeps its first entry.
    void AddTransfer(int jobId, const std::string& fileTitle, const std::string& deviceName, const std::string& model,
                     const std::string& localFolder);
    // kConnected, kCannotCreate or kCannotConnect (after its message box).
    int Connect();
    // True when every byte went out.
    bool SendCommand(const std::string& packet);
    // Reports every complete status record that has arrived.
    void PollStatus();
    bool IsAllDone() const { return allDone_; }
    bool IsClosedByPeer() const { return closedByPeer_; }
    void Disconnect();

    void SetSubmitTime(Clock::time_point at) { submitTime_ = at; }
    Clock::time_point GetSubmitTime() const { return submitTime_; }

    // The transfer packet naming these files (each already prefixed with the
    // remote folder); false when a 16-bit field cannot hold its size.
    static bool BuildTransferPacket(const std::string& mountPath, const std::vector<std::string>& fileNames,
                                    std::string& packet);

private:
    struct Transfer
    {
        bool done = false;
        std::string fileTitle;
        std::string deviceName;
        std::string model;
        std::string localFolder;
    };

    bool ConnectWithin(int& error);
    void ReadAvailable();
    void ReportRecord(const uint8_t* bytes);
    void MarkDone(int jobId);
    void ShowConnectFailure(int error) const;

    DevMgrCallbackSlot* callback_ = nullptr;
    bool allDone_ = false;
    bool closedByPeer_ = false;
    int port_ = -1;
    std::string address_;
    std::map<int, Transfer> transfers_;
    Clock::time_point submitTime_{};
    std::chrono::milliseconds connectTimeout_{20000};
    int fd_ = -1;
    std::string received_;
};
