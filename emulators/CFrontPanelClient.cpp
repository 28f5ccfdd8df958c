/*
 * Runs one front-panel connection on a worker thread and sends key events from the caller's
 * thread. Start joins the previous worker, connects and launches RunEventLoop, which logs, parses
 * and judges what each ProcessEvents call returns until no socket is left or an error ends it.
 * Closing the sockets is what releases a waiting worker. The atomic connected_ is shared by both
 * sides, and each Start whose connect gets under way raises the generation number passed to the
 * host.
 */
#include "CFrontPanelClient.h"

#include "FrontPanelFrame.h"
#include "WsaErrors.h"

#include <chrono>

namespace
{

// Failures after which the socket layer has already dropped the socket; the
// next round then ends the loop.
bool DropsOnlyTheSocket(int result)
{
    // These are the Windows Sockets codes for an aborted, reset, shut down and refused connection,
    // in that order.
    return result == 10053 || result == 10054 || result == 10058 || result == 10061;
}

} // namespace

CFrontPanelClient::CFrontPanelClient(const PanelVariant& variant, CPendingLog& log, IFrontPanelClientHost& host)
    : variant_(variant), log_(log), host_(host), parser_(variant.incomingKeyIndex, log, host)
{
    sockets_.InitLarge();
}

CFrontPanelClient::~CFrontPanelClient()
{
    StopWorker();
}

int CFrontPanelClient::Start(uint32_t addressNetworkOrder, uint16_t port)
{
    // Assigning to worker_ while it still owns a thread would end the process, and the old
    // worker's last write to connected_ must not fall into the new connection.
    JoinWorker();
    int error = socket_.ConnectTo(addressNetworkOrder, port);
    if (error != 0)
    {
        log_.Append("Connect Error %s", WsaErrors::GetWsaErrorText(error).c_str());
        CloseSockets();
        connected_ = false;
        return error;
    }
    log_.Append("waiting for FD_CONNECT");
    if (int listError = socket_.GetAllConnectedSockets(sockets_); listError != 0)
        log_.Append("Error getting connected Sockets: %s", WsaErrors::GetWsaErrorText(listError).c_str());
    unsigned generation = ++generation_;
    worker_ = std::thread([this, generation] { RunEventLoop(generation); });
    return 0;
}

void CFrontPanelClient::CloseSockets()
{
    if (socket_.Close() == 0)
        log_.Append("Socket(s) closed.");
}

void CFrontPanelClient::StopWorker()
{
    // The flag is set before closing, so the worker woken by Close sees it and leaves without
    // telling the host that the connection ended.
    stop_ = true;
    socket_.Close();
    JoinWorker();
    stop_ = false;
}

void CFrontPanelClient::JoinWorker()
{
    if (worker_.joinable())
        worker_.join();
}

void CFrontPanelClient::RunEventLoop(unsigned generation)
{
    host_.ConnectionStarted(generation);
    for (;;)
    {
        SocketEventReport report;
        int result = socket_.ProcessEvents(report);
        if (stop_)
            return;
        if (result == WsaErrors::kTimedOut)
            continue;
        if (report.events != 0)
            LogEvents(report);
        // Received bytes are parsed before the result is judged, because a report can carry data
        // and a failed write together.
        if (!report.received.empty())
            parser_.ParseReceivedData(report.received.data(), report.received.size());
        if ((report.events & NetworkEvents::kConnect) && !connected_)
        {
            // Set before sending, because HandleSendResult clears it again when the send fails for
            // good.
            connected_ = true;
            SendModuleReset(report.socket);
        }
        if (!HandleResult(result))
            break;
    }
    log_.Append("Connection abandoned.\n");
    CloseSockets();
    host_.ConnectionEnded(generation);
    connected_ = false;
}

// True while the loop goes on.
bool CFrontPanelClient::HandleResult(int result)
{
    // An orderly close arrives with 0, so the loop goes round once more; ProcessEvents then
    // removes the socket and returns kNotConnected, which ends the loop without an error line.
    if (result == 0)
        return true;
    if (result == WsaErrors::kNotConnected)
        return false;
    log_.Append("ProcessEvent Error %s", WsaErrors::GetWsaErrorText(result).c_str());
    return DropsOnlyTheSocket(result);
}

void CFrontPanelClient::LogEvents(const SocketEventReport& report)
{
    std::string names = CEventSocket::FormatEvents(report.events);
    if (report.events & NetworkEvents::kWrite)
        log_.Append("%s %d Bytes sent", names.c_str(), report.bytesSent);
    else if (report.events & NetworkEvents::kRead)
        log_.Append("%s %d Bytes received.", names.c_str(), report.bytesReceived);
    else
        log_.Append("%s", names.c_str());
}

void CFrontPanelClient::SendModuleReset(int socket)
{
    std::vector<uint8_t> frame = FrontPanelFrame::ModuleReset(variant_.moduleType);
    log_.Append("Sending I Was Reset to Server");
    HandleSendResult(socket_.SendTo(socket, frame.data(), frame.size()));
}

void CFrontPanelClient::SendKeyEvent(int keyNumber, int messageType)
{
    if (!connected_)
        return;
    int socket = sockets_.Count() > 0 ? int(sockets_.Handle(0)) : 0;
    std::vector<uint8_t> press = FrontPanelFrame::KeyEvent(keyNumber, messageType, 1);
    log_.Append("Sending Button press: MsgType %d", messageType);
    if (!HandleSendResult(socket_.SendTo(socket, press.data(), press.size())))
        return;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
    std::vector<uint8_t> release = FrontPanelFrame::KeyEvent(keyNumber, messageType, 0);
    log_.Append("Sending Button Release  #%i", keyNumber);
    HandleSendResult(socket_.SendTo(socket, release.data(), release.size()));
}

bool CFrontPanelClient::HandleSendResult(int result)
{
    switch (result)
    {
    case 0:
        return true;
    case WsaErrors::kIoPending:
        log_.Append("WSA_IO_PENDING -> Error: A previous Send operation is still pending. This data will not be sent.");
        return false;
    case WsaErrors::kWouldBlock:
        log_.Append("WSAEWOULDBLOCK -> The data will be send after the next FD_WRITE event.");
        return false;
    default:
        log_.Append(" -> Error %s", WsaErrors::GetWsaErrorText(result).c_str());
        // Closing here also ends the worker: its next ProcessEvents finds no socket and returns
        // kNotConnected. The two cases above leave the connection open.
        CloseSockets();
        connected_ = false;
        return false;
    }
}
