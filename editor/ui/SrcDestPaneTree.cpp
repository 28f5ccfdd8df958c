/*
 * Builds the item trees that fill the source and destination panes and works out their check
 * states. The plain tree is made from the system's device list. The checked tree is made from one
 * panel's table, where the state of each group and of the root is merged from the entries' flags.
 * An entry's key doubles as its row index, so single lookups and flag changes first confirm that
 * the row at that index carries the key.
 */
#include "SrcDestPaneTree.h"

#include "CJR4Editor.h"
#include "CSrcDestDevQJ.h"
#include "CSrcDestDeviceList.h"
#include "QJPanelDeviceTables.h"

#include <strings.h>

#include <algorithm>
#include <utility>

namespace
{

constexpr const char* kLoopTopName = "LTOP";

// The common value of the states met, 2 when they differ, 0 when none.
class StateMerge
{
public:
    // A mixed result stays mixed, because a later 0 or 1 differs from 2 and sets it again: 1, 1,
    // 0, 1 gives 1, 1, 2, 2.
    void Add(int state)
    {
        if (count_++ == 0)
            state_ = state;
        else if (state_ != state)
            state_ = SrcDestPaneTree::kMixed;
    }
    int Result() const { return count_ == 0 ? SrcDestPaneTree::kUnchecked : state_; }

private:
    int count_ = 0;
    int state_ = SrcDestPaneTree::kUnchecked;
};

} // namespace

void SrcDestPaneTree::SortChildren(FunctionTreeNode& node)
{
    std::stable_sort(node.children.begin(), node.children.end(),
                     [](const FunctionTreeNode& a, const FunctionTreeNode& b)
                     { return strcasecmp(a.text.c_str(), b.text.c_str()) < 0; });
}

std::string SrcDestPaneTree::PlainItemText(const std::string& name8, const std::string& name4)
{
    return name8 + "  (" + name4 + ")";
}

FunctionTreeNode SrcDestPaneTree::Plain(const CSrcDestDeviceList& devices, bool sources)
{
    FunctionTreeNode root{RootText(sources), kRootImage, 0, {}};
    // The walk starts from -1 and ends at the first negative key. A key without a device record is
    // passed over.
    for (int key = devices.GetNextUsedKey(-1); key >= 0; key = devices.GetNextUsedKey(key))
    {
        const CSrcDestDeviceDef* device = devices.GetDeviceByKey(key);
        if (device == nullptr)
            continue;
        root.children.push_back({PlainItemText(device->longName, device->shortName),
                                 sources ? kSourceImage : kDestinationImage,
                                 static_cast<uint32_t>(key),
                                 {}});
    }
    SortChildren(root);
    return root;
}

QJDeviceTable& SrcDestPaneTree::Table(CCfgPanelQJ32& panel, bool sources)
{
    return sources ? panel.sources : panel.destinations;
}

FunctionTreeNode SrcDestPaneTree::Checked(const CJR4Editor& model, CCfgPanelQJ32& panel, bool sources)
{
    const QJDeviceTable& table = Table(panel, sources);
    FunctionTreeNode root{RootText(sources), RootState(table), 0, {}};
    std::vector<CCfgPanelQJ32::Groups>& groups = panel.GroupsOf(sources);
    // The reference writes straight into the panel, so each build replaces the groups recorded by
    // the one before.
    groups = QJPanelDeviceTables::NamedGroups(model, table);
    for (const CCfgPanelQJ32::Groups& group : groups)
    {
        // The group sits in the high half of the data and the mark in the low half: group 3 gives
        // 0x3FFFF, while its entry with key 5 gives 0x30005.
        FunctionTreeNode groupNode{group.name, GroupState(table, group.id), ItemData(group.id, kGroupMark), {}};
        for (const CSrcDestDevQJ& entry : table)
        {
            if (entry.group != group.id)
                continue;
            groupNode.children.push_back({entry.GetName8() + " (" + entry.GetName4() + ")",
                                          EntryState(table, entry.key),
                                          ItemData(group.id, entry.key),
                                          {}});
        }
        // Sorting applies to the entries within a group; the groups themselves keep the order
        // NamedGroups returned.
        SortChildren(groupNode);
        root.children.push_back(std::move(groupNode));
    }
    return root;
}

int SrcDestPaneTree::EntryState(const QJDeviceTable& table, int key)
{
    // A key outside the table, or one whose row carries another key, counts as checked.
    if (key < 0 || key >= static_cast<int>(table.size()) || table[static_cast<size_t>(key)].key != key)
        return kChecked;
    return table[static_cast<size_t>(key)].kindWord;
}

int SrcDestPaneTree::GroupState(const QJDeviceTable& table, int group)
{
    StateMerge merge;
    // Entries with a negative flag take no part, so a group holding nothing else reports
    // unchecked.
    for (const CSrcDestDevQJ& entry : table)
        if (entry.group == group && entry.kindWord >= 0)
            merge.Add(entry.kindWord);
    return merge.Result();
}

int SrcDestPaneTree::RootState(const QJDeviceTable& table)
{
    StateMerge merge;
    // The loop-top entry is left out so that its flag cannot turn the root mixed.
    for (const CSrcDestDevQJ& entry : table)
        if (entry.kindWord >= 0 && entry.key >= 0 && entry.GetName8() != kLoopTopName)
            merge.Add(EntryState(table, entry.key));
    return merge.Result();
}

bool SrcDestPaneTree::SetEntryFlag(QJDeviceTable& table, int key, int state)
{
    // Asked through the const table: asking makes no row.
    if (key < 0 || key >= static_cast<int>(table.size()) || std::as_const(table)[static_cast<size_t>(key)].key != key)
        return false;
    table[static_cast<size_t>(key)].kindWord = state;
    return true;
}
