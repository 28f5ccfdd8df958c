#pragma once

#include <array>
#include <cstdint>
#include <string>

// The controller's progress report on one transfer. On the wire it is 112
// bytes: transfer id, operation and percent as big-endian 32-bit numbers,
// then 100 text bytes whose text ends at the first zero or at byte 99.
struct ControllerStatus
{
    static constexpr int kGeneral = -1; // a transfer id that belongs to no transfer
    static constexpr size_t kWireSize = 112;
    static constexpr size_t kTextSize = 100;

    enum Operation
    {
        kWaiting = 0,
        kConfiguration = 1,
        kUpgrade = 2,
        kVerify = 3,
        kImportEncoding = 4,
        kImportHwProfile = 5
    };

    int32_t transferId = 0;
    int32_t operation = 0;
    int32_t percent = 0;
    std::string text; // at most 99 bytes

    static ControllerStatus FromWire(const uint8_t* bytes);
    std::array<uint8_t, kWireSize> ToWire() const;
};
