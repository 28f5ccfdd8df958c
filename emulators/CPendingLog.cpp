/*
 * Formats each line outside the lock and holds the mutex only to append or to swap the text out,
 * so the two threads hardly wait for each other.
 */
#include "CPendingLog.h"

#include <cstdarg>
#include <cstdio>
#include <vector>

void CPendingLog::Append(const char* format, ...)
{
    std::vector<char> buffer(kMaxLineLength + 1);
    va_list args;
    va_start(args, format);
    int length = std::vsnprintf(buffer.data(), buffer.size(), format, args);
    va_end(args);
    std::string text(buffer.data());
    // vsnprintf returns the length the whole text would have had, so a line of 60000 characters
    // keeps its first 50000 and gains the mark.
    if (length >= int(kMaxLineLength))
        text += "...<cut>";

    std::string line;
    line.reserve(text.size() + 8);
    for (char c : text)
    {
        if (c == '\n')
            line += "\r\n";
        else if (c != '\r')
            line += c;
    }
    line += "\r\n";

    std::lock_guard<std::mutex> lock(mutex_);
    pending_ += line;
}

std::string CPendingLog::Take()
{
    std::lock_guard<std::mutex> lock(mutex_);
    std::string taken;
    taken.swap(pending_);
    return taken;
}
