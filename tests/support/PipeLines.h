#pragma once

#include <chrono>
#include <string>

// The lines that another process writes into a pipe, read as they come.
// The descriptor stays the caller's.
class PipeLines
{
public:
    explicit PipeLines(int descriptor = -1) : descriptor_(descriptor) {}

    enum class Result
    {
        kLine,
        // No whole line came within the wait.
        kQuiet,
        // The writer closed its end (it ended).
        kClosed,
    };
    Result Next(std::string& line, std::chrono::milliseconds wait);

private:
    int descriptor_;
    std::string pending_;
};
