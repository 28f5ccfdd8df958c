// The sample installation's controller "JR4" and its panel "KOR32_Panel" on
// line, on loopback, for running the editor by hand against them: answers
// the discovery request, lists both devices on the name service, and
// carries out the transfer requests whose command files the editor writes
// under the system root. Prints the environment the editor needs, then
// serves until it is stopped (SIGTERM or SIGINT).
//
//   live_controller_stand_in <system root>

#include "DiscoveryStandIn.h"
#include "NameServiceStandIn.h"
#include "TransferControllerStandIn.h"

#include <csignal>
#include <cstdio>
#include <string>
#include <vector>

namespace
{

volatile std::sig_atomic_t stopRequested = 0;

void RequestStop(int)
{
    stopRequested = 1;
}

DiscoveryStandIn::Device Controller(uint16_t configPort)
{
    DiscoveryStandIn::Device controller = NameServiceStandIn::ListedDevice("JR4", 1, "JR4-REV-02", 1);
    controller.configPort = configPort;
    return controller;
}

DiscoveryStandIn::Device Panel()
{
    return NameServiceStandIn::ListedDevice("KOR32_Panel", 21, "KOR-32", 4);
}

// The name service sends its routers as one series and its panels as the
// next, which publishes the list.
void SendList(NameServiceStandIn& names, const DiscoveryStandIn::Device& controller)
{
    names.Send(NameServiceStandIn::Frame(2, NameServiceStandIn::Record(controller, 0, 1)));
    names.Send(NameServiceStandIn::Frame(4, NameServiceStandIn::Record(Panel(), 0, 1)));
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2)
    {
        std::fprintf(stderr, "usage: %s <system root>\n", argv[0]);
        return 2;
    }
    std::signal(SIGTERM, RequestStop);
    std::signal(SIGINT, RequestStop);
    TransferControllerStandIn transfers(argv[1]);
    DiscoveryStandIn discovery;
    NameServiceStandIn names;
    const DiscoveryStandIn::Device controller = Controller(transfers.Port());
    discovery.SetReplies({DiscoveryStandIn::Reply(controller), DiscoveryStandIn::Reply(Panel())});
    std::printf("VARC_DISCOVERY_ADDRESS=127.0.0.1 VARC_DISCOVERY_PORT=%u VARC_NAME_SERVICE_PORT=%u\n", discovery.Port(),
                names.Port());
    std::fflush(stdout);
    std::size_t served = 0;
    size_t commands = 0;
    while (stopRequested == 0)
    {
        if (names.WaitForConnections(served + 1, 200) && names.WaitForReceived(8, 200))
        {
            SendList(names, controller);
            ++served;
        }
        const std::vector<TransferControllerStandIn::CommandFile> files = transfers.CommandFiles();
        for (; commands < files.size(); ++commands)
            std::printf("command %s: %s\n", files[commands].name.c_str(), files[commands].content.c_str());
        std::fflush(stdout);
    }
    return 0;
}
