/*
 * Holds devices in reusable slots and keeps several things in step: the in-use flag of each slot,
 * the count of used slots, the set of free slot indexes, and a map from name to the slots that
 * bear it. Calls by name look the slot up in that map; calls by index check the range and go
 * straight to the slot. Adding takes a slot from the free set and removing gives it back, so a
 * device's index stays the same while it is stored. Storing writes the used slots alone, so
 * indexes may differ after a load.
 */
#include "CDeviceList.h"

#include "CArchive.h"

CDeviceList::CDeviceList()
{
    FreeAllSlots();
}

void CDeviceList::OnNewDocument()
{
    for (CDevice& slot : slots_)
        slot.OnNewDocument();
    // FreeAllSlots leaves the in-use flags alone, so they are cleared first; otherwise
    // StoreDevices would still write the old devices.
    FreeAllSlots();
}

void CDeviceList::ResetAll()
{
    for (CDevice& slot : slots_)
        slot.SetInUse(0);
    FreeAllSlots();
}

int CDeviceList::AddDevice(const CQnsData& record)
{
    // A name already present ends the call with 2 before the aligner runs or a slot is taken.
    if (FindIndexByName(record.GetName()) >= 0)
        return 2;
    if (aligner_)
        aligner_(record.GetName(), record.GetModel());
    // Copied before TakeFreeSlot, which may resize slots_, so record is no longer needed by then
    // even if it refers into a slot.
    CQnsData refreshed;
    refreshed.CopyFrom(record);
    refreshed.UpdateFromActiveList();
    const int index = TakeFreeSlot();
    CDevice& slot = slots_[static_cast<std::size_t>(index)];
    slot.SetInUse(1);
    // A slot freed by a new document or a load keeps the place where its
    // former device was drawn; the new device has none, as in a new slot,
    // until it is drawn, and one never drawn (an edit copy) must not catch
    // the clicks aimed at the device drawn there now.
    slot.SetRect(DeviceRect{});
    slot.Record().CopyFrom(refreshed);
    IndexName(slot.Record().GetName(), index);
    ++usedCount_;
    return 1;
}

int CDeviceList::RemoveDevice(const std::string& name)
{
    const int index = FindIndexByName(name);
    if (index < 0)
        return 0;
    CDevice& slot = slots_[static_cast<std::size_t>(index)];
    slot.SetInUse(0);
    // An empty rectangle: Contains needs x >= -1 and x < -1, so no point hits the removed device.
    slot.SetRect(DeviceRect{-1, -1, -1, -1});
    UnindexName(name, index);
    freeSlots_.insert(index);
    --usedCount_;
    return 1;
}

int CDeviceList::FindIndexByName(const std::string& name) const
{
    auto found = slotsByName_.find(name);
    // SetDeviceData can give two slots one name; the first index in the set then answers for both.
    return found == slotsByName_.end() ? -1 : *found->second.begin();
}

int CDeviceList::GetDeviceData(const std::string& name, CQnsData& record) const
{
    const int index = FindIndexByName(name);
    if (index < 0)
        return 0;
    record.CopyFrom(slots_[static_cast<std::size_t>(index)].Record());
    return 1;
}

int CDeviceList::SetDeviceData(const std::string& name, const CQnsData& record)
{
    const int index = FindIndexByName(name);
    if (index < 0)
        return 0;
    CQnsData& stored = slots_[static_cast<std::size_t>(index)].Record();
    // The old name must leave the map before CopyFrom overwrites it; the new record may carry
    // another name.
    UnindexName(stored.GetName(), index);
    stored.CopyFrom(record);
    IndexName(stored.GetName(), index);
    return 1;
}

int CDeviceList::RefreshDevice(const std::string& name)
{
    const int index = FindIndexByName(name);
    if (index < 0)
        return 0;
    return slots_[static_cast<std::size_t>(index)].Record().UpdateFromActiveList();
}

int CDeviceList::GetNameAt(int index, std::string& name) const
{
    if (!IsInside(index))
        return 0;
    // A free slot gives 0 with an emptied name, an index outside gives 0 with the name untouched.
    name.clear();
    const CDevice& slot = slots_[static_cast<std::size_t>(index)];
    if (!slot.IsInUse())
        return 0;
    name = slot.Record().GetName();
    return 1;
}

int CDeviceList::GetDeviceRect(const std::string& name, DeviceRect& rect) const
{
    const int index = FindIndexByName(name);
    if (index < 0)
        return 0;
    rect = slots_[static_cast<std::size_t>(index)].GetRect();
    return 1;
}

int CDeviceList::SetDeviceRect(const std::string& name, const DeviceRect& rect)
{
    const int index = FindIndexByName(name);
    if (index < 0)
        return 0;
    slots_[static_cast<std::size_t>(index)].SetRect(rect);
    return 1;
}

int CDeviceList::SelectDeviceAt(int index, DeviceRect& newRect, DeviceRect& oldRect)
{
    if (!IsInside(index))
        return 0;
    CDevice& chosen = slots_[static_cast<std::size_t>(index)];
    chosen.Record().UpdateFromActiveList();
    chosen.SetSelected(1);
    newRect = chosen.GetRect().Inflated(kSelectionMargin);
    // Stays empty when no other slot was selected, as when the selected device is chosen again.
    oldRect = DeviceRect{};
    for (int other = 0; other < GetDeviceSlotCount(); ++other)
    {
        CDevice& slot = slots_[static_cast<std::size_t>(other)];
        if (other == index || !slot.IsSelected())
            continue;
        slot.SetSelected(0);
        oldRect = slot.GetRect().Inflated(kSelectionMargin);
    }
    return 1;
}

int CDeviceList::IsSelectedAt(int index) const
{
    return IsInside(index) && slots_[static_cast<std::size_t>(index)].IsSelected() ? 1 : 0;
}

void CDeviceList::Serialize(CArchive& archive)
{
    if (archive.IsStoring())
        StoreDevices(archive);
    else
        LoadDevices(archive);
}

void CDeviceList::StoreDevices(CArchive& archive) const
{
    // LoadDevices reads this many records, so usedCount_ must equal the number of slots in use.
    archive.WriteInt32(usedCount_);
    for (const CDevice& slot : slots_)
    {
        if (!slot.IsInUse())
            continue;
        const CQnsData& record = slot.Record();
        archive.WriteInt32(slot.IsInUse());
        archive.WriteInt32(record.GetType());
        archive.WriteInt32(record.GetFamily());
        archive.WriteString(record.GetIpAddress());
        archive.WriteString(record.GetModel());
        archive.WriteString(record.GetName());
        archive.WriteInt32(record.GetConfigPort());
        // Written twice because the loader reads two values, one for SetNodeIdWord and one for
        // SetNodeId.
        archive.WriteInt32(record.GetNodeId());
        archive.WriteInt32(record.GetNodeId());
    }
}

// Every record goes through AddDevice, so stored objects are aligned and
// records refreshed as for a new device, and a repeated name is dropped.
void CDeviceList::LoadDevices(CArchive& archive)
{
    ResetAll();
    const int32_t count = archive.ReadInt32();
    for (int32_t i = 0; i < count; ++i)
    {
        CQnsData record;
        archive.ReadInt32(); // the in-use flag: every stored slot was in use
        // The archive holds 32 bits; the cast keeps the low 16.
        record.SetType(static_cast<int16_t>(archive.ReadInt32()));
        record.SetFamily(static_cast<int16_t>(archive.ReadInt32()));
        record.SetIpAddress(archive.ReadString());
        record.SetModel(archive.ReadString());
        record.SetName(archive.ReadString());
        record.SetConfigPort(archive.ReadInt32());
        record.SetNodeIdWord(archive.ReadInt32());
        record.SetNodeId(archive.ReadInt32());
        AddDevice(record);
    }
}

int CDeviceList::TakeFreeSlot()
{
    if (freeSlots_.empty())
    {
        // The old size is the first new index, so just the added slots enter the free set.
        const int first = GetDeviceSlotCount();
        slots_.resize(slots_.size() + kGrowBy);
        for (int index = first; index < GetDeviceSlotCount(); ++index)
            freeSlots_.insert(index);
    }
    const int index = *freeSlots_.begin();
    freeSlots_.erase(freeSlots_.begin());
    return index;
}

void CDeviceList::FreeAllSlots()
{
    // Existing slots are kept for reuse; only an empty list gets its first kGrowBy.
    if (slots_.empty())
        slots_.resize(kGrowBy);
    usedCount_ = 0;
    slotsByName_.clear();
    freeSlots_.clear();
    for (int index = 0; index < GetDeviceSlotCount(); ++index)
        freeSlots_.insert(index);
}

void CDeviceList::IndexName(const std::string& name, int index)
{
    slotsByName_[name].insert(index);
}

void CDeviceList::UnindexName(const std::string& name, int index)
{
    auto found = slotsByName_.find(name);
    if (found == slotsByName_.end())
        return;
    found->second.erase(index);
    // No empty set may stay, since FindIndexByName reads the first element of the set it finds.
    if (found->second.empty())
        slotsByName_.erase(found);
}
