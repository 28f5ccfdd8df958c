#pragma once

#include <functional>
#include <string>

// The section dialog of the under-monitor display: one section's contents
// in, the user's choices out (IDOK) or nothing changed (IDCANCEL).
struct UmdSectionArgs
{
    static constexpr int kDisplaySection = 1;
    static constexpr int kTallyEvent = 2;

    int kind = kDisplaySection;
    // "Red", "Green" or "Orange"; a tally event offers only "Red".
    std::string colourName = "Red";
    std::string constantLabel;
    std::string deviceName;
    int cellCount = 20;
    // 1 the constant label, 2 the destination device; 0 on opening also
    // selects the destination device.
    int sourceChoice = 1;
    // Cells counted from 1.
    int firstCell = 1;
    int lastCell = 1;
    bool flashing = false;
    bool ledBar = false;
    // Whether a destination of the installation has the 8-character name.
    // The display text names a section's device only by a destination's
    // line, so a typed name that none has is refused; without it any name
    // is taken.
    std::function<bool(const std::string&)> isDestination;
};
