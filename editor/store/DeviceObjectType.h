#pragma once

#include <string>

class CQnsData;

// The store type of a device's object. A device whose model a plug-in edits
// has that plug-in's name. One whose model none edits (a master-control
// chassis or panel) has "#<family>:<type>:<model>": its object holds no
// configuration, so its type is what the store alone can say of the device
// when the catalogue that named it is lost (a kill before a save).
class DeviceObjectType
{
public:
    static std::string Of(const CQnsData& record);

    // What a type made for a model without a plug-in says; false for any
    // other type.
    struct Described
    {
        int family = -1;
        int type = -1;
        std::string model;
    };
    static bool Read(const std::string& objectType, Described& device);
    // The model a description row gives the object: the described model,
    // else the type as it is.
    static std::string RowModel(const std::string& objectType);
};
