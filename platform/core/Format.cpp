/*
 * Measures the text with a dry run, then prints it into a buffer of that size; an empty or failed
 * format gives an empty string.
 */
#include "Format.h"

#include <cstdio>

std::string Format(const char* fmt, ...)
{
    va_list args;
    va_start(args, fmt);
    std::string result = FormatV(fmt, args);
    va_end(args);
    return result;
}

std::string FormatV(const char* fmt, va_list args)
{
    // The dry run uses up its argument list, so it works on a copy and args stays unread for the
    // real print.
    va_list probe;
    va_copy(probe, args);
    const int length = std::vsnprintf(nullptr, 0, fmt, probe);
    va_end(probe);
    if (length <= 0)
        return std::string();
    std::string result(static_cast<size_t>(length) + 1, '\0');
    std::vsnprintf(result.data(), result.size(), fmt, args);
    result.resize(static_cast<size_t>(length));
    return result;
}
