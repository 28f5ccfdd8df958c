#pragma once

#include <string>

// One section of a display line: a run of consecutive cells showing either
// a constant label or the name of the destination assigned, in one colour,
// optionally flashing, with its LED bars on or off.
class CZebUmdSection
{
public:
    static constexpr int kShowsLabel = 1;
    static constexpr int kShowsDevice = 2;

    // A cell outside 0 to 19 reads as -1 (free).
    int FirstCell() const;
    int LastCell() const;
    bool IsUsed() const { return FirstCell() != -1; }
    // Frees the cells and puts the LED bar off; the rest stays.
    void Reset();
    // The text the cells show: the label, or the device name.
    std::string Text() const;

    int deviceKey = -1;
    bool ledBar = false;
    std::string deviceName;
    int flashing = 0;
    int colour = 1;
    int firstCell = -1;
    int lastCell = -1;
    std::string label;
    int sourceKind = kShowsLabel;
};
