#include "Crc32.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <cstdint>
#include <random>
#include <vector>

namespace
{

// Runs that start on and off 16-byte boundaries, shorter than one fold,
// exactly one, a block's checksummed bytes, and with tails of every length
// below 16; continued from a CRC or from none.
struct CrcCase
{
    size_t offset;
    size_t size;
    uint32_t before;
};

const CrcCase kCrcCases[] = {
    {0, 0, 0},    {0, 1, 0},    {3, 63, 0},        {0, 64, 0},    {5, 64, 0x12345678},
    {4, 1020, 0}, {7, 1021, 0}, {1, 1022, 0},      {0, 1023, 0},  {12, 1024, 0xFFFFFFFF},
    {9, 1025, 0}, {2, 1026, 0}, {0, 1027, 0},      {11, 1028, 0}, {0, 1029, 0},
    {6, 1030, 0}, {0, 1031, 0}, {15, 1032, 0},     {0, 1033, 0},  {8, 1034, 0},
    {0, 1035, 0}, {0, 8191, 0}, {13, 65536, 0xA5}, {0, 80, 0},    {0, 127, 0xDEADBEEF},
};

std::vector<uint8_t> RandomBytes(size_t size)
{
    std::mt19937 random(20261215);
    std::vector<uint8_t> bytes(size);
    for (uint8_t& byte : bytes)
        byte = uint8_t(random());
    return bytes;
}

} // namespace

TEST(Crc32Test, FoldingAndTablesBothGiveZlibsCrc)
{
    const std::vector<uint8_t> bytes = RandomBytes(70000);
    for (const bool tables : {false, true})
    {
        Crc32::KeepTables(tables);
        for (const CrcCase& run : kCrcCases)
        {
            const uint8_t* at = bytes.data() + run.offset;
            EXPECT_EQ(Crc32::Of(at, run.size, run.before), uint32_t(crc32(run.before, at, uInt(run.size))))
                << "offset " << run.offset << " size " << run.size << " tables " << tables;
        }
    }
    Crc32::KeepTables(false);
}
