/*
 * Computes a CRC-32 one byte at a time through a 256-entry table; gen_crc_table must run before
 * update_crc, which would otherwise look up only zeros.
 */
#include "crc.h"

#define CRC_TABLE_SIZE 256

static uint32_t crcTable[CRC_TABLE_SIZE];

void gen_crc_table(void)
{
    for (uint32_t i = 0; i < CRC_TABLE_SIZE; i++)
    {
        uint32_t entry = i << 24;
        for (int bit = 0; bit < 8; bit++)
            entry = (entry & 0x80000000u) ? (entry << 1) ^ CRC32_POLYNOMIAL : entry << 1;
        crcTable[i] = entry;
    }
}

uint32_t update_crc(uint32_t crc, const uint8_t* data, uint32_t count)
{
    for (uint32_t i = 0; i < count; i++)
        crc = (crc << 8) ^ crcTable[((crc >> 24) ^ data[i]) & 0xFFu];
    return crc;
}
