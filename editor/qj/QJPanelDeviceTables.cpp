/*
 * Answers the pickers from a panel it only refers to, so that panel must outlive the object.
 * Devices are read live from the panel's tables, but group lists come from arrays that
 * RecordGroups stored there, so they keep their old content after a change to the tables or group
 * names until it runs again.
 */
#include "QJPanelDeviceTables.h"

#include "CJR4Editor.h"

#include <set>

const QJDeviceTable& QJPanelDeviceTables::Devices(int kind) const
{
    return kind == kSources ? panel_.sources : panel_.destinations;
}

std::vector<IQJDeviceTables::Group> QJPanelDeviceTables::Groups(int kind) const
{
    std::vector<Group> groups;
    for (const CCfgPanelQJ32::Groups& group : panel_.GroupsOf(kind == kSources))
        groups.push_back({group.id, group.name});
    return groups;
}

int QJPanelDeviceTables::GroupAt(int kind, int index) const
{
    const QJDeviceTable& table = Devices(kind);
    // The negative test comes before the cast to size_t, which would turn -1 into a huge index.
    return index >= 0 && index < static_cast<int>(table.size()) ? table[static_cast<size_t>(index)].group : -1;
}

std::vector<CCfgPanelQJ32::Groups> QJPanelDeviceTables::NamedGroups(const CJR4Editor& controller,
                                                                    const QJDeviceTable& table)
{
    // Collects each group id once, however many entries share it.
    std::set<int> used;
    for (const CSrcDestDevQJ& entry : table)
        used.insert(entry.group);
    std::vector<CCfgPanelQJ32::Groups> groups;
    for (const GroupName& group : controller.Groups().Table(CJR4GroupTables::kGroupTable).Records())
        if (!group.name.empty() && used.count(group.id) > 0)
            groups.push_back({group.id, group.name});
    return groups;
}

void QJPanelDeviceTables::RecordGroups(CCfgPanelQJ32& panel, const CJR4Editor& controller)
{
    panel.GroupsOf(true) = NamedGroups(controller, panel.sources);
    panel.GroupsOf(false) = NamedGroups(controller, panel.destinations);
}
