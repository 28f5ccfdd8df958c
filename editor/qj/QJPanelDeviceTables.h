#pragma once

#include "CCfgPanelQJ32.h"
#include "IQJDeviceTables.h"

class CJR4Editor;

// The source and destination tables of a QJ panel and their groups, as the
// device pickers read them.
class QJPanelDeviceTables : public IQJDeviceTables
{
public:
    static constexpr int kSources = 5;

    explicit QJPanelDeviceTables(const CCfgPanelQJ32& panel) : panel_(panel) {}

    const QJDeviceTable& Devices(int kind) const override;
    std::vector<Group> Groups(int kind) const override;
    // The group of the table entry at the index; -1 outside the table.
    int GroupAt(int kind, int index) const;

    // The named groups of the controller's group table that hold entries of
    // the table, in group-table order.
    static std::vector<CCfgPanelQJ32::Groups> NamedGroups(const CJR4Editor& controller, const QJDeviceTable& table);
    // The panel's source and destination group arrays, which the pickers
    // list, made from the controller's group names.
    static void RecordGroups(CCfgPanelQJ32& panel, const CJR4Editor& controller);

private:
    const CCfgPanelQJ32& panel_;
};
