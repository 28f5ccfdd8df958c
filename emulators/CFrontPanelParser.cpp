/*
 * Turns a TCP byte stream, which may split or join frames at arbitrary points, into key text and
 * key colour records for a sink, and logs some of the other commands. Received bytes collect in a
 * fixed buffer; complete frames are cut from its front, their bodies are walked record by record,
 * and a type byte picks the handler. A false result means an out-of-range key number and travels
 * back up to stop the parsing. Unparsed bytes and the count of body bytes still to skip survive
 * between calls, so data must arrive in stream order.
 */
#include "CFrontPanelParser.h"

#include "ByteOrder.h"
#include "FrontPanelFrame.h"

#include <algorithm>
#include <cstring>

namespace
{

// Shortest records whose fixed bytes can be read: the blue value sits at byte 9, so a colour
// record needs 10 bytes, and a key's text starts at byte 13.
constexpr size_t kTextHeaderLength = 13;
constexpr size_t kColourRecordLength = 10;
constexpr size_t kMaintenanceRecordLength = 4;

} // namespace

CFrontPanelParser::CFrontPanelParser(const std::vector<int>& incomingKeyIndex, CPendingLog& log, IKeyRecordSink& sink)
    : incomingKeyIndex_(incomingKeyIndex), log_(log), sink_(sink), buffer_(kCapacity)
{
}

// A stop (an out-of-range key) leaves the rest for the next call unless the
// buffer must make room for data of this call.
void CFrontPanelParser::ParseReceivedData(const uint8_t* data, size_t length)
{
    bool held = false;
    // Runs at least once, so a call without data still parses what an earlier stop left behind.
    do
    {
        size_t skipped = std::min(discard_, length);
        discard_ -= skipped;
        data += skipped;
        length -= skipped;
        // kCapacity has to hold a header plus the largest accepted body; otherwise an incomplete
        // frame could fill the buffer and chunk would stay 0 for good.
        size_t chunk = std::min(length, kCapacity - fill_);
        if (chunk > 0)
            std::memcpy(buffer_.data() + fill_, data, chunk);
        fill_ += chunk;
        data += chunk;
        length -= chunk;
        if (!held || fill_ == kCapacity)
            held = !ParseBuffer();
    } while (length > 0);
}

bool CFrontPanelParser::ParseBuffer()
{
    using namespace FrontPanelFrame;
    size_t position = 0;
    bool goOn = true;
    while (goOn && fill_ - position >= kHeaderSize)
    {
        const uint8_t* frame = buffer_.data() + position;
        size_t bodyLength = ByteOrder::GetBE16(frame);
        if (ByteOrder::GetBE32(frame + 2) != kMagic)
        {
            log_.Append("Framming Error");
            // Without the magic the length means nothing, so the search for a frame start moves on
            // by a single byte.
            ++position;
            continue;
        }
        if (bodyLength > kMaxBodySize)
        {
            log_.Append("Frame body of %zu bytes exceeds %zu, dropped", bodyLength, kMaxBodySize);
            position += kHeaderSize;
            // Drops the part already buffered and leaves the rest to discard_: of an oversized
            // 5000-byte body with 100 bytes here, the next 4900 received bytes are skipped.
            size_t here = std::min(bodyLength, fill_ - position);
            position += here;
            discard_ = bodyLength - here;
            continue;
        }
        if (fill_ - position - kHeaderSize < bodyLength)
            break;
        // Steps past the frame before its records run, so a stop gives up the rest of this frame
        // and parsing resumes at the next one.
        position += kHeaderSize + bodyLength;
        goOn = ProcessBody(frame + kHeaderSize, bodyLength);
    }
    // Source and target can overlap. Moving only after the loop keeps the frame pointers valid
    // while records are processed.
    std::memmove(buffer_.data(), buffer_.data() + position, fill_ - position);
    fill_ -= position;
    return goOn;
}

// Records lie back to back; one that would reach past the body ends the walk.
bool CFrontPanelParser::ProcessBody(const uint8_t* body, size_t length)
{
    size_t offset = 0;
    while (offset < length)
    {
        size_t recordLength = body[offset];
        // A length counts its own byte, so 0 would never advance the walk. A record of length 1
        // has no type byte and is stepped over.
        if (recordLength == 0 || offset + recordLength > length)
            return true;
        if (recordLength >= 2 && !ProcessRecord(body + offset, recordLength))
            return false;
        offset += recordLength;
    }
    return true;
}

bool CFrontPanelParser::ProcessRecord(const uint8_t* record, size_t length)
{
    switch (record[1])
    {
    case FrontPanelFrame::kTypeMaintenance:
        ProcessMaintenance(record, length);
        return true;
    case FrontPanelFrame::kTypeButtonMap:
        log_.Append("Set Button Function");
        return true;
    case FrontPanelFrame::kTypeColourText:
        log_.Append("colored button text/color cmd received");
        return true;
    case FrontPanelFrame::kTypeText:
        return ProcessKeyText(record, length);
    case FrontPanelFrame::kTypeColour:
        return ProcessKeyColour(record, length);
    default:
        return true;
    }
}

void CFrontPanelParser::ProcessMaintenance(const uint8_t* record, size_t length)
{
    if (length < kMaintenanceRecordLength)
        return;
    switch (record[3])
    {
    case 2:
        log_.Append("Roll Call cmd received");
        break;
    case 3:
        log_.Append("Get Version cmd received");
        break;
    case 5:
        log_.Append("Set Intensity cmd received");
        break;
    case 13:
        log_.Append("Ping cmd received");
        break;
    case 15:
        log_.Append("Set Brightness cmd received");
        break;
    default:
        break;
    }
}

// False when the number is at or above the button count (logged); an index
// of -1 is a number that this panel ignores silently.
bool CFrontPanelParser::ResolveKey(int keyNumber, int& keyIndex)
{
    int count = int(incomingKeyIndex_.size());
    if (keyNumber >= count)
    {
        log_.Append("button count(%d) exceeded %d", keyNumber, count);
        return false;
    }
    keyIndex = incomingKeyIndex_[size_t(keyNumber)];
    return true;
}

bool CFrontPanelParser::ProcessKeyText(const uint8_t* record, size_t length)
{
    if (length < kTextHeaderLength)
        return true;
    KeyTextRecord text;
    text.keyNumber = record[4];
    if (!ResolveKey(text.keyNumber, text.keyIndex))
        return false;
    if (text.keyIndex < 0)
        return true;
    text.layer = record[6];
    text.blink = record[8];
    text.fontStyle = record[9];
    text.linePosition = record[11];
    log_.Append("button(%d) text cmd received Dest:%d", text.keyIndex, text.layer);
    // zebqj pads names in their field with zero bytes: the text ends at the first.
    const char* field = reinterpret_cast<const char*>(record + kTextHeaderLength);
    // Takes the smallest of the stated length, the bytes present and the field size: a 20-byte
    // record that states 15 yields min(15, 7, 9) = 7.
    size_t textLength = std::min({size_t(record[12]), length - kTextHeaderLength, kMaxTextLength});
    text.text.assign(field, std::find(field, field + textLength, '\0'));
    sink_.OnKeyText(text);
    return true;
}

bool CFrontPanelParser::ProcessKeyColour(const uint8_t* record, size_t length)
{
    if (length < kColourRecordLength)
        return true;
    KeyColourRecord colour;
    if (!ResolveKey(record[4], colour.keyIndex))
        return false;
    if (colour.keyIndex < 0)
        return true;
    log_.Append("colored button(%d) color cmd received", colour.keyIndex);
    colour.layer = record[6];
    colour.red = record[7];
    colour.green = record[8];
    colour.blue = record[9];
    sink_.OnKeyColour(colour);
    return true;
}
