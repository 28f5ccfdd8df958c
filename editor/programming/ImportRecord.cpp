/*
 * Packs an import record into its fixed byte layout and unpacks it again. Writing puts each text's
 * stored length in front; reading accepts a record only if its code is one of three and every
 * length matches its text. Transfer id and kind pass through unchecked.
 */
#include "ImportRecord.h"

#include <algorithm>
#include <cstring>

namespace
{

// Six 4-byte numbers take bytes 0-23; the texts then start at 24, 279 and 534 and end before 789,
// which with 3 spare bytes gives 792.
constexpr size_t kDeviceOffset = 24;
constexpr size_t kModelOffset = kDeviceOffset + ImportRecord::kTextField;
constexpr size_t kFolderOffset = kModelOffset + ImportRecord::kTextField;

void PutHost32(uint8_t* p, int32_t value)
{
    std::memcpy(p, &value, sizeof value);
}

int32_t GetHost32(const uint8_t* p)
{
    int32_t value = 0;
    std::memcpy(&value, p, sizeof value);
    return value;
}

size_t PutText(uint8_t* field, const std::string& text)
{
    // One byte stays unwritten, and ToBytes starts from zeroes, so even a 300-byte text, cut to
    // 254, ends in a zero.
    const size_t length = std::min(text.size(), ImportRecord::kTextField - 1);
    std::memcpy(field, text.data(), length);
    return length;
}

bool TakeText(const uint8_t* field, int32_t length, std::string& text)
{
    const char* chars = reinterpret_cast<const char*>(field);
    text.assign(chars, strnlen(chars, ImportRecord::kTextField));
    // A 5-byte text whose third byte is zero is read as 2 bytes and fails against its length of 5;
    // a field without a zero gives 255 and is refused too.
    return length >= 0 && size_t(length) == text.size() && text.size() < ImportRecord::kTextField;
}

} // namespace

std::array<uint8_t, ImportRecord::kSize> ImportRecord::ToBytes() const
{
    std::array<uint8_t, kSize> bytes{};
    PutHost32(&bytes[0], int32_t(PutText(&bytes[kDeviceOffset], deviceName)));
    PutHost32(&bytes[4], int32_t(PutText(&bytes[kModelOffset], model)));
    PutHost32(&bytes[8], int32_t(PutText(&bytes[kFolderOffset], localFolder)));
    PutHost32(&bytes[12], code);
    PutHost32(&bytes[16], transferId);
    PutHost32(&bytes[20], kind);
    return bytes;
}

std::optional<ImportRecord> ImportRecord::FromBytes(const uint8_t* bytes)
{
    ImportRecord record;
    record.code = GetHost32(bytes + 12);
    record.transferId = GetHost32(bytes + 16);
    record.kind = GetHost32(bytes + 20);
    if (record.code != kEncodingImport && record.code != kControllerImport && record.code != kHwProfileImport)
        return std::nullopt;
    if (!TakeText(bytes + kDeviceOffset, GetHost32(bytes), record.deviceName) ||
        !TakeText(bytes + kModelOffset, GetHost32(bytes + 4), record.model) ||
        !TakeText(bytes + kFolderOffset, GetHost32(bytes + 8), record.localFolder))
        return std::nullopt;
    return record;
}
