#pragma once

#include <string>
#include <vector>

class CDeviceLinkMap;
class CDeviceListModel;
class CJR4Editor;

// What the device linker decides without its window: the rows of primary
// and secondary names the user builds by dropping devices, the links queued
// for clearing, and what OK writes into the model's link map and the
// editor's device list. Nothing changes outside before ApplyOk.
class CDeviceLinkerModel
{
public:
    enum Column
    {
        kPrimary = 0,
        kSecondary = 1
    };

    struct LinkRow
    {
        std::string primary;
        std::string secondary;
    };

    struct TreeDevice
    {
        std::string text; // eight-character name " (" four-character name ")"
        std::string name8;
        unsigned data;
    };

    struct TreeGroup
    {
        std::string name;
        unsigned data;
        std::vector<TreeDevice> devices;
    };

    CDeviceLinkerModel(int listType, CDeviceListModel& list, CJR4Editor& model);

    // The devices of each eight-character group, in group-table order.
    std::vector<TreeGroup> TreeGroups() const;
    const std::vector<LinkRow>& Rows() const { return rows_; }
    int LastDropRow() const { return lastDropRow_; }
    int LastDropColumn() const { return lastDropColumn_; }

    // A drop onto no selected row: the names go one by one from the row on.
    void DropNames(const std::vector<std::string>& names, int row, int column);
    // A drop onto selected rows: one name per row, the names repeating.
    void DropOnSelectedRows(const std::vector<std::string>& names, const std::vector<int>& selected, int column);
    // A double click in the tree: the name goes after the last drop.
    void AddAfterLastDrop(const std::string& name);
    // Asks, then removes the rows and queues their links for clearing.
    void ClearLinks(std::vector<int> selected);
    void LoadLinks();
    void ApplyOk();

    // The row holding the name in either column; -1 none.
    int PositionOf(const std::string& name) const;

private:
    bool PlaceLinkedPair(const std::string& name, int row);
    bool PlaceAlone(const std::string& name, int row, int column);
    bool PlaceOne(const std::string& name, int& row, int column, bool report);
    void MakeRowAt(int row);
    void QueueLinkOf(const std::string& name);
    void ClearListLink(int index);
    void WriteLink(const std::string& primary, const std::string& secondary);
    void ShowLinkInList(const std::string& name, int linkIndex, int linkRole, const std::string& linkName);
    CDeviceLinkMap& LinkMap() const;

    int listType_;
    CDeviceListModel& list_;
    CJR4Editor& model_;
    std::vector<LinkRow> rows_;
    std::vector<int> clearQueue_;
    bool linksToClear_ = false;
    int lastDropRow_ = -1;
    int lastDropColumn_ = -1;
};
