/*
 * Supplies fixed device tables and group lists in place of the panel's own. The constructor fills
 * both tables, and the kind passed by the caller selects between them: 5 gives the sources and any
 * other value the destinations.
 */
#pragma once

#include "CSrcDestDevQJ.h"
#include "IQJDeviceTables.h"
#include "QJDeviceTable.h"

#include <string>
#include <vector>

// Panel tables with a few sources and destinations; entries of kind word 0
// are not in use.
class FakeQJDeviceTables : public IQJDeviceTables
{
public:
    FakeQJDeviceTables()
    {
        Add(sources_, 1, "CAM   02", 0, 1);
        // The lower-case name, the entry not in use and the name with CAM in its middle give
        // filters and sorting something to get wrong.
        Add(sources_, 2, "cam   01", 0, 1);
        Add(sources_, 3, "VTR   01", 1, 1);
        Add(sources_, 4, "CAM   09", 0, 0);
        Add(sources_, 5, "MICCAM  ", 2, 1);
        Add(destinations_, 7, "MON   01", 3, 1);
    }

    const QJDeviceTable& Devices(int kind) const override { return kind == 5 ? sources_ : destinations_; }
    std::vector<Group> Groups(int kind) const override
    {
        if (kind != 5)
            return {{3, "MON"}};
        // The groups are neither in id nor in name order, and the last one has no name.
        return {{1, "VTR"}, {0, "CAM"}, {2, "MIC"}, {4, ""}};
    }

private:
    static void Add(QJDeviceTable& table, int key, const std::string& name, int group, int inUse)
    {
        CSrcDestDevQJ& device = table[static_cast<size_t>(key)];
        device.key = key;
        device.longName = name;
        device.group = group;
        device.kindWord = inUse;
    }

    QJDeviceTable sources_;
    QJDeviceTable destinations_;
};
