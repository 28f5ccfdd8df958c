#pragma once

// The automatic diagnostic reprogramming cycle: in and, on IDOK, out.
struct AutoReprogramArgs
{
    bool enabled = false;
    unsigned intervalMinutes = 10;
};
