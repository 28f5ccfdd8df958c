/*
 * Decodes the fixed-offset bytes of a device record into a CDeviceRecord and builds the request
 * with its code in front. Read checks the length, the three texts and the address before it
 * assigns its first field, so a refused record leaves the caller's device as it was. Numbers of
 * more than one byte pass through ByteOrder as big-endian; Status and LastFlag read the two words
 * behind the common part.
 */
#include "DeviceWireRecord.h"

#include "ByteOrder.h"
#include "CQnsData.h"
#include "Ipv4Text.h"

#include <algorithm>
#include <optional>

namespace
{

constexpr std::size_t kNodeIdOffset = 74;
constexpr std::size_t kServiceOffset = 78;
constexpr std::size_t kFamilyOffset = 79;
constexpr std::size_t kTierOffset = 80;
constexpr std::size_t kTypeOffset = 81;
constexpr std::size_t kModelOffset = 82;
constexpr std::size_t kModelWidth = 20;
constexpr std::size_t kIpOffset = 102;
constexpr std::size_t kIpWidth = 20;
constexpr std::size_t kPortOffset = 122;
constexpr std::size_t kNameOffset = 126;
constexpr std::size_t kNameWidth = 17;

// The text of a NUL-terminated field; none when the field has no terminator.
std::optional<std::string> FieldText(std::span<const uint8_t> record, std::size_t offset, std::size_t width)
{
    const auto begin = record.begin() + static_cast<std::ptrdiff_t>(offset);
    const auto end = begin + static_cast<std::ptrdiff_t>(width);
    const auto terminator = std::find(begin, end, uint8_t{0});
    // With 17 bytes for the name, 16 characters and their zero still fit; 17 characters fill the
    // field, find returns its end, and the text is refused instead of running on into the next
    // bytes.
    if (terminator == end)
        return std::nullopt;
    return std::string(begin, terminator);
}

} // namespace

std::array<uint8_t, DeviceWireRecord::kSize> DeviceWireRecord::Request(uint16_t code)
{
    std::array<uint8_t, kSize> request{};
    ByteOrder::PutBE16(request.data(), code);
    return request;
}

bool DeviceWireRecord::Read(std::span<const uint8_t> record, CDeviceRecord& device)
{
    if (record.size() < kSize)
        return false;
    const std::optional<std::string> model = FieldText(record, kModelOffset, kModelWidth);
    const std::optional<std::string> ipAddress = FieldText(record, kIpOffset, kIpWidth);
    const std::optional<std::string> name = FieldText(record, kNameOffset, kNameWidth);
    if (!model || !ipAddress || !name || !Ipv4Text::IsDottedQuad(*ipAddress))
        return false;
    device.nodeId = static_cast<int32_t>(ByteOrder::GetBE32(record.data() + kNodeIdOffset));
    device.flag = record[kServiceOffset];
    device.family = record[kFamilyOffset];
    device.kind = record[kTierOffset];
    device.type = record[kTypeOffset];
    // Only the first 146 bytes go to the expansion, so a 154-byte name-service record passes
    // nothing of its status or last flag.
    device.model = CQnsData::ExpandWireModel(*model, record.first(kSize));
    device.ipAddress = *ipAddress;
    // Bytes FF FF FF FF become -1 here, the port that MgrNms::OnRecord turns away.
    device.configPort = static_cast<int32_t>(ByteOrder::GetBE32(record.data() + kPortOffset));
    device.name = *name;
    device.preDefined = 0;
    return true;
}

int32_t DeviceWireRecord::Status(std::span<const uint8_t> record)
{
    return static_cast<int32_t>(ByteOrder::GetBE32(record.data() + kStatusOffset));
}

int32_t DeviceWireRecord::LastFlag(std::span<const uint8_t> record)
{
    return static_cast<int32_t>(ByteOrder::GetBE32(record.data() + kLastFlagOffset));
}
