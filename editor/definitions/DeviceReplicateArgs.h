#pragma once

#include "ReplicaNames.h"

#include <array>
#include <string>

class CDeviceListModel;
class CJR4Editor;

// The device replication dialog: the device to copy goes in; after IDOK the
// number of copies, the per-level values, the name parts worked out and
// whether the linked partner is copied too come back.
struct DeviceReplicateArgs
{
    int editorId = 7;
    CJR4Editor* model = nullptr;
    CDeviceListModel* list = nullptr;
    int row = -1;
    std::string name8;
    std::string name4;
    std::string categoryName;
    int partnerIndex = -1;
    bool replicateLinked = false;
    int count = 1;
    bool autoIncrement = true;
    std::array<int, 16> increments{};
    ReplicaNames::Parts parts;
};
