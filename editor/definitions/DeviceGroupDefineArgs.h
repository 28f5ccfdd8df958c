#pragma once

#include "LevelGridRules.h"

#include <string>

class CDeviceListModel;
class CJR4Editor;

// The device group definition dialog: the first device of a new group of
// sources or destinations and the number of devices the group shall have.
// The inputs are set by the opener; the results are valid after IDOK. The
// dialog registers new group names in the model on an accepted OK and
// leaves everything else to the opener. It reserves the suggested index in
// the list when it opens; the opener gives it back after IDCANCEL.
struct DeviceGroupDefineArgs
{
    static constexpr const char* kSourceLabel4 = "Source Name (4 Characters or less):";

    CJR4Editor* model = nullptr;
    CDeviceListModel* list = nullptr;
    int rowKey = -1;
    bool severalDevices = true;
    std::string prompt;
    std::string label4;
    std::string label8;

    bool IsSources() const { return label4 == kSourceLabel4; }

    // Results.
    std::string name8;
    std::string name4;
    std::string indexText;
    int suggestedIndex = -1;
    std::string longName;
    std::string description;
    int categoryId = -1;
    std::string categoryName;
    int group8Id = -1;
    int group4Id = -1;
    int linkIndex = 0;
    std::string linkName;
    int linkRole = -1;
    // In: the count shown; out: the count typed (0 when none).
    int count = 0;
    // By level number - 1; copy sources are 0 for every level with a row.
    LevelResults levels;
};
