/*
 * Turns a record into a complete frame; the two record builders fill a fixed array and pass it
 * through Build. The length field counts the record alone: a key event puts 9 there and makes a
 * frame of 54 + 9 = 63 bytes.
 */
#include "FrontPanelFrame.h"

#include "ByteOrder.h"

namespace FrontPanelFrame
{

std::vector<uint8_t> Build(const uint8_t* record, size_t length)
{
    std::vector<uint8_t> frame(kHeaderSize + length, 0);
    ByteOrder::PutBE16(frame.data(), uint16_t(length));
    ByteOrder::PutBE32(frame.data() + 2, kMagic);
    std::copy(record, record + length, frame.begin() + kHeaderSize);
    return frame;
}

std::vector<uint8_t> KeyEvent(int keyNumber, int messageType, int state)
{
    // The first byte repeats the record's own size, so it must change together with the array.
    const uint8_t record[9] = {9, uint8_t(messageType), kButtonGroup,    0, uint8_t(keyNumber),
                               0, uint8_t(state),       kPhysicalButton, 0};
    return Build(record, sizeof record);
}

std::vector<uint8_t> ModuleReset(uint8_t moduleType)
{
    const uint8_t record[11] = {11, kTypeMaintenance, 0, 1, 1, moduleType, 0, 0, 0, 0, 0};
    return Build(record, sizeof record);
}

} // namespace FrontPanelFrame
