#pragma once

#include "CDeviceTallyDef.h"
#include "CMachineControlDefs.h"

#include <array>
#include <string>

// The working definition of one device while the source/destination
// definition dialogs edit it.
class CDeviceDefine
{
public:
    static constexpr int kLevelCount = 16;

    CDeviceDefine();
    virtual ~CDeviceDefine() = default;

    CDeviceTallyDef tally;
    int word = 0;
    int wordA = 0;
    int wordB = 0;
    CMachineControlDefs machineControl;
    // Router input or output per level 1-16 (slot = level - 1); -1 none.
    std::array<int, kLevelCount> levels{};
    std::string textA;
    std::string textB;
};
