#pragma once

#include "ReplicaNames.h"

#include <array>
#include <string>

class CDeviceListModel;
class CJR4Editor;
class CSrcDestEditor;

// The device replication dialog: the device to copy goes in; after IDOK the
// number of copies, the per-level values, the name parts worked out and
// whether the linked partner is copied too come back.
struct DeviceReplicateArgs
{
    DeviceReplicateArgs()
    {
        increments.fill(1);
        tiePools.fill(-1);
        attributes.fill(-1);
    }

    int editorId = 7;
    CJR4Editor* model = nullptr;
    CDeviceListModel* list = nullptr;
    const CSrcDestEditor* editor = nullptr;
    int row = -1;
    std::string name8;
    std::string name4;
    std::string categoryName;
    int partnerIndex = -1;
    bool replicateLinked = false;
    int count = 1;
    bool autoIncrement = true;
    std::array<int, 16> increments{};
    std::array<int, 16> tiePools{};
    std::array<int, 16> attributes{};
    std::string description;
    // The linked device's name numbers, for the capacity message.
    ReplicaNames::Parts linkedParts;
    ReplicaNames::Parts parts;
};
