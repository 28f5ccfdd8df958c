#pragma once

#include "CDeviceRecord.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

// The device record that discovery replies and name-service records share:
// 146 bytes in network byte order (node id at 74, service 78, family 79,
// tier 80, type 81, model 82-101, IP address 102-121, configuration port
// 122-125, name 126-142, module mask 144-145). A name-service record adds
// the record status at 146 and the last-record flag at 150.
class DeviceWireRecord
{
public:
    static constexpr std::size_t kSize = 146;
    static constexpr std::size_t kNameServiceSize = 154;
    static constexpr std::size_t kStatusOffset = 146;
    static constexpr std::size_t kLastFlagOffset = 150;

    // The discovery request: the code in bytes 0-1, every other byte zero.
    static std::array<uint8_t, kSize> Request(uint16_t code);

    // Reads the device fields of a record of at least kSize bytes; the model
    // is expanded by the module mask. A text without its terminator inside
    // its field, or an address that is not dotted IPv4, makes the record
    // unreadable (false). The name-service port is left to the caller.
    static bool Read(std::span<const uint8_t> record, CDeviceRecord& device);

    static int32_t Status(std::span<const uint8_t> record);
    static int32_t LastFlag(std::span<const uint8_t> record);
};
