// What a controller sends back over a transfer connection: the transfer
// socket connects to a loopback peer as to the controller, with three
// transfers of its request in its table, and reports every 112-byte status
// record that arrives until the peer has closed.

#include "CConfSocket.h"
#include "FuzzLoopbackPeer.h"
#include "FuzzSilentBoxes.h"
#include "FuzzTarget.h"

#include <chrono>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzAnswerBoxesSilently();
    CConfSocket transfer;
    transfer.SetAddress("127.0.0.1");
    transfer.SetPort(FuzzLoopbackPeer::Port());
    transfer.SetConnectTimeout(std::chrono::milliseconds(1000));
    for (int job = 0; job < 3; ++job)
        transfer.AddTransfer(job, "varc000.cmd", "P1", "KOR-32", "/tmp");
    if (transfer.Connect() != CConfSocket::kConnected || !FuzzLoopbackPeer::SendAndClose(data, size))
        return 0;
    while (!transfer.IsClosedByPeer())
        transfer.PollStatus();
    transfer.PollStatus();
    return 0;
}
