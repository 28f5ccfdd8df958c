/*
 * Compares the frames built for sending with expected bytes written out by hand. Each expectation
 * joins a 54-byte header to a body whose first byte repeats the body length.
 */
#include "FrontPanelFrame.h"

#include <gtest/gtest.h>

namespace
{

// Header as sent: big-endian body length, the magic, then 48 zero bytes.
std::vector<uint8_t> Header(uint8_t bodyLength)
{
    // Two length bytes, four of magic and 48 zeros make 54. The high length byte is fixed at 0,
    // which is enough for the bodies of 9 and 11 bytes here.
    std::vector<uint8_t> header = {0x00, bodyLength, 0xCA, 0xFE, 0xBE, 0xEF};
    header.resize(54, 0);
    return header;
}

std::vector<uint8_t> Concat(std::vector<uint8_t> a, const std::vector<uint8_t>& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

} // namespace

TEST(FrontPanelFrame, ModuleResetFramesCarryThePanelsModuleType)
{
    EXPECT_EQ(FrontPanelFrame::ModuleReset(6),
              Concat(Header(11), {0x0B, 0x05, 0x00, 0x01, 0x01, 0x06, 0x00, 0x00, 0x00, 0x00, 0x00}));
    std::vector<uint8_t> qj32 = FrontPanelFrame::ModuleReset(3);
    ASSERT_EQ(qj32.size(), 65u);
    EXPECT_EQ(std::vector<uint8_t>(qj32.begin() + 54, qj32.end()),
              (std::vector<uint8_t>{0x0B, 0x05, 0x00, 0x01, 0x01, 0x03, 0x00, 0x00, 0x00, 0x00, 0x00}));
}

TEST(FrontPanelFrame, KeyEventFramesAre63Bytes)
{
    EXPECT_EQ(FrontPanelFrame::KeyEvent(0, 1, 1),
              Concat(Header(9), {0x09, 0x01, 0x32, 0x00, 0x00, 0x00, 0x01, 0x03, 0x00}));
    // Key 37 appears as 0x25 in body byte 4, type 20 as 0x14 in byte 1, and the last argument in
    // byte 6.
    EXPECT_EQ(FrontPanelFrame::KeyEvent(37, 20, 0),
              Concat(Header(9), {0x09, 0x14, 0x32, 0x00, 0x25, 0x00, 0x00, 0x03, 0x00}));
}
