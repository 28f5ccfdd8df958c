// The editor's network inputs from controllers, chosen by the first byte:
// even, the bytes a name-service peer sends on the link (the link socket's
// receive steps over a loopback connection, its frames handed to the
// dispatcher, each device record read as the name service reads it into a
// device list); odd, one discovery reply datagram read as the discovery
// thread reads it.

#include "CActiveDeviceList.h"
#include "CDeviceRecord.h"
#include "DeviceWireRecord.h"
#include "FuzzLoopbackPeer.h"
#include "FuzzTarget.h"
#include "ParseQvlNms.h"
#include "SocketQvlNms.h"

#include <poll.h>
#include <vector>

namespace
{

class Collector : public ParseQvlNms::Owner
{
public:
    bool PostThreadMessage(NmsThreadMessage message) override
    {
        messages.push_back(std::move(message));
        return true;
    }
    int64_t Now() const override { return 1000; }

    std::vector<NmsThreadMessage> messages;
};

void TakeRecord(std::span<const uint8_t> bytes, CActiveDeviceList& list, bool nameService)
{
    CDeviceRecord device;
    if ((nameService && DeviceWireRecord::Status(bytes) != 0) || !DeviceWireRecord::Read(bytes, device))
        return;
    if (list.FindByAddress(device.name, device.ipAddress, device.configPort) >= 0 || device.configPort == -1)
        return;
    list.AddDevice(device.name, device.ipAddress, device.nodeId, device.configPort, 5000, device.type, device.kind,
                   device.family, device.flag, device.model, 0);
    if (nameService)
        DeviceWireRecord::LastFlag(bytes);
}

void DiscoveryReply(const uint8_t* data, size_t size)
{
    if (size < DeviceWireRecord::kSize)
        return;
    CActiveDeviceList list;
    const std::vector<uint8_t> reply(data, data + DeviceWireRecord::kSize);
    TakeRecord(reply, list, false);
}

// Receive steps enough to see every byte and the close: a step takes at
// least one byte, or starts a frame, or ends.
void NameServiceLink(const uint8_t* data, size_t size)
{
    Collector owner;
    ParseQvlNms dispatcher;
    dispatcher.owner = &owner;
    SocketQvlNms link;
    link.SetDispatcher(&dispatcher);
    if (!link.Create() || link.Connect("127.0.0.1", FuzzLoopbackPeer::Port()) != 0)
        return;
    link.OnPollEvents(POLLOUT);
    if (!FuzzLoopbackPeer::SendAndClose(data, size))
        return;
    for (size_t step = 0; step < 2 * size + 8 && link.Handle() >= 0; ++step)
        link.ReceiveStep();
    CActiveDeviceList list;
    for (const NmsThreadMessage& message : owner.messages)
        if (!message.record.empty())
            TakeRecord(message.record, list, true);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1)
        return 0;
    if ((data[0] & 1) != 0)
        DiscoveryReply(data + 1, size - 1);
    else
        NameServiceLink(data + 1, size - 1);
    return 0;
}
