#pragma once

#include <string>
#include <vector>

// "Rename device" as the document asks it for a device of the data store:
// what the device is now and the names offered in; on IDOK the new name
// out. The model never changes by such a rename.
struct RenameDeviceArgs
{
    std::string caption;
    std::string currentName;
    std::string currentModel;
    std::string ipAddress;
    std::string node = "-NA-";
    std::vector<std::string> candidates;
    bool controller = false;
    // Refuses a new name that the data store's catalogue already holds.
    bool checkUnique = true;
    std::string newName;
};
