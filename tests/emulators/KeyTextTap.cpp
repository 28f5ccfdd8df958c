/*
 * Collects key captions from the frames a test client receives, keeping the latest normal-layer
 * text for each pair of key and line position.
 */
#include "KeyTextTap.h"

namespace
{

constexpr char kTypeText = 65;
constexpr char kLayerNormal = 1;
constexpr size_t kTextOffset = 13;

} // namespace

void KeyTextTap::Drain()
{
    std::string body;
    while (client_.ReadBody(body, 0))
    {
        for (const std::string& record : BusTestClient::SplitRecords(body))
            TakeRecord(record);
    }
}

void KeyTextTap::TakeRecord(const std::string& record)
{
    // The size check comes first because the fixed fields up to byte 12 are read below.
    if (record.size() < kTextOffset || record[1] != kTypeText || record[6] != kLayerNormal)
        return;
    // Low byte first; the casts stop bytes above 127 from turning negative.
    const int key = uint8_t(record[4]) | (uint8_t(record[5]) << 8);
    const int linePosition = uint8_t(record[11]);
    std::string text = record.substr(kTextOffset, uint8_t(record[12]));
    texts_[{key, linePosition}] = text.substr(0, text.find('\0'));
}

const std::string* KeyTextTap::Text(int firmwareKey, int linePosition) const
{
    auto found = texts_.find({firmwareKey, linePosition});
    return found == texts_.end() ? nullptr : &found->second;
}
