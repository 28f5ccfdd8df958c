/*
 * Collects bytes from the descriptor in pending_ and hands them out line by line, without the line
 * feed. Whatever follows a line stays for the next call, which looks there before it waits.
 */
#include "PipeLines.h"

#include <poll.h>
#include <unistd.h>

#include <array>

PipeLines::Result PipeLines::Next(std::string& line, std::chrono::milliseconds wait)
{
    // One deadline for all rounds, so bytes without a line feed do not start the wait anew.
    const auto deadline = std::chrono::steady_clock::now() + wait;
    for (;;)
    {
        const size_t end = pending_.find('\n');
        if (end != std::string::npos)
        {
            line = pending_.substr(0, end);
            pending_.erase(0, end + 1);
            return Result::kLine;
        }
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        pollfd ready{descriptor_, POLLIN, 0};
        if (poll(&ready, 1, static_cast<int>(std::max<long>(0, left.count()))) <= 0)
            return Result::kQuiet;
        std::array<char, 4096> buffer;
        const ssize_t got = read(descriptor_, buffer.data(), buffer.size());
        // An unfinished last line stays in pending_ and is not returned.
        if (got <= 0)
            return Result::kClosed;
        pending_.append(buffer.data(), static_cast<size_t>(got));
    }
}
