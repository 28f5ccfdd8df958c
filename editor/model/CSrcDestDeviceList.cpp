#include "CSrcDestDeviceList.h"

#include <algorithm>
#include <cctype>
#include <utility>

namespace
{
std::string LookupNameOf(const std::string& name)
{
    return name.substr(0, std::min(name.size(), CSrcDestDeviceDef::kLookupNameLength));
}

std::string WithoutTrailingSpace(const std::string& text)
{
    std::size_t end = text.size();
    while (end > 0 && std::isspace(static_cast<unsigned char>(text[end - 1])))
        --end;
    return text.substr(0, end);
}

constexpr int kShortNameKind = 1;
constexpr int kLongNameKind = 2;
} // namespace

int CSrcDestDeviceList::AddDevice(const CSrcDestDeviceDef& record)
{
    if (!record.longName.empty() && FindIndexByName(record.longName) >= 0)
        return -1;
    const int slot = GetFreeSlot();
    SetDeviceAt(slot, record);
    return slot;
}

int CSrcDestDeviceList::GetFreeSlot()
{
    const std::size_t start = handedOutForChanging_ ? 0 : std::min(freeSearchStart_, slots_.size());
    const auto free = std::find_if(slots_.begin() + static_cast<std::ptrdiff_t>(start), slots_.end(),
                                   [](const CSrcDestDeviceDef& device) { return device.inUse == 0; });
    freeSearchStart_ = static_cast<std::size_t>(free - slots_.begin());
    if (freeSearchStart_ == slots_.size())
        slots_.resize(slots_.size() + kGrowStep);
    return static_cast<int>(freeSearchStart_);
}

int CSrcDestDeviceList::SetDeviceAt(int slot, const CSrcDestDeviceDef& record)
{
    if (!IsSlot(slot))
        return -1;
    CSrcDestDeviceDef& stored = slots_[static_cast<std::size_t>(slot)];
    stored.Assign(record);
    stored.inUse = 1;
    keyMarks_.Reserve(stored.key);
    stored.lookupName_ = LookupNameOf(stored.longName);
    NoteSlot(slot);
    return 1;
}

int CSrcDestDeviceList::SetDeviceByKey(int key, const CSrcDestDeviceDef& record)
{
    const int slot = FindIndexByKey(key);
    return slot < 0 ? 0 : SetDeviceAt(slot, record);
}

int CSrcDestDeviceList::FindIndexByKey(int key) const
{
    if (slots_.empty() || GetDeviceSlotCount() >= kMaxSlotsForKeyLookup)
        return -1;
    return keyIndex_.Find(
        key, [&](int slot) { return SlotHoldsKey(slot, key); }, [&] { return ScanForKey(key); },
        !handedOutForChanging_);
}

CSrcDestDeviceDef* CSrcDestDeviceList::GetDeviceByKey(int key)
{
    return GetDeviceAt(FindIndexByKey(key));
}

const CSrcDestDeviceDef* CSrcDestDeviceList::GetDeviceByKey(int key) const
{
    return GetDeviceAt(FindIndexByKey(key));
}

int CSrcDestDeviceList::GetDeviceCopy(int key, CSrcDestDeviceDef& out) const
{
    const CSrcDestDeviceDef* device = GetDeviceByKey(key);
    if (device == nullptr)
        return 0;
    device->CopyTo(out);
    return 1;
}

CSrcDestDeviceDef* CSrcDestDeviceList::GetDeviceAt(int slot)
{
    if (!IsSlot(slot))
        return nullptr;
    if (!handedOutForChanging_)
        handedOutForChanging_ = true;
    return &slots_[static_cast<std::size_t>(slot)];
}

const CSrcDestDeviceDef* CSrcDestDeviceList::GetDeviceAt(int slot) const
{
    return IsSlot(slot) ? &slots_[static_cast<std::size_t>(slot)] : nullptr;
}

int CSrcDestDeviceList::GetNextUsedSlot(int slot) const
{
    for (int next = std::max(slot + 1, 0); next < GetDeviceSlotCount(); ++next)
    {
        if (slots_[static_cast<std::size_t>(next)].inUse != 0)
            return next;
    }
    return -1;
}

int CSrcDestDeviceList::GetNextUsedKey(int key) const
{
    int slot = -1;
    if (key != -1)
    {
        slot = FindIndexByKey(key);
        if (slot < 0)
            return -1;
    }
    for (slot = GetNextUsedSlot(slot); slot >= 0; slot = GetNextUsedSlot(slot))
    {
        const int nextKey = slots_[static_cast<std::size_t>(slot)].key;
        // A key met again later in slot order was visited at its first slot.
        if (FindIndexByKey(nextKey) == slot)
            return nextKey;
    }
    return -1;
}

int CSrcDestDeviceList::FindIndexByName(const std::string& name) const
{
    const std::string lookupName = LookupNameOf(name);
    return nameIndex_.Find(
        lookupName, [&](int slot) { return SlotHoldsLookupName(slot, lookupName); },
        [&] { return ScanForLookupName(lookupName); }, !handedOutForChanging_);
}

int CSrcDestDeviceList::FindKeyByName(const std::string& name) const
{
    const CSrcDestDeviceDef* device = GetDeviceAt(FindIndexByName(name));
    return device != nullptr ? device->key : -1;
}

CSrcDestDeviceDef* CSrcDestDeviceList::GetDeviceByName(const std::string& name)
{
    const CSrcDestDeviceDef* device = std::as_const(*this).GetDeviceAt(FindIndexByName(name));
    return device != nullptr ? GetDeviceByKey(device->key) : nullptr;
}

std::string CSrcDestDeviceList::GetNameByKey(int key, int kind) const
{
    const CSrcDestDeviceDef* device = GetDeviceByKey(key);
    if (device == nullptr)
        return {};
    if (kind == kShortNameKind)
        return device->shortName;
    if (kind == kLongNameKind)
        return device->longName;
    return {};
}

std::string CSrcDestDeviceList::GetName8ByKey(int key) const
{
    return GetNameByKey(key, kLongNameKind);
}

int CSrcDestDeviceList::NameExists(const std::string& name) const
{
    if (name.empty())
        return 0;
    return std::any_of(slots_.begin(), slots_.end(),
                       [&](const CSrcDestDeviceDef& device) { return device.longName == name; })
               ? 1
               : 0;
}

int CSrcDestDeviceList::FindIndexByTrimmedName(const std::string& name) const
{
    const std::string trimmed = WithoutTrailingSpace(name);
    const auto found =
        std::find_if(slots_.begin(), slots_.end(),
                     [&](const CSrcDestDeviceDef& device) { return WithoutTrailingSpace(device.longName) == trimmed; });
    return found != slots_.end() ? static_cast<int>(found - slots_.begin()) : -1;
}

int CSrcDestDeviceList::FindKeyByTrimmedName(const std::string& name) const
{
    const CSrcDestDeviceDef* device = GetDeviceAt(FindIndexByTrimmedName(name));
    return device != nullptr ? device->key : -1;
}

int CSrcDestDeviceList::GetUsedCount() const
{
    return static_cast<int>(
        std::count_if(slots_.begin(), slots_.end(), [](const CSrcDestDeviceDef& device) { return device.inUse != 0; }));
}

void CSrcDestDeviceList::Clear()
{
    for (CSrcDestDeviceDef& device : slots_)
    {
        device.inUse = 0;
        device.ClearLevels();
    }
    keyMarks_.ReleaseAll();
    changeCounter_ = 0;
    StartAfresh();
}

void CSrcDestDeviceList::RemoveAll()
{
    slots_.clear();
    keyMarks_.ReleaseAll();
    StartAfresh();
}

void CSrcDestDeviceList::NoteChange()
{
    changeCounter_ = changeCounter_ >= kChangeCounterWrap ? 1 : changeCounter_ + 1;
}

void CSrcDestDeviceList::CopyFrom(const CSrcDestDeviceList& other)
{
    if (&other == this)
        return;
    slots_.resize(other.slots_.size());
    for (std::size_t slot = 0; slot < slots_.size(); ++slot)
    {
        CSrcDestDeviceDef& target = slots_[slot];
        const CSrcDestDeviceDef& source = other.slots_[slot];
        target.longName = source.longName;
        target.shortName = source.shortName;
        target.key = source.key;
        target.machineControl = source.machineControl;
        target.lookupName_ = source.lookupName_;
        target.optionA = source.optionA;
        target.optionB = source.optionB;
        target.optionC = source.optionC;
        target.tally = source.tally;
        target.inUse = source.inUse;
        target.levels = source.levels;
    }
    StartAfresh();
    for (int slot = GetNextUsedSlot(-1); slot >= 0; slot = GetNextUsedSlot(slot))
        NoteSlot(slot);
}

bool CSrcDestDeviceList::SlotHoldsKey(int slot, int key) const
{
    const CSrcDestDeviceDef* device = GetDeviceAt(slot);
    return device != nullptr && device->inUse != 0 && device->key == key;
}

bool CSrcDestDeviceList::SlotHoldsLookupName(int slot, const std::string& lookupName) const
{
    const CSrcDestDeviceDef* device = GetDeviceAt(slot);
    return device != nullptr && device->inUse != 0 && device->lookupName_ == lookupName;
}

int CSrcDestDeviceList::ScanForKey(int key) const
{
    for (int slot = GetNextUsedSlot(-1); slot >= 0; slot = GetNextUsedSlot(slot))
    {
        if (slots_[static_cast<std::size_t>(slot)].key == key)
            return slot;
    }
    return -1;
}

int CSrcDestDeviceList::ScanForLookupName(const std::string& lookupName) const
{
    for (int slot = GetNextUsedSlot(-1); slot >= 0; slot = GetNextUsedSlot(slot))
    {
        if (slots_[static_cast<std::size_t>(slot)].lookupName_ == lookupName)
            return slot;
    }
    return -1;
}

void CSrcDestDeviceList::NoteSlot(int slot)
{
    const CSrcDestDeviceDef& stored = slots_[static_cast<std::size_t>(slot)];
    keyIndex_.Note(stored.key, slot, [&](int other) { return SlotHoldsKey(other, stored.key); });
    nameIndex_.Note(stored.lookupName_, slot,
                    [&](int other) { return SlotHoldsLookupName(other, stored.lookupName_); });
}

void CSrcDestDeviceList::StartAfresh()
{
    keyIndex_.Clear();
    nameIndex_.Clear();
    freeSearchStart_ = 0;
    handedOutForChanging_ = false;
}
