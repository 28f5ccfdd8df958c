#pragma once

#include <QRect>

#include <string>
#include <vector>

class IQJDeviceTables;

// What the two device pickers list and how small they may be dragged.
namespace QJDevicePicking
{
constexpr int kSources = 5;
constexpr int kMinimumSide = 300;

struct Entry
{
    std::string text;
    int data;
};

enum class Edge
{
    Left,
    Right,
    Top,
    Bottom,
    TopLeft,
    TopRight,
    BottomLeft,
    BottomRight
};

// "<BLANK>" first, then every named group; the name of the group with the
// current id comes back in chosenGroup.
std::vector<Entry> GroupEntries(const IQJDeviceTables& tables, int kind, int currentGroupId, std::string& chosenGroup);
// The in-use devices of the group, sorted; "<Blank>" alone for group -1.
std::vector<Entry> DevicesOfGroup(const IQJDeviceTables& tables, int kind, int groupId);
// The in-use devices whose name holds the filter (mode 0) or starts with it
// (mode 1), case ignored, sorted.
std::vector<Entry> FilterDevices(const IQJDeviceTables& tables, int kind, const std::string& filter, int mode);
// The first entry that begins with the text, case ignored; -1 none.
int FindPrefix(const std::vector<Entry>& entries, const std::string& text);
// Keeps a dragged window rectangle at least 300 x 300 at the dragged edge.
QRect KeepMinimumSize(QRect proposed, Edge dragged);
} // namespace QJDevicePicking
