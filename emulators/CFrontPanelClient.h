#pragma once

#include "ByteBufferPair.h"
#include "CEventSocket.h"
#include "CFrontPanelParser.h"
#include "CPendingLog.h"
#include "IFrontPanelClientHost.h"
#include "PanelVariant.h"

#include <atomic>
#include <cstdint>
#include <thread>

// The client side of the front-panel bus: one connection at a time, served
// by its own worker thread, which parses the frames, sends the module reset
// and hands key changes to the host. Key events are sent from the window
// thread. Each frame is built in its own buffer.
class CFrontPanelClient
{
public:
    CFrontPanelClient(const PanelVariant& variant, CPendingLog& log, IFrontPanelClientHost& host);
    ~CFrontPanelClient();
    CFrontPanelClient(const CFrontPanelClient&) = delete;
    CFrontPanelClient& operator=(const CFrontPanelClient&) = delete;

    bool HasSocket() const { return socket_.HasSocket(); }
    // Starts a connection and its worker; 0, or the connect error (logged).
    // Called without a socket: the worker of an earlier connection has then
    // ended or is ending, and is joined first.
    int Start(uint32_t addressNetworkOrder, uint16_t port);
    // Closes every socket, logging "Socket(s) closed." when one was open.
    void CloseSockets();
    void SendKeyEvent(int keyNumber, int messageType);

    bool IsConnected() const { return connected_.load(); }
    void ClearConnected() { connected_ = false; }
    unsigned Generation() const { return generation_.load(); }
    // Stops the worker and waits for it; the host is not called afterwards.
    void StopWorker();

private:
    void RunEventLoop(unsigned generation);
    bool HandleResult(int result);
    void LogEvents(const SocketEventReport& report);
    void SendModuleReset(int socket);
    bool HandleSendResult(int result);
    void JoinWorker();

    const PanelVariant& variant_;
    CPendingLog& log_;
    IFrontPanelClientHost& host_;
    CEventSocket socket_;
    CFrontPanelParser parser_;
    ByteBufferPair sockets_;
    std::atomic<bool> connected_{false};
    std::atomic<bool> stop_{false};
    std::atomic<unsigned> generation_{0};
    std::thread worker_;
};
