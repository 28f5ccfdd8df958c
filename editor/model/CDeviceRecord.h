#pragma once

#include <cstdint>
#include <string>

// One device of a live device list: found on the network, reported by the
// controller's name service, or defined in advance by the engineer.
struct CDeviceRecord
{
    CDeviceRecord() { Reset(); }

    // Clears every field but the node id.
    void Reset();

    // Every field but the node id takes part: a device whose node id alone
    // changed is the same device.
    bool operator==(const CDeviceRecord& other) const;

    int32_t nodeId = 0;
    int32_t type;   // 1 controller, 2 panel, 3 signal processor, 4 KOR panel, 5 DYM panel
    int32_t kind;   // tier: 1 discovered or first name-service series, 2 second series
    int32_t family; // 1 router, 2 master control, 3 machine control, 4 miscellaneous
    int32_t flag;   // service byte of the device's record
    std::string model;
    int32_t configPort;      // TCP port of the device's configuration service
    int32_t nameServicePort; // 5590 for devices found on the network
    std::string ipAddress;
    std::string name;
    int32_t preDefined; // 1 for an entry of the pre-defined controllers
};
