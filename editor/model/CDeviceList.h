#pragma once

#include "CDevice.h"

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

class CArchive;

// The catalogue of the installation's devices kept by the data store: one
// slot per device with its identity record, its icon rectangle in the
// system view and whether it is selected there. Saved inside the document
// file. Slots are found by name through an index, so loading or checking
// thousands of devices stays fast.
class CDeviceList
{
public:
    // Brings an existing stored object of a device in line with the
    // device's model; called for every device that is added.
    using StoredTypeAligner = std::function<void(const std::string& name, const std::string& model)>;

    CDeviceList();

    void SetStoredTypeAligner(StoredTypeAligner aligner) { aligner_ = std::move(aligner); }

    // The new-document reset: every slot free.
    void OnNewDocument();
    void ResetAll();

    // 2 when the name is already catalogued (nothing changes), else 1.
    int AddDevice(const CQnsData& record);
    int RemoveDevice(const std::string& name);
    int FindIndexByName(const std::string& name) const;
    int GetDeviceData(const std::string& name, CQnsData& record) const;
    int SetDeviceData(const std::string& name, const CQnsData& record);
    int RefreshDevice(const std::string& name);

    int GetUsedCount() const { return usedCount_; }
    int GetDeviceSlotCount() const { return static_cast<int>(slots_.size()); }
    // No range check: callers stay below GetDeviceSlotCount.
    int IsSlotUsed(int index) const { return slots_[static_cast<std::size_t>(index)].IsInUse(); }
    int GetNameAt(int index, std::string& name) const;
    int GetDeviceRect(const std::string& name, DeviceRect& rect) const;
    int SetDeviceRect(const std::string& name, const DeviceRect& rect);
    // Selects one slot and deselects the others; both rectangles, grown by
    // 10, are what the caller repaints.
    int SelectDeviceAt(int index, DeviceRect& newRect, DeviceRect& oldRect);
    int IsSelectedAt(int index) const;

    void Serialize(CArchive& archive);

private:
    static constexpr int kGrowBy = 30;
    static constexpr int kSelectionMargin = 10;

    bool IsInside(int index) const { return index >= 0 && index < GetDeviceSlotCount(); }
    int TakeFreeSlot();
    void FreeAllSlots();
    void IndexName(const std::string& name, int index);
    void UnindexName(const std::string& name, int index);
    void StoreDevices(CArchive& archive) const;
    void LoadDevices(CArchive& archive);

    std::vector<CDevice> slots_;
    int usedCount_ = 0;
    std::set<int> freeSlots_;
    // Used slots by device name; the lowest slot of a name is its device.
    std::map<std::string, std::set<int>> slotsByName_;
    StoredTypeAligner aligner_;
};
