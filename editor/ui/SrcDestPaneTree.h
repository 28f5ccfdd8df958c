#pragma once

#include "CCfgPanelQJ32.h"
#include "FunctionTreeNode.h"

#include <cstdint>
#include <string>
#include <vector>

class CJR4Editor;
class CSrcDestDeviceList;

// What the source and destination panes show. The plain panes list every
// device of the system model; the check-box panes list a QJ panel's own
// entries by group, each with the check state that says whether the panel
// offers it (images 0 unchecked, 1 checked, 2 mixed).
class SrcDestPaneTree
{
public:
    static constexpr int kUnchecked = 0;
    static constexpr int kChecked = 1;
    static constexpr int kMixed = 2;
    static constexpr int kRootImage = 0;
    static constexpr int kSourceImage = 8;
    static constexpr int kDestinationImage = 6;
    // The low half of a group item's data.
    static constexpr uint32_t kGroupMark = 0xFFFF;

    static const char* RootText(bool sources) { return sources ? "Sources" : "Destinations"; }

    // The root and one "name8  (name4)" child per used device, data the
    // key, sorted by text.
    static FunctionTreeNode Plain(const CSrcDestDeviceList& devices, bool sources);
    static std::string PlainItemText(const std::string& name8, const std::string& name4);

    // The root (its state as image) and the named groups of the model's
    // group table that have panel entries, each with its entries; the
    // groups shown are recorded in the panel's group array.
    static FunctionTreeNode Checked(const CJR4Editor& model, CCfgPanelQJ32& panel, bool sources);
    static QJDeviceTable& Table(CCfgPanelQJ32& panel, bool sources);

    static uint32_t ItemData(int group, int key) { return static_cast<uint32_t>(group) * 65536u + (key & 0xFFFF); }
    static int KeyOf(uint32_t data) { return static_cast<int>(data & 0xFFFF); }
    static int GroupOf(uint32_t data) { return static_cast<int>(data >> 16); }
    static bool IsGroupData(uint32_t data) { return (data & 0xFFFF) == kGroupMark; }

    static int EntryState(const QJDeviceTable& table, int key);
    static int GroupState(const QJDeviceTable& table, int group);
    static int RootState(const QJDeviceTable& table);
    // Sets the selection flag of the entry with that key; false when the
    // entry at that index carries another key.
    static bool SetEntryFlag(QJDeviceTable& table, int key, int state);

private:
    static void SortChildren(FunctionTreeNode& node);
};
