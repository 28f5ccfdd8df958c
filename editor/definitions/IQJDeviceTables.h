#pragma once

#include <string>
#include <vector>

class QJDeviceTable;

// The device and group tables of a QJ panel configuration, as the pickers
// read them: kind 5 sources, any other destinations.
class IQJDeviceTables
{
public:
    struct Group
    {
        int id;
        std::string name;
    };

    virtual ~IQJDeviceTables() = default;

    virtual const QJDeviceTable& Devices(int kind) const = 0;
    virtual std::vector<Group> Groups(int kind) const = 0;
};
