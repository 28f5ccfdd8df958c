#pragma once

#include <string>

class CJR4Editor;

// When the tabbed device dialog's OK makes a main device and its linked
// device point at each other: an older link of the main device leaves the
// link map of the list kind, and the pair is recorded as two mirrored
// records. Nothing changes when the main device already names the partner.
namespace DeviceLinkReplacement
{
struct Pair
{
    int kind;              // 7 sources, 8 destinations
    int previousLinkIndex; // the main device's link index before OK
    std::string previousLinkName;
    int mainIndex;
    std::string mainName;
    int partnerIndex;
    std::string partnerName;
};

// True when the pair was (re)written.
bool Apply(CJR4Editor& model, const Pair& pair);
} // namespace DeviceLinkReplacement
