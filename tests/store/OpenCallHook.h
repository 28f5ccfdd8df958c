#pragma once

#include <filesystem>

// Makes every open of one file fail with a chosen error, as a disk that
// cannot read it or a file the user may not read does; also for a test
// process running with every permission. The store tests define the open
// calls in front of the C library's, so no hook is compiled into the
// editor. Unarmed, the calls pass through.
class OpenCallHook
{
public:
    static void FailOpensOf(const std::filesystem::path& file, int error);
    static void Disarm();
    // The error the next open of `path` fails with, or 0.
    static int ErrorFor(const char* path);
};
