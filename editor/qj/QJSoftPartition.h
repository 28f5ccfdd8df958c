#pragma once

#include "QJAttributeLists.h"

#include <string>
#include <vector>

class CJR4Editor;

// What the controls of a soft partition offer: the controller's bins of
// sources (function 0) or destinations (function 1) that have members, the
// members of a bin.
class QJSoftPartition
{
public:
    static constexpr int kSources = 0;
    static constexpr int kDestinations = 1;

    // Named bins with a member map, by name with the bin id as data.
    static std::vector<QJAttributeLists::Item> Bins(const CJR4Editor& controller, int function);
    // The 8-character names of the bin's members, in member order.
    static std::vector<std::string> Members(const CJR4Editor& controller, int function, int binId);
};
