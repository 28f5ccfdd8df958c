#pragma once

#include <string>
#include <vector>

class CDeviceListModel;
class CJR4Editor;

// The link device dialog's fields: the device being defined and its present
// partner go in; after OK the new pair, the device's new role and the
// device indexes whose old link records the caller must remove come back.
struct LinkDeviceFields
{
    static constexpr int kSources = 1;
    static constexpr int kDestinations = 2;
    static constexpr int kInNeitherBox = -2;

    std::string caption;
    int listType = kSources;
    CJR4Editor* model = nullptr;
    CDeviceListModel* list = nullptr;
    std::string firstName;
    int firstIndex = -1;
    std::string secondName;
    int secondIndex = -1;
    int role = -1;
    std::vector<int> clearQueue;
    int clearFlag = 0;
};
