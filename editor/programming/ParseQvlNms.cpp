/*
 * Turns received frames and link events into messages posted to the owner, and keeps the connect
 * state the thread reads. A frame stamps the receive time first, even when its type or length then
 * gets it dropped. Without an owner nothing is posted and the time reads 0.
 */
#include "ParseQvlNms.h"

#include "DeviceWireRecord.h"

namespace
{

constexpr uint8_t kTierOneRecord = 2;
constexpr uint8_t kTierTwoRecord = 4;
constexpr uint8_t kListChanged = 6;
constexpr uint8_t kKeepAlive = 254;

} // namespace

void ParseQvlNms::Post(unsigned message, std::intptr_t lParam)
{
    if (owner == nullptr)
        return;
    NmsThreadMessage posted;
    posted.message = message;
    posted.lParam = lParam;
    owner->PostThreadMessage(std::move(posted));
}

void ParseQvlNms::OnMessage(uint8_t type, std::span<const uint8_t> body)
{
    lastReceiveTime = Now();
    const bool isRecord = type == kTierOneRecord || type == kTierTwoRecord;
    // A record of another length fails here, matches neither type below and is dropped.
    if (isRecord && body.size() == DeviceWireRecord::kNameServiceSize && owner != nullptr)
    {
        NmsThreadMessage record;
        record.message = type == kTierOneRecord ? NmsThreadMessage::kTierOneRecord : NmsThreadMessage::kTierTwoRecord;
        record.record.assign(body.begin(), body.end());
        owner->PostThreadMessage(std::move(record));
    }
    else if (type == kListChanged && body.empty())
        Post(NmsThreadMessage::kListChanged);
    else if (type == kKeepAlive && body.empty())
        Post(NmsThreadMessage::kPeerKeepAlive);
}

int ParseQvlNms::OnConnectResult(int error)
{
    if (error != 0)
    {
        connected = 0;
        return error;
    }
    connected = 1;
    connectStartTime = 0;
    retryTime = 0;
    lastReceiveTime = Now();
    return error;
}

void ParseQvlNms::OnLinkFailure(const std::string& /*reason*/, int code)
{
    // A link that was up reports its loss once; a second failure, or a failed attempt, posts
    // nothing and just clears the start time.
    if (connected != 0)
    {
        connected = 0;
        Post(NmsThreadMessage::kLinkDown, code);
    }
    connectStartTime = 0;
}
