/*
 * Gives a new device definition its starting values, -1 for every level.
 */
#include "CDeviceDefine.h"

namespace
{
constexpr int kWordsStartingAtZero[] = {21, 22, 33};
constexpr int kFirstWordSet = 2;
} // namespace

CDeviceDefine::CDeviceDefine()
{
    levels.fill(-1);
    for (int number = kFirstWordSet; number <= CMachineControlDefs::kWordCount; ++number)
        machineControl.SetWord(number, -1);
    // Must follow the loop above, whose -1 would otherwise overwrite these zeros.
    for (int number : kWordsStartingAtZero)
        machineControl.SetWord(number, 0);
    machineControl.textA.clear();
    machineControl.wordAfterTextA = 0;
    machineControl.textB = "RELAY";
    machineControl.textC.clear();
}
