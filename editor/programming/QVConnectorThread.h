#pragma once

#include "CActiveDeviceList.h"
#include "QVThread.h"
#include "SecondsClock.h"

#include <cstdint>
#include <mutex>
#include <span>
#include <string>

// The discovery thread: over and over it sends the discovery request on
// UDP, collects the devices that answer into a working list, adds the
// pre-defined controllers and, when the result differs from the list it
// published, publishes it and tells the main window (WM_USER+400, key 1).
// Everything else reads the published list through the locked look-ups.
//
// Nothing may reach a LAN by surprise: the destination, the discovery port
// and the name-service port given to discovered devices are members that
// the environment (VARC_DISCOVERY_ADDRESS, VARC_DISCOVERY_PORT,
// VARC_NAME_SERVICE_PORT) and tests set before the thread starts.
class QVConnectorThread : public QVThread
{
public:
    static constexpr uint16_t kDiscoveryPort = 5580;
    static constexpr int32_t kNameServicePort = 5590;
    static constexpr uint16_t kRequestCode = 1;
    static constexpr int kCyclesPerPass = 3;
    static constexpr int64_t kReplyWaitSeconds = 3;
    static constexpr int kReceiveBufferSize = 10000;
    static constexpr const char* kAllOnes = "255.255.255.255";

    enum PollState
    {
        kIdle = 0,
        kSendRequest = 1,
        kReceiving = 2,
        kTimedOut = 3,
        kFailed = 4
    };

    QVConnectorThread();
    ~QVConnectorThread() override;

    void SetDiscoveryPort(uint16_t port) { discoveryPort_ = port; }
    void SetNameServicePort(int32_t port) { nameServicePort_ = port; }
    // A non-empty address replaces every discovery destination.
    void SetDestinationOverride(const std::string& address) { destinationOverride_ = address; }
    void SetClock(SecondsClock clock) { clock_ = std::move(clock); }
    void SetPauses(int pollPauseMs, int passPauseMs);

    // The address the request goes to: the override, else the document's
    // sub-net broadcast address, else all ones.
    std::string Destination() const;
    static std::string BroadcastDestination(const std::string& documentBroadcast);

    // Locked operations on the published list.
    void CopyActiveList(CActiveDeviceList& list) const;
    void GetActiveList(CActiveDeviceList& list) const { CopyActiveList(list); }
    bool IsListDifferent(const CActiveDeviceList& list) const;
    void SetActiveList(const CActiveDeviceList& list);
    bool GetDeviceByName(const std::string& name, CDeviceRecord& entry) const;
    bool FindDevice(const std::string& name, const std::string& model, int type, CDeviceRecord& entry) const;
    bool FindDeviceUnique(const std::string& name, const std::string& model, int type, CDeviceRecord& entry) const;
    bool FindPreDefined(const std::string& name, const std::string& model, int type, CDeviceRecord& entry) const;
    // Replaces the pre-defined entries by the settings' table; no notice.
    void RefreshPreDefined();

    // One pass of three cycles into the working list.
    bool DiscoverRound(CActiveDeviceList& working);
    // 2 a datagram was taken, 1 cycle over, 0 nothing yet, -1 cycle failed.
    int PollReply(CActiveDeviceList& working);
    // 0 sent, -1 failed.
    int SendRequest(uint16_t code);
    static int OpenSocket();
    static void CloseSocket(int handle);

protected:
    int Run() override;

private:
    int PollSendRequest();
    int PollReceive(CActiveDeviceList& working);
    int DropSocket();
    int EndCycle(int state, int result);
    void TakeReply(std::span<const uint8_t> reply, CActiveDeviceList& working) const;
    bool WaitForReplyUnlessStopped();
    static bool EnableBroadcast(int handle);
    int64_t Now() const { return clock_(); }

    mutable std::recursive_mutex lock_;
    CActiveDeviceList published_;
    int pollState_ = kIdle;
    int socket_ = -1;
    int64_t requestTime_ = 0;

    uint16_t discoveryPort_ = kDiscoveryPort;
    int32_t nameServicePort_ = kNameServicePort;
    std::string destinationOverride_;
    SecondsClock clock_ = MonotonicSeconds;
    // The longest wait for a reply before the clock is read again: a
    // cycle's whole listening time, so that a quiet network wakes the
    // thread once a cycle.
    int pollPauseMs_ = static_cast<int>(kReplyWaitSeconds + 1) * 1000;
    int passPauseMs_ = 1000;
};
