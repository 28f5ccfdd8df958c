/*
 * Converts a status report to and from its fixed wire form, using the same offsets both ways.
 * FromWire is given no length, so the caller must supply all kWireSize bytes.
 */
#include "ControllerStatus.h"

#include "ByteOrder.h"

#include <algorithm>
#include <cstring>

ControllerStatus ControllerStatus::FromWire(const uint8_t* bytes)
{
    ControllerStatus status;
    status.transferId = int32_t(ByteOrder::GetBE32(bytes));
    status.operation = int32_t(ByteOrder::GetBE32(bytes + 4));
    status.percent = int32_t(ByteOrder::GetBE32(bytes + 8));
    const char* text = reinterpret_cast<const char*>(bytes + 12);
    // Stops after 99 bytes, so a text field without a zero is not read past its end.
    status.text.assign(text, strnlen(text, kTextSize - 1));
    return status;
}

std::array<uint8_t, ControllerStatus::kWireSize> ControllerStatus::ToWire() const
{
    std::array<uint8_t, kWireSize> bytes{};
    ByteOrder::PutBE32(bytes.data(), uint32_t(transferId));
    ByteOrder::PutBE32(bytes.data() + 4, uint32_t(operation));
    ByteOrder::PutBE32(bytes.data() + 8, uint32_t(percent));
    // Longer texts are cut to 99 bytes; the zero-filled array supplies the terminator.
    std::memcpy(bytes.data() + 12, text.data(), std::min(text.size(), kTextSize - 1));
    return bytes;
}
