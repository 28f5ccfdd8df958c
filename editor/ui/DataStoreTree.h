#pragma once

#include "FunctionTreeNode.h"

#include <string>
#include <vector>

// What the data-store pane shows: under its root the "Create New Device"
// branch and one item per model with stored devices, each listing the
// names of that model's devices, all sorted by text.
class DataStoreTree
{
public:
    static constexpr const char* kRoot = "DataStore Devices";
    static constexpr const char* kCreateNew = "Create New Device";
    static constexpr const char* kNewPanel = "New Panel";
    static constexpr const char* kNewController = "New JR-4";
    static constexpr int kFolderImage = 0;
    static constexpr int kDeviceImage = 3;

    struct StoredObject
    {
        std::string name;
        // Empty when the object's type names no model.
        std::string model;
        // An unfinished edit's copy.
        bool editCopy = false;
    };

    static FunctionTreeNode Build(const std::vector<StoredObject>& objects);
    // The panel models a new panel may take.
    static bool IsPanelModel(const std::string& model);
    static bool IsControllerModel(const std::string& model);
};
