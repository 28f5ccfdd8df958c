/*
 * Runs discovery passes until a stop is requested, and publishes the resulting device list when it
 * has changed. A pass is made of cycles; in each one PollReply first sends the request, then takes
 * replies until the listening time is over or the socket fails. The socket, the poll state and the
 * request time are used without a lock and belong to the discovery thread, while the published
 * list is touched only under lock_. Ports, pauses, clock and destination are also read without a
 * lock, so they must be set before the thread starts.
 */
#include "QVConnectorThread.h"

#include "CVarcDoc.h"
#include "DeviceWireRecord.h"
#include "MainWindowTarget.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdlib>

namespace
{

constexpr unsigned kDeviceListChanged = WM_USER + 400;
constexpr std::size_t kAddressLength = 20;

std::string EnvironmentText(const char* name)
{
    const char* value = std::getenv(name);
    return value != nullptr ? std::string(value) : std::string();
}

template <class Number>
void ReadEnvironmentNumber(const char* name, Number& number)
{
    const std::string text = EnvironmentText(name);
    // An unset or empty variable leaves the member's default in place; text that does not start
    // with a number reads as 0.
    if (!text.empty())
        number = static_cast<Number>(std::atoi(text.c_str()));
}

} // namespace

QVConnectorThread::QVConnectorThread()
{
    destinationOverride_ = EnvironmentText("VARC_DISCOVERY_ADDRESS");
    ReadEnvironmentNumber("VARC_DISCOVERY_PORT", discoveryPort_);
    ReadEnvironmentNumber("VARC_NAME_SERVICE_PORT", nameServicePort_);
}

QVConnectorThread::~QVConnectorThread()
{
    // Stopping comes first, because Run works on the socket and on members that are destroyed
    // after this body.
    Stop(true);
    // A stop in mid-cycle leaves the socket open, so it is closed here; -1 is ignored.
    CloseSocket(socket_);
}

void QVConnectorThread::SetPauses(int pollPauseMs, int passPauseMs)
{
    pollPauseMs_ = pollPauseMs;
    passPauseMs_ = passPauseMs;
}

std::string QVConnectorThread::Destination() const
{
    if (!destinationOverride_.empty())
        return destinationOverride_;
    const CVarcDoc* document = CVarcDoc::TheDocument();
    return BroadcastDestination(document != nullptr ? document->addresses.broadcastAddress : std::string());
}

std::string QVConnectorThread::BroadcastDestination(const std::string& documentBroadcast)
{
    // Twenty characters are enough for a dotted IPv4 address, which takes 15 at most.
    return documentBroadcast.empty() ? std::string(kAllOnes) : documentBroadcast.substr(0, kAddressLength);
}

void QVConnectorThread::CopyActiveList(CActiveDeviceList& list) const
{
    std::lock_guard<std::recursive_mutex> lock(lock_);
    list.Assign(published_);
}

bool QVConnectorThread::IsListDifferent(const CActiveDeviceList& list) const
{
    std::lock_guard<std::recursive_mutex> lock(lock_);
    return published_.IsDifferent(list);
}

void QVConnectorThread::SetActiveList(const CActiveDeviceList& list)
{
    std::lock_guard<std::recursive_mutex> lock(lock_);
    published_.Assign(list);
}

bool QVConnectorThread::GetDeviceByName(const std::string& name, CDeviceRecord& entry) const
{
    std::lock_guard<std::recursive_mutex> lock(lock_);
    return published_.GetDeviceByName(name, entry);
}

bool QVConnectorThread::FindDevice(const std::string& name, const std::string& model, int type,
                                   CDeviceRecord& entry) const
{
    std::lock_guard<std::recursive_mutex> lock(lock_);
    return published_.FindDevice(name, model, type, entry);
}

bool QVConnectorThread::FindDeviceUnique(const std::string& name, const std::string& model, int type,
                                         CDeviceRecord& entry) const
{
    std::lock_guard<std::recursive_mutex> lock(lock_);
    return published_.FindDeviceUnique(name, model, type, entry);
}

bool QVConnectorThread::FindPreDefined(const std::string& name, const std::string& model, int type,
                                       CDeviceRecord& entry) const
{
    std::lock_guard<std::recursive_mutex> lock(lock_);
    return published_.FindPreDefined(name, model, type, entry);
}

void QVConnectorThread::RefreshPreDefined()
{
    // One lock covers both steps, so no reader finds the list with its pre-defined entries removed
    // and not yet put back.
    std::lock_guard<std::recursive_mutex> lock(lock_);
    published_.RemovePreDefined();
    published_.AppendPreDefined();
}

int QVConnectorThread::Run()
{
    CActiveDeviceList working;
    while (!IsStopRequested())
    {
        DiscoverRound(working);
        // Needed on every pass, since DiscoverRound starts by resetting the list; without it the
        // comparison below would see the pre-defined controllers as gone.
        working.AppendPreDefined();
        if (IsListDifferent(working))
        {
            SetActiveList(working);
            PostToMainWindow(kDeviceListChanged, 1, 0);
        }
        SleepUnlessStopped(std::chrono::milliseconds(passPauseMs_));
    }
    return 0;
}

// A reply wakes the thread at once; without one it sleeps until the
// cycle's listening time is over on its clock, the poll pause at most.
bool QVConnectorThread::WaitForReplyUnlessStopped()
{
    // The extra second matches the test in PollReceive, which times out only when more than 3
    // seconds have passed. For a request at 10 and a clock at 11, 3 seconds are left; at 14 none
    // are, and the next poll ends the cycle.
    const int64_t secondsLeft = std::max<int64_t>(requestTime_ + kReplyWaitSeconds + 1 - Now(), 0);
    const int64_t wait = std::min<int64_t>(secondsLeft * 1000, pollPauseMs_);
    WaitReadableUnlessStopped(socket_, std::chrono::milliseconds(wait));
    return IsStopRequested();
}

bool QVConnectorThread::DiscoverRound(CActiveDeviceList& working)
{
    working.Reset();
    for (int cycle = 0; cycle < kCyclesPerPass; ++cycle)
    {
        // EndCycle has closed the previous cycle's socket; -1 makes SendRequest open a new one.
        socket_ = -1;
        pollState_ = kIdle;
        // Gives the wait a starting point in case the first send fails; a successful send sets it
        // again.
        requestTime_ = Now();
        for (;;)
        {
            const int result = PollReply(working);
            // More datagrams may be queued, so they are read at once, without a wait in between.
            if (result == 2)
                continue;
            // The wait runs before the result is tested, so a failed cycle also asks to wait out
            // its remaining listening time before the next one sends.
            if (WaitForReplyUnlessStopped() || result != 0)
                break;
        }
        if (IsStopRequested())
            break;
    }
    return true;
}

int QVConnectorThread::PollReply(CActiveDeviceList& working)
{
    if (pollState_ == kIdle)
        pollState_ = kSendRequest;
    switch (pollState_)
    {
    case kSendRequest:
        return PollSendRequest();
    case kReceiving:
        return PollReceive(working);
    default:
        return 1;
    }
}

int QVConnectorThread::PollSendRequest()
{
    // A failed send leaves the state at kSendRequest and returns 0, so the next poll in the same
    // cycle tries again.
    if (SendRequest(kRequestCode) == 0)
    {
        pollState_ = kReceiving;
        requestTime_ = Now();
    }
    return 0;
}

int QVConnectorThread::DropSocket()
{
    CloseSocket(socket_);
    socket_ = -1;
    // The fixed -1 lets SendRequest close the socket and report failure in one return.
    return -1;
}

int QVConnectorThread::EndCycle(int state, int result)
{
    DropSocket();
    pollState_ = state;
    return result;
}

int QVConnectorThread::PollReceive(CActiveDeviceList& working)
{
    std::array<uint8_t, DeviceWireRecord::kSize> reply{};
    // With MSG_TRUNC the call returns the datagram's real length, so one that is too long is not
    // mistaken for one that fits.
    const ssize_t received = recvfrom(socket_, reply.data(), reply.size(), MSG_DONTWAIT | MSG_TRUNC, nullptr, nullptr);
    if (received < 0 && (errno == EAGAIN || errno == EWOULDBLOCK))
        return Now() - requestTime_ > kReplyWaitSeconds ? EndCycle(kTimedOut, 1) : 0;
    // Covers receive errors as well as datagrams of the wrong size; either one ends the cycle.
    if (received != static_cast<ssize_t>(reply.size()))
        return EndCycle(kFailed, -1);
    TakeReply(reply, working);
    return 2;
}

void QVConnectorThread::TakeReply(std::span<const uint8_t> reply, CActiveDeviceList& working) const
{
    CDeviceRecord device;
    if (!DeviceWireRecord::Read(reply, device))
        return;
    // Every cycle sends the request again, so the same device can answer several times in a pass;
    // name, address and port together identify it. Devices with port -1 or a kind other than 1 are
    // left out.
    if (working.FindByAddress(device.name, device.ipAddress, device.configPort) >= 0 || device.configPort == -1 ||
        device.kind != 1)
        return;
    // The name-service port comes from this thread's setting, not from the reply.
    working.AddDevice(device.name, device.ipAddress, device.nodeId, device.configPort, nameServicePort_, device.type,
                      device.kind, device.family, device.flag, device.model, 0);
}

int QVConnectorThread::SendRequest(uint16_t code)
{
    // The socket is opened at the first send of a cycle and stays in use for receiving the
    // replies.
    if (socket_ == -1)
    {
        socket_ = OpenSocket();
        if (socket_ < 0)
            return -1;
        if (!EnableBroadcast(socket_))
            return DropSocket();
    }
    sockaddr_in destination{};
    destination.sin_family = AF_INET;
    destination.sin_port = htons(discoveryPort_);
    // An address that does not parse is refused rather than sent to all ones.
    if (inet_pton(AF_INET, Destination().substr(0, kAddressLength).c_str(), &destination.sin_addr) != 1)
        return -1;
    const auto request = DeviceWireRecord::Request(code);
    const ssize_t sent = sendto(socket_, request.data(), request.size(), MSG_NOSIGNAL,
                                reinterpret_cast<const sockaddr*>(&destination), sizeof(destination));
    // A failed or short send drops the socket, so the next attempt starts with a new one.
    if (sent < static_cast<ssize_t>(request.size()))
        return DropSocket();
    return 0;
}

int QVConnectorThread::OpenSocket()
{
    const int handle = socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    if (handle < 0)
        return -1;
    const int bufferSize = kReceiveBufferSize;
    // The result is not checked: if the size is refused, the socket still works with its default
    // buffer.
    setsockopt(handle, SOL_SOCKET, SO_RCVBUF, &bufferSize, sizeof(bufferSize));
    return handle;
}

bool QVConnectorThread::EnableBroadcast(int handle)
{
    const int on = 1;
    // Without this option the system refuses to send to a broadcast address, so its failure
    // counts, unlike that of the settings below.
    if (setsockopt(handle, SOL_SOCKET, SO_BROADCAST, &on, sizeof(on)) != 0)
        return false;
    setsockopt(handle, SOL_SOCKET, SO_REUSEADDR, &on, sizeof(on));
    // Adds the non-blocking flag to the flags already set instead of replacing them.
    fcntl(handle, F_SETFL, fcntl(handle, F_GETFL) | O_NONBLOCK);
    return true;
}

void QVConnectorThread::CloseSocket(int handle)
{
    // Callers may pass -1 for no socket. The handle comes by value, so a caller that goes on using
    // its variable has to reset it, as DropSocket does.
    if (handle < 0)
        return;
    const linger off{0, 0};
    setsockopt(handle, SOL_SOCKET, SO_LINGER, &off, sizeof(off));
    shutdown(handle, SHUT_RDWR);
    close(handle);
}
