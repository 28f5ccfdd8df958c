/*
 * Runs a thread that sleeps in poll until a posted message or a socket event wakes it. Callers
 * queue messages and write a byte to a pipe; connecting, timing and list building happen on the
 * thread, in Dispatch and its handlers. A tick checks connection, silence and list request in
 * turn. Records gather in receiving_, which only the thread touches, and replace published_ under
 * listLock_ when the second series ends, so look-ups do not see a half-built list. Quit drops the
 * socket, ends the loop and marks the thread ended.
 */
#include "MgrNms.h"

#include "CVarcAppData.h"
#include "DeviceWireRecord.h"
#include "MainWindowTarget.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>

namespace
{

constexpr unsigned kDeviceListChanged = WM_USER + 400;
constexpr auto kNoticeGap = std::chrono::milliseconds(300);
constexpr int kRouterFamily = 1;

// LinkState reports these values. kLinkUp is set by a tick, so IsConnected can turn true a little
// earlier.
enum LinkStateCode
{
    kDifferentRequest = 0,
    kLinkUp = 1,
    kConnecting = 2,
    kConnectDelayed = 3,
    kConnectFailed = 6,
    kSilent = 7,
    kListIncomplete = 8
};

bool IsKorOrDymPanel(const CDeviceRecord& device)
{
    return device.family == kRouterFamily && (device.type == 4 || device.type == 5);
}

} // namespace

MgrNms::MgrNms()
{
    lastSendTime_ = Now();
    int pipeEnds[2] = {-1, -1};
    if (pipe2(pipeEnds, O_NONBLOCK | O_CLOEXEC) == 0)
    {
        wakeRead_ = pipeEnds[0];
        wakeWrite_ = pipeEnds[1];
    }
    // This port is stored with each device added to the list; the port to connect to comes with
    // the connect request.
    if (const char* port = std::getenv("VARC_NAME_SERVICE_PORT"))
        nameServicePort_ = std::atoi(port);
}

MgrNms::~MgrNms()
{
    // The thread must be joined before the pipe is closed, since it polls the reading end.
    if (thread_.joinable())
    {
        PostQuit();
        thread_.join();
    }
    close(wakeRead_);
    close(wakeWrite_);
}

bool MgrNms::Start()
{
    if (thread_.joinable())
        return false;
    port_ = -1;
    address_.clear();
    SetTimeouts(30, 5);
    lastSendTime_ = Now();
    thread_ = std::thread(&MgrNms::ThreadMain, this);
    return true;
}

void MgrNms::SetTimeouts(double connectTimeout, double reconnectInterval)
{
    connectTimeout_ = connectTimeout;
    reconnectInterval_ = reconnectInterval;
}

bool MgrNms::PostThreadMessage(NmsThreadMessage message)
{
    {
        std::lock_guard<std::mutex> lock(queueLock_);
        if (!accepting_)
            return false;
        queue_.push_back(std::move(message));
    }
    const char wake = 1;
    // The pipe is non-blocking: if it is full the write fails, but the bytes already in it wake
    // the thread just as well.
    [[maybe_unused]] const ssize_t written = write(wakeWrite_, &wake, 1);
    return true;
}

bool MgrNms::PostConnectRequest(int port, const std::string& address)
{
    NmsThreadMessage request;
    request.message = NmsThreadMessage::kConnectRequest;
    request.port = port;
    request.address = address.substr(0, ParseQvlNms::kAddressLength);
    return PostThreadMessage(std::move(request));
}

bool MgrNms::PostTick()
{
    NmsThreadMessage tick;
    tick.message = NmsThreadMessage::kTick;
    return PostThreadMessage(std::move(tick));
}

void MgrNms::PostQuit()
{
    NmsThreadMessage quit;
    quit.message = NmsThreadMessage::kQuit;
    // With no thread started, or one that takes no more messages, the end is reported here instead
    // of being left to ExitInstance.
    if (!thread_.joinable() || !PostThreadMessage(std::move(quit)))
        TheAppData().nmsThreadEnded = 1;
}

bool MgrNms::WaitForEnd(std::chrono::milliseconds limit)
{
    if (!thread_.joinable())
        return true;
    std::unique_lock<std::mutex> lock(queueLock_);
    // accepting_ turns false in ExitInstance under the same lock, so an end that came before the
    // wait is noticed at once.
    return ended_.wait_for(lock, limit, [this] { return !accepting_; });
}

bool MgrNms::GetDeviceByName(const std::string& name, CDeviceRecord& entry) const
{
    std::lock_guard<std::mutex> lock(listLock_);
    return published_.GetDeviceByName(name, entry);
}

bool MgrNms::FindDeviceRecord(const std::string& name, const std::string& model, int type, CDeviceRecord& entry) const
{
    std::lock_guard<std::mutex> lock(listLock_);
    return published_.FindDevice(name, model, type, entry);
}

bool MgrNms::FindDeviceUnique(const std::string& name, const std::string& model, int type, CDeviceRecord& entry) const
{
    std::lock_guard<std::mutex> lock(listLock_);
    return published_.FindDeviceUnique(name, model, type, entry);
}

void MgrNms::CopyNameList(CActiveDeviceList& list) const
{
    std::lock_guard<std::mutex> lock(listLock_);
    list.Assign(published_);
}

void MgrNms::ThreadMain()
{
    InitInstance();
    while (!quit_)
    {
        std::deque<NmsThreadMessage> messages;
        if (WaitForWork())
        {
            std::lock_guard<std::mutex> lock(queueLock_);
            // The queue is emptied in one swap so that handlers run without queueLock_; one that
            // posts a message would otherwise block on it.
            messages.swap(queue_);
        }
        for (const NmsThreadMessage& message : messages)
        {
            // OnQuit has already freed the socket that OnTick uses, so messages behind a quit are
            // dropped.
            if (!quit_)
                Dispatch(message);
        }
    }
    ExitInstance();
}

// Waits for a posted message or for the socket; the socket's events are
// handled here, as its notifications. True when messages may be waiting.
bool MgrNms::WaitForWork()
{
    pollfd fds[2] = {{wakeRead_, POLLIN, 0}, {socket_->Handle(), socket_->PollEvents(), 0}};
    const nfds_t count = fds[1].events != 0 ? 2 : 1;
    if (poll(fds, count, -1) <= 0)
        return false;
    if (count == 2 && fds[1].revents != 0)
        socket_->OnPollEvents(fds[1].revents);
    NoteLinkState();
    if ((fds[0].revents & POLLIN) == 0)
        return false;
    char drained[64];
    // The pipe is drained before ThreadMain takes the queue. A message posted in between is taken
    // with the rest and leaves its byte for one empty round; in the reverse order it could wait in
    // the queue with no byte to wake the thread.
    while (read(wakeRead_, drained, sizeof(drained)) > 0)
    {
    }
    return true;
}

void MgrNms::InitInstance()
{
    socket_ = std::make_unique<SocketQvlNms>();
    socket_->SetDispatcher(&dispatcher_);
    dispatcher_.owner = this;
    receiving_.Reset();
}

void MgrNms::ExitInstance()
{
    {
        std::lock_guard<std::mutex> lock(queueLock_);
        accepting_ = false;
        queue_.clear();
    }
    ended_.notify_all();
    TheAppData().nmsThreadEnded.exchange(1);
}

void MgrNms::Dispatch(const NmsThreadMessage& message)
{
    switch (message.message)
    {
    case NmsThreadMessage::kConnectRequest:
        OnConnectRequest(message.port, message.address);
        break;
    case NmsThreadMessage::kQuit:
        OnQuit();
        break;
    case NmsThreadMessage::kTick:
        OnTick();
        break;
    case NmsThreadMessage::kPeerKeepAlive:
        OnPeerKeepAlive();
        break;
    case NmsThreadMessage::kTierOneRecord:
        OnRecord(message.record, 1);
        break;
    case NmsThreadMessage::kTierTwoRecord:
        OnRecord(message.record, 2);
        break;
    case NmsThreadMessage::kLinkDown:
        OnLinkDown(static_cast<int>(message.lParam));
        break;
    case NmsThreadMessage::kListChanged:
        OnListChanged();
        break;
    default:
        break;
    }
    NoteLinkState();
}

void MgrNms::NoteLinkState()
{
    connected_ = LinkUp();
    const bool needsTicks = LinkUp() || (port_ != -1 && !address_.empty());
    // The exchange returns the former value, so the window is asked for ticks on the change from
    // false to true and not after each message.
    if (!needsTicks_.exchange(needsTicks) && needsTicks)
        PostToMainWindow(kRefreshTickWanted, 0, 0);
}

void MgrNms::Send(uint8_t type)
{
    socket_->SendFrame(type);
}

void MgrNms::OnTick()
{
    if (LinkUp())
        SetLinkState(kLinkUp);
    CheckConnection();
    socket_->ReceiveStep();
    if (!LinkUp())
        return;
    dispatcher_.connectStartTime = 0;
    dispatcher_.retryTime = 0;
    CheckIdle();
    CheckNameList();
}

void MgrNms::CheckConnection()
{
    if (!socket_)
    {
        SetLinkState(kConnectFailed);
        return;
    }
    if (LinkUp() || port_ == -1 || address_.empty())
        return;
    const int64_t now = Now();
    // With 30 and 5 seconds, an attempt begun at 100 may run through 130. A tick at 131 closes it
    // and notes 131; at 136 the gap is 5 and not yet enough, so the tick at 137 tries again.
    if (dispatcher_.connectStartTime != 0)
    {
        if (static_cast<double>(now - dispatcher_.connectStartTime) <= connectTimeout_)
            return;
        dispatcher_.connectStartTime = 0;
        dispatcher_.retryTime = now;
        // A timed-out attempt gives its handle up: the next one starts afresh.
        socket_->Close();
        ReportFailure("Connection delayed.", kConnectDelayed);
        return;
    }
    // A zero retry time starts the waiting interval at this tick; -1, set by the first connect
    // request, skips it.
    if (dispatcher_.retryTime == 0)
        dispatcher_.retryTime = now;
    else if (dispatcher_.retryTime == -1 || static_cast<double>(now - dispatcher_.retryTime) > reconnectInterval_)
        StartConnect();
}

void MgrNms::StartConnect()
{
    socket_->Close();
    socket_->Create();
    dispatcher_.retryTime = 0;
    socket_->ResetBuffers();
    // A result of 0 means the attempt has begun; CheckConnection then watches its time. Any fetch
    // of the former link is forgotten and a new one is due once the link is up.
    if (socket_->Connect(dispatcher_.address, dispatcher_.port) == 0)
    {
        dispatcher_.connectStartTime = Now();
        listInProgress_ = false;
        listRequestNeeded_ = true;
        SetLinkState(kConnecting);
        return;
    }
    socket_->Close();
    dispatcher_.retryTime = Now();
    SetLinkState(kConnectFailed);
}

void MgrNms::ReportFailure(const std::string& reason, int code)
{
    if (LinkUp())
        socket_->Fail(reason, code);
    SetLinkState(code);
}

void MgrNms::CheckIdle()
{
    const int64_t now = Now();
    // Both limits must be exceeded: with the last keep-alive at 100, a tick at 110 sends nothing
    // and one at 111 does. Silence is tested first, so a link given up gets no keep-alive.
    if (now - dispatcher_.lastReceiveTime > kSilenceLimit)
        ReportFailure("No messages received.", kSilent);
    else if (now - lastSendTime_ > kKeepAliveInterval)
    {
        Send(kKeepAlive);
        lastSendTime_ = now;
    }
}

void MgrNms::CheckNameList()
{
    if (listInProgress_)
    {
        if (Now() - listRequestTime_ > kListLimit)
        {
            listInProgress_ = false;
            ReportFailure("Incomplete name list recieved.", kListIncomplete);
        }
        return;
    }
    // A change notice during a fetch leaves listRequestNeeded_ set, so another fetch follows once
    // this one ends.
    if (listRequestNeeded_)
    {
        RequestNameList();
        listRequestNeeded_ = false;
    }
}

void MgrNms::RequestNameList()
{
    if (!LinkUp() || listInProgress_)
        return;
    Send(kRequestList);
    receiving_.Reset();
    listInProgress_ = true;
    listRequestTime_ = Now();
}

void MgrNms::OnConnectRequest(int port, const std::string& address)
{
    const std::string wanted = address.substr(0, ParseQvlNms::kAddressLength);
    if (port == port_ && wanted == address_)
        return;
    if (port_ != -1 || !address_.empty())
        ReportFailure("Different connection request.", kDifferentRequest);
    else if (dispatcher_.connectStartTime == 0)
        dispatcher_.retryTime = -1;
    port_ = port;
    address_ = wanted;
    dispatcher_.port = port;
    dispatcher_.address = wanted;
    // Devices of the former controller must not stay visible, so an empty list is published at
    // once.
    receiving_.Reset();
    PublishIfChanged(receiving_);
}

void MgrNms::OnPeerKeepAlive()
{
    if (!LinkUp())
        return;
    Send(kKeepAliveAnswer);
    lastSendTime_ = Now();
}

void MgrNms::OnLinkDown(int code)
{
    // The notice was queued and may be stale: a link that is up again keeps its state and list.
    if (LinkUp())
        return;
    if (dispatcher_.connectStartTime == 0)
        dispatcher_.retryTime = Now();
    if (code != -1)
        SetLinkState(code);
    receiving_.Reset();
    PublishIfChanged(receiving_);
}

bool MgrNms::IsRecordListed(const CDeviceRecord& device, int series) const
{
    if (IsKorOrDymPanel(device))
    {
        return series == 1 ? receiving_.FindPanelByAddress(device.name, device.ipAddress, device.configPort, -1) >= 0
                           : receiving_.FindPanelByAddressAndModel(device.name, device.model, device.ipAddress,
                                                                   device.configPort, -1) >= 0;
    }
    // A nonzero flag counts as listed, which keeps such a device from being added; types 4 and 5
    // are decided above and are not held back by it.
    if (device.family == kRouterFamily)
        return device.flag != 0 || receiving_.FindByAddress(device.name, device.ipAddress, device.configPort) >= 0;
    return receiving_.FindByName(device.name) >= 0;
}

void MgrNms::OnRecord(const std::vector<uint8_t>& record, int series)
{
    // The acknowledgement goes out before the record is judged, so one that is turned away is
    // acknowledged as well.
    if (LinkUp())
        Send(kAcknowledge);
    const std::span<const uint8_t> bytes(record);
    CDeviceRecord device;
    if (DeviceWireRecord::Status(bytes) == 0 && DeviceWireRecord::Read(bytes, device) &&
        !IsRecordListed(device, series) && device.configPort != -1 && device.kind == series &&
        device.family == kRouterFamily)
    {
        receiving_.AddDevice(device.name, device.ipAddress, device.nodeId, device.configPort, nameServicePort_,
                             device.type, series, kRouterFamily, device.flag, device.model, 0);
    }
    // The last flag counts even on a record that was not added. Ending the first series sends its
    // frame and keeps the fetch open; ending the second publishes the list.
    if (DeviceWireRecord::LastFlag(bytes) != 1)
        return;
    if (series == 1)
    {
        if (LinkUp())
            Send(kFirstSeriesDone);
        return;
    }
    listInProgress_ = false;
    PublishIfChanged(receiving_);
}

void MgrNms::PublishIfChanged(const CActiveDeviceList& list)
{
    {
        std::lock_guard<std::mutex> lock(listLock_);
        if (!published_.IsDifferent(list))
            return;
        published_.Assign(list);
    }
    // listLock_ is released by now, so a window handler that calls a look-up can take it.
    if (MainWindowTarget() == nullptr)
        return;
    SendToMainWindow(kDeviceListChanged, 2, 0);
    std::this_thread::sleep_for(kNoticeGap);
    PostToMainWindow(kDeviceListChanged, 1, 0);
}

void MgrNms::OnQuit()
{
    if (socket_)
    {
        if (socket_->Handle() >= 0)
            shutdown(socket_->Handle(), SHUT_WR);
        socket_.reset();
    }
    quit_ = true;
}
