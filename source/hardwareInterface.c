/*
 * Reads a monotonic clock as wrapping 24-bit counts and offers bounded text helpers for parsing
 * lines and filling fixed-width fields. Clock readings are relative to one shared base, which a
 * reset moves; the distance between two readings goes through ElapsedTime24, which undoes one
 * wrap. The text helpers work in the caller's buffers and keep no state.
 */
#include "hardwareInterface.h"

#include <limits.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>

static struct timeval clockBase;

static struct timeval hwTimeOfDay(void)
{
    /* A monotonic source: a step of the wall clock must not make intervals
     * jump or run backwards. */
    struct timespec now;
    clock_gettime(CLOCK_MONOTONIC, &now);
    struct timeval result = {now.tv_sec, now.tv_nsec / 1000};
    return result;
}

/* Gives stop minus start. From 5.9 s to 7.1 s the raw parts are 2 s and -800000 us; the borrow
   turns them into 1 s and 200000 us. Returns 1 when stop lies before start. */
int timeval_subtract(struct timeval* result, const struct timeval* start, const struct timeval* stop)
{
    long seconds = (long)(stop->tv_sec - start->tv_sec);
    long micros = (long)(stop->tv_usec - start->tv_usec);
    if (micros < 0)
    {
        micros += 1000000L;
        seconds -= 1;
    }
    result->tv_sec = seconds;
    result->tv_usec = micros;
    return seconds < 0;
}

int GetCurrentMicroseconds(int operation, uint32_t* elapsed)
{
    struct timeval now = hwTimeOfDay();
    if (operation == CLOCK_OP_RESET_MICROSECONDS)
        clockBase = now;
    if (elapsed == NULL)
        return 0;
    struct timeval delta;
    timeval_subtract(&delta, &clockBase, &now);
    uint64_t micros = (uint64_t)delta.tv_sec * 1000000u + (uint64_t)delta.tv_usec;
    /* The division comes before the wrap, so milliseconds wrap after about 4.7 hours but
       microseconds after about 16.8 seconds. */
    uint64_t reading = operation == CLOCK_OP_MILLISECONDS ? micros / 1000u : micros;
    *elapsed = (uint32_t)(reading % CLOCK_WRAP_24);
    return 0;
}

uint32_t ElapsedTime24(uint32_t later, uint32_t earlier)
{
    uint32_t difference = later - earlier;
    /* Readings 0xFFFFFE and then 5 differ by 0xFF000007 in 32 bits; adding 2^24 overflows to 7,
       the true distance. */
    if (difference & 0xFF000000u)
        difference += CLOCK_WRAP_24;
    return difference;
}

void LocalLogMessage(int flag, const char* text)
{
    if (flag)
        printf("%s\n", text);
}

static int hwQuotedText(const char* text, char* output, int width)
{
    if (width > QUOTED_TEXT_MAX)
        width = QUOTED_TEXT_MAX;
    if (width <= 0)
        return 0;
    memset(output, 0, (size_t)width);
    /* Both quotes must lie within the first QUOTED_TEXT_MAX characters. Without them the result is
       0 and the output stays zeroed, the same as for an empty pair of quotes. */
    size_t looked = strnlen(text, QUOTED_TEXT_MAX);
    const char* open = memchr(text, '"', looked);
    if (open == NULL)
        return 0;
    const char* start = open + 1;
    const char* close = memchr(start, '"', looked - (size_t)(start - text));
    if (close == NULL)
        return 0;
    size_t count = (size_t)(close - start);
    if (count > (size_t)width - 1)
        count = (size_t)width - 1;
    memcpy(output, start, count);
    return (int)count;
}

int GetQuotedText(const char* text, char* output, int width)
{
    printf("GQ() data [%s] maxlen %d \n", text, width);
    return hwQuotedText(text, output, width);
}

int GetQuotedTextSilent(const char* text, char* output, int width)
{
    return hwQuotedText(text, output, width);
}

void StripWhiteSpace(int which, char* text, size_t length)
{
    size_t used = strnlen(text, length);
    /* Trailing goes first because it shortens the length the leading shift works with: two spaces,
       "ab", a space and a newline go from 6 used to 4, then 2 characters move to the front. */
    if (which == STRIP_TRAILING || which == STRIP_BOTH)
    {
        while (used > 0 && (text[used - 1] == ' ' || text[used - 1] == '\r' || text[used - 1] == '\n'))
            used--;
        if (used < length)
            text[used] = '\0';
    }
    if (which == STRIP_LEADING || which == STRIP_BOTH)
    {
        size_t skip = 0;
        while (skip < used && text[skip] == ' ')
            skip++;
        memmove(text, text + skip, used - skip);
        if (used - skip < length)
            text[used - skip] = '\0';
    }
}

int ReadTextLine(FILE* file, char* line, int size)
{
    int used = 0;
    while (used < size - 1)
    {
        int c = getc(file);
        if (c == EOF)
            break;
        if (c == '\r')
        {
            /* Looks one character ahead: CR LF is stored as one newline, while a lone CR is stored
               as it is and the character after it is put back. */
            int next = getc(file);
            if (next == '\n')
                c = '\n';
            else if (next != EOF)
                ungetc(next, file);
        }
        line[used++] = (char)c;
        if (c == '\n')
            break;
    }
    if (size > 0)
        line[used] = '\0';
    return used > 0;
}

/* A text of width or more characters fills the field and leaves no terminator. */
void CopyFixedText(char* field, size_t width, const char* text)
{
    size_t count = strnlen(text, width);
    memcpy(field, text, count);
    memset(field + count, 0, width - count);
}

int TextToInt(const char* text)
{
    long value = strtol(text, NULL, 10);
    if (value > INT_MAX)
        return INT_MAX;
    if (value < INT_MIN)
        return INT_MIN;
    return (int)value;
}
