#ifndef HARDWARE_INTERFACE_H
#define HARDWARE_INTERFACE_H

/* Process-wide helpers of the panel firmware that zebqjConfig shares: the
 * 24-bit clock, the console line, the two text helpers of the text readers,
 * the text-mode line reader and the little-endian byte helpers with which
 * every flash record is packed and unpacked field by field. */

#include <stddef.h>
#include <stdint.h>
#include <stdio.h>
#include <sys/time.h>

#ifdef __cplusplus
extern "C"
{
#endif

/* Clock readings wrap at 2^24 (microseconds or milliseconds). */
#define CLOCK_WRAP_24 0x1000000u

    enum clockOperations
    {
        CLOCK_OP_RESET_MICROSECONDS = 0,
        CLOCK_OP_MICROSECONDS = 1,
        CLOCK_OP_MILLISECONDS = 2
    };

    int GetCurrentMicroseconds(int operation, uint32_t* elapsed);
    int timeval_subtract(struct timeval* result, const struct timeval* start, const struct timeval* stop);
    uint32_t ElapsedTime24(uint32_t later, uint32_t earlier);

    void LocalLogMessage(int flag, const char* text);

#define QUOTED_TEXT_MAX 200
    int GetQuotedText(const char* text, char* output, int width);
    int GetQuotedTextSilent(const char* text, char* output, int width);

    enum stripWhiteSpaceWhich
    {
        STRIP_LEADING = 0,
        STRIP_TRAILING = 1,
        STRIP_BOTH = 2
    };
    void StripWhiteSpace(int which, char* text, size_t length);

/* Longest line the text readers take at once; a longer one continues as the
 * next line. */
#define TEXT_LINE_MAX 189
    int ReadTextLine(FILE* file, char* line, int size);

    void CopyFixedText(char* field, size_t width, const char* text);

    /* A decimal number as far as it goes, limited to the int range (0 without digits). */
    int TextToInt(const char* text);

    static inline void PutLE16(uint8_t* p, uint16_t v)
    {
        p[0] = (uint8_t)v;
        p[1] = (uint8_t)(v >> 8);
    }

    static inline void PutLE32(uint8_t* p, uint32_t v)
    {
        p[0] = (uint8_t)v;
        p[1] = (uint8_t)(v >> 8);
        p[2] = (uint8_t)(v >> 16);
        p[3] = (uint8_t)(v >> 24);
    }

    static inline uint16_t GetLE16(const uint8_t* p)
    {
        return (uint16_t)(p[0] | (p[1] << 8));
    }

    static inline uint32_t GetLE32(const uint8_t* p)
    {
        return (uint32_t)p[0] | ((uint32_t)p[1] << 8) | ((uint32_t)p[2] << 16) | ((uint32_t)p[3] << 24);
    }

#ifdef __cplusplus
}
#endif

#endif
