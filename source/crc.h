#ifndef CRC_H
#define CRC_H

#include <stdint.h>

#ifdef __cplusplus
extern "C"
{
#endif

    /* The CRC-32 that the controller puts on a pushed file: polynomial
 * 0x04C11DB7, most significant bit first, no reflection, no final XOR; the
 * caller gives the initial value (0 for a whole file). */

#define CRC32_POLYNOMIAL 0x04C11DB7u

    void gen_crc_table(void);
    uint32_t update_crc(uint32_t crc, const uint8_t* data, uint32_t count);

#ifdef __cplusplus
}
#endif

#endif
