#pragma once

#include <mutex>
#include <string>

// Log lines that both threads append and the window thread moves to the log
// view once a second. Lines end in CR LF.
class CPendingLog
{
public:
    static constexpr size_t kMaxLineLength = 50000;

    void Append(const char* format, ...) __attribute__((format(printf, 2, 3)));
    std::string Take();

private:
    std::mutex mutex_;
    std::string pending_;
};
