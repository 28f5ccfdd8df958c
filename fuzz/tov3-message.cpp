// zebqj's side of the controller link as the controller's messages reach it:
// frames taken apart by the link's receive steps
// (TOV3CLIENTProcessMessageInbound) and dispatched by interface
// (ProcessMessage) to the router status, the lock and shuffle state, the
// locate display and the reprogramming packets, on a panel started as
// zebqj's initialisation block starts it. The input is what the controller
// sent before it closed the connection; the link's own client stays
// unconnected, so answers go nowhere. A file end is not dispatched: it
// writes the pushed file, runs gzip and zebqjConfig and restarts the panel,
// which the end-to-end reprogramming tests cover.

#include "FuzzPanelFolder.h"
#include "FuzzStream.h"
#include "FuzzTarget.h"
#include "panel.h"
#include "router-tov3.h"
#include "routerInterface.h"
#include "zebqj.h"

namespace
{

constexpr size_t kSubCommandOffset = 8;

void StartPanel()
{
    static const bool started = []
    {
        FuzzPanelFolderEnter();
        uint16_t busy = 0;
        return ZEBQJ_StateStep(MAIN_INIT, &busy) == MAIN_SELECT;
    }();
    (void)started;
}

bool IsFileEnd(const ENET_COMM_TOV3& in)
{
    const uint8_t* data = in.buf;
    return in.messageHeader.interfacex == TOV4_Direct && in.messageHeader.dataLength >= kSubCommandOffset + 4 &&
           data[kSubCommandOffset] == 0 && data[kSubCommandOffset + 1] == 0 && data[kSubCommandOffset + 2] == 0 &&
           data[kSubCommandOffset + 3] == TOV4_REPROG_FILE_END;
}

ENET_COMM_DATA_TOV3* Receiver()
{
    static ENET_COMM_DATA_TOV3* receiver = nullptr;
    if (receiver == nullptr)
        TOV3CLIENTInitialize(&receiver, 0, TOV3_MAX_DATA, nullptr);
    return receiver;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    StartPanel();
    ROUTER_Init();
    FuzzStream stream(data, size);
    ENET_COMM_DATA_TOV3* receiver = Receiver();
    receiver->inbound.state = TOV3_RX_START;
    receiver->socket = stream.Socket();
    for (size_t step = 0; step < stream.StepLimit(); ++step)
    {
        const int result = TOV3CLIENTProcessMessageInbound(receiver, nullptr);
        if (result < 0)
            break;
        if (result == 1 && !IsFileEnd(receiver->inbound))
            ProcessMessage(receiver);
    }
    receiver->socket = -1;
    PANEL_LocatePanel(0);
    return 0;
}
