#pragma once

#include "CActiveDeviceList.h"
#include "NmsThreadMessage.h"
#include "ParseQvlNms.h"
#include "SecondsClock.h"
#include "SocketQvlNms.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

// The name-service thread: it keeps the editor's link to the controller's
// name service, fetches the controller's device list over it in two
// series, publishes that list under its lock and tells the main window
// (WM_USER+400, key 2, then key 1), keeps the link alive and reconnects
// after a failure. It is driven by its own message queue (connect
// requests, the main frame's one-second tick, quit) and a poll loop for its
// socket; its intervals use the clock it is given.
class MgrNms : public ParseQvlNms::Owner
{
public:
    static constexpr int32_t kNameServicePort = 5590;
    static constexpr int64_t kSilenceLimit = 30;
    static constexpr int64_t kKeepAliveInterval = 10;
    static constexpr int64_t kListLimit = 10;

    enum FrameType : uint8_t
    {
        kRequestList = 1,
        kFirstSeriesDone = 3,
        kAcknowledge = 5,
        kKeepAlive = 254,
        kKeepAliveAnswer = 255
    };

    MgrNms();
    ~MgrNms() override;
    MgrNms(const MgrNms&) = delete;
    MgrNms& operator=(const MgrNms&) = delete;

    // Start-up: no controller yet, time-outs 30 and 5 seconds.
    bool Start();
    void SetTimeouts(double connectTimeout, double reconnectInterval);
    void SetClock(SecondsClock clock) { clock_ = std::move(clock); }
    void SetNameServicePort(int32_t port) { nameServicePort_ = port; }

    // Thread messages; false when the thread no longer takes any.
    bool PostThreadMessage(NmsThreadMessage message) override;
    bool PostConnectRequest(int port, const std::string& address);
    bool PostTick();
    // The quit request of the exit; the thread ends and reports it.
    void PostQuit();
    // Waits until the thread has ended its work, at most the limit; true
    // when it has, or when it never ran.
    bool WaitForEnd(std::chrono::milliseconds limit);
    int64_t Now() const override { return clock_(); }

    int LinkState() const { return linkState_.load(); }
    bool IsConnected() const { return connected_.load(); }
    // A tick has work only while a name server is set or the link is up:
    // without either it would find nothing to connect, keep alive or read,
    // so the window leaves the thread asleep. The thread wakes the window's
    // tick when it begins to need it.
    bool NeedsTicks() const { return needsTicks_.load(); }

    // Locked look-ups in the published list.
    bool GetDeviceByName(const std::string& name, CDeviceRecord& entry) const;
    bool FindDeviceRecord(const std::string& name, const std::string& model, int type, CDeviceRecord& entry) const;
    bool FindDeviceUnique(const std::string& name, const std::string& model, int type, CDeviceRecord& entry) const;
    void CopyNameList(CActiveDeviceList& list) const;

private:
    void ThreadMain();
    void InitInstance();
    void ExitInstance();
    bool WaitForWork();
    void Dispatch(const NmsThreadMessage& message);

    void OnTick();
    void OnConnectRequest(int port, const std::string& address);
    void OnPeerKeepAlive();
    void OnListChanged() { listRequestNeeded_ = true; }
    void OnLinkDown(int code);
    void OnRecord(const std::vector<uint8_t>& record, int series);
    void OnQuit();

    void CheckConnection();
    void StartConnect();
    void CheckIdle();
    void CheckNameList();
    void RequestNameList();
    void ReportFailure(const std::string& reason, int code);
    bool IsRecordListed(const CDeviceRecord& device, int series) const;
    void PublishIfChanged(const CActiveDeviceList& list);
    void Send(uint8_t type);
    bool LinkUp() const { return dispatcher_.connected != 0; }
    void NoteLinkState();
    void SetLinkState(int state) { linkState_ = state; }

    std::string address_;
    int port_ = -1;
    std::atomic<int> linkState_{0};
    std::atomic<bool> connected_{false};
    std::atomic<bool> needsTicks_{false};
    std::unique_ptr<SocketQvlNms> socket_;
    ParseQvlNms dispatcher_;
    int64_t lastSendTime_ = 0;
    double connectTimeout_ = 30;
    double reconnectInterval_ = 5;
    bool listRequestNeeded_ = false;
    bool listInProgress_ = false;
    int64_t listRequestTime_ = 0;
    mutable std::mutex listLock_;
    CActiveDeviceList published_;
    CActiveDeviceList receiving_;
    int32_t nameServicePort_ = kNameServicePort;
    SecondsClock clock_ = MonotonicSeconds;

    std::mutex queueLock_;
    std::deque<NmsThreadMessage> queue_;
    bool accepting_ = true;
    std::condition_variable ended_;
    bool quit_ = false;
    int wakeRead_ = -1;
    int wakeWrite_ = -1;
    std::thread thread_;
};
