/*
 * Builds the text lists the device pickers offer and limits how far a window rectangle can shrink.
 * Nothing is kept between calls: each list is read afresh from the tables and pairs a shown text
 * with a group id or device key. Both device lists pass through the same in-use test, and group
 * and device lists alike go through one case-blind sort. FindPrefix gives a position in a list
 * that was built earlier, so its result holds only for that list.
 */
#include "QJDevicePicking.h"

#include "CSrcDestDevQJ.h"
#include "IQJDeviceTables.h"
#include "QJDeviceTable.h"

#include <algorithm>
#include <cctype>
#include <strings.h>

namespace QJDevicePicking
{
namespace
{
std::string Upper(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::toupper(c); });
    return text;
}

void SortByText(std::vector<Entry>& entries)
{
    // A stable sort keeps entries whose texts differ only in case in table order.
    std::stable_sort(entries.begin(), entries.end(),
                     [](const Entry& a, const Entry& b) { return strcasecmp(a.text.c_str(), b.text.c_str()) < 0; });
}

bool InUse(const CSrcDestDevQJ& device)
{
    return device.kindWord != 0;
}
} // namespace

std::vector<Entry> GroupEntries(const IQJDeviceTables& tables, int kind, int currentGroupId, std::string& chosenGroup)
{
    std::vector<Entry> entries;
    // Cleared first, so the caller gets an empty name when no named group has the current id.
    chosenGroup.clear();
    for (const IQJDeviceTables::Group& group : tables.Groups(kind))
    {
        if (group.name.empty())
            continue;
        entries.push_back({group.name, group.id});
        if (group.id == currentGroupId)
            chosenGroup = group.name;
    }
    SortByText(entries);
    // Inserted after the sort to stay on top; sorted in, it would land behind a group such as
    // "1A", since digits come before "<".
    entries.insert(entries.begin(), Entry{"<BLANK>", -1});
    return entries;
}

std::vector<Entry> DevicesOfGroup(const IQJDeviceTables& tables, int kind, int groupId)
{
    if (groupId == -1)
        return {{"<Blank>", -1}};
    std::vector<Entry> entries;
    for (const CSrcDestDevQJ& device : tables.Devices(kind))
        if (device.group == groupId && InUse(device))
            entries.push_back({device.GetName8(), device.key});
    SortByText(entries);
    return entries;
}

std::vector<Entry> FilterDevices(const IQJDeviceTables& tables, int kind, const std::string& filter, int mode)
{
    const std::string wanted = Upper(filter);
    std::vector<Entry> entries;
    for (const CSrcDestDevQJ& device : tables.Devices(kind))
    {
        if (!InUse(device))
            continue;
        // An empty filter is found at position 0, so modes 0 and 1 then both list every in-use
        // device.
        const size_t at = Upper(device.GetName8()).find(wanted);
        if ((mode == 0 && at != std::string::npos) || (mode == 1 && at == 0))
            entries.push_back({device.GetName8(), device.key});
    }
    SortByText(entries);
    return entries;
}

int FindPrefix(const std::vector<Entry>& entries, const std::string& text)
{
    // Empty text compares zero characters and so matches the first entry.
    const auto found = std::find_if(entries.begin(), entries.end(),
                                    [&](const Entry& entry)
                                    { return strncasecmp(entry.text.c_str(), text.c_str(), text.size()) == 0; });
    return found == entries.end() ? -1 : static_cast<int>(found - entries.begin());
}

QRect KeepMinimumSize(QRect proposed, Edge dragged)
{
    const bool leftSide = dragged == Edge::Left || dragged == Edge::TopLeft || dragged == Edge::BottomLeft;
    const bool topSide = dragged == Edge::Top || dragged == Edge::TopLeft || dragged == Edge::TopRight;
    if (proposed.width() < kMinimumSide)
    {
        // The right edge stays put while the left one gives way. QRect::right() is left + width -
        // 1, hence the + 1: with right 499 the left becomes 200 and the width exactly 300.
        if (leftSide)
            proposed.setLeft(proposed.right() + 1 - kMinimumSide);
        else
            proposed.setWidth(kMinimumSide);
    }
    if (proposed.height() < kMinimumSide)
    {
        if (topSide)
            proposed.setTop(proposed.bottom() + 1 - kMinimumSide);
        else
            proposed.setHeight(kMinimumSide);
    }
    return proposed;
}
} // namespace QJDevicePicking
