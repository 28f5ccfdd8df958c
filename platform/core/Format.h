#pragma once

#include <cstdarg>
#include <string>

// printf-style formatting into a byte string; texts are single-byte bytes,
// so no locale or encoding conversion happens here.
std::string Format(const char* fmt, ...) __attribute__((format(printf, 1, 2)));
std::string FormatV(const char* fmt, va_list args) __attribute__((format(printf, 1, 0)));
