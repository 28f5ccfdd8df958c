// zebqj's front-panel bus as one client's connection delivers it: frames
// taken apart by the receive steps of the framed connection
// (TCPCLIENTProcessMessageInbound), each body parsed into key presses and
// module messages (CANMsgInboundParse), the queues then emptied. The input
// is what the client sent before it closed the connection. Each body is
// parsed from a buffer of exactly its size, so a read past its end is
// reported even where the receive buffer would hide it.

#include "FuzzPanelFolder.h"
#include "FuzzStream.h"
#include "FuzzTarget.h"
#include "canInterface.h"
#include "tcpClient.h"

#include <vector>

namespace
{

constexpr int32_t kBufferSize = 2000;

void ParseBody(const uint8_t* body, int32_t length)
{
    const std::vector<uint8_t> exact(body, body + length);
    CANMsgInboundParse(length, exact.data());
    CAN_INTERFACE_BUTTON_COMMAND_STRUCT key;
    while (CANButtonPressMessageDeQue(&key))
    {
    }
    CAN_MODULE_INFO module;
    while (CANModuleInfoMessageDeQue(&module))
    {
    }
}

TCP_CLIENT_ENET_COMM* Connection()
{
    static TCP_CLIENT_ENET_COMM* connection = nullptr;
    if (connection == nullptr)
        TCPCLIENTInitialize(&connection, 0, kBufferSize, kBufferSize, nullptr);
    return connection;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzPanelFolderEnter();
    FuzzStream stream(data, size);
    TCP_CLIENT_ENET_COMM* connection = Connection();
    TCPCLIENTEnetCommDataReset(connection);
    connection->socket = stream.Socket();
    for (size_t step = 0; step < stream.StepLimit(); ++step)
    {
        const int result = TCPCLIENTProcessMessageInbound(connection, nullptr);
        if (result < 0)
            break;
        if (result == 1)
            ParseBody(connection->rxBuf, connection->bytesRead);
    }
    connection->socket = -1;
    return 0;
}
