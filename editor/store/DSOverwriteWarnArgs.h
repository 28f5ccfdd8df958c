#pragma once

// The warning before a save overwrites an existing data store. Results:
// IDOK (copy all), kPrompt (ask per object), IDCANCEL.
struct DSOverwriteWarnArgs
{
    static constexpr int kPrompt = 1140;
};
