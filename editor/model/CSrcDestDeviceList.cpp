/*
 * Keeps device records in a growable array of slots and finds them by key or by name through
 * indexes of the used slots. Storing a record ends in IndexSlot, which compares it with what the
 * indexes last held for its slot and moves the entries that differ. Slots handed out for editing
 * are noted in editedSlots_, and the look-ups through those indexes bring them up to date first,
 * under a mutex, so even const look-ups may write the mutable indexes. The walk by keys is derived
 * from the indexes on first use and dropped when a change could alter it.
 */
#include "CSrcDestDeviceList.h"

#include <algorithm>
#include <cctype>
#include <string_view>
#include <utility>

namespace
{
// The result is a view into name, so that string must outlive it. A name shorter than the limit
// comes back whole.
std::string_view LookupNameOf(const std::string& name)
{
    return std::string_view(name).substr(0, CSrcDestDeviceDef::kLookupNameLength);
}

// The name index holds each name without its trailing blanks, so that it
// serves both the exact look-ups and those of names read from panel texts.
std::string_view IndexedFormOf(std::string_view lookupName)
{
    // Different names can share this form, such as "CAM" and "CAM ", which is why the look-ups
    // hand First a predicate that checks the candidates.
    return CSrcDestDeviceList::WithoutTrailingSpace(lookupName);
}

// Strips spaces only, where WithoutTrailingSpace strips all white space: "CAM" followed by a tab
// and a space keeps its tab here but loses both there. A name of nothing but spaces gives an empty
// view.
std::string_view WithoutTrailingBlanks(std::string_view name)
{
    const std::size_t end = name.find_last_not_of(' ');
    return end == std::string_view::npos ? std::string_view() : name.substr(0, end + 1);
}

// The width a panel text pads an 8-character name to.
constexpr std::size_t kPaddedNameWidth = 8;

constexpr int kShortNameKind = 1;
constexpr int kLongNameKind = 2;
} // namespace

// Written out because a mutex and an atomic cannot be copied. Only the records within the slot
// count are taken, not the spare ones behind them, and their flags start as false, so a later
// reuse resets them in full. Live edits stay with the other list.
CSrcDestDeviceList::CSrcDestDeviceList(const CSrcDestDeviceList& other)
    : slots_(other.slots_.begin(), other.SlotsEnd()), slotCount_(other.slotCount_), restAsNew_(other.slotCount_, false),
      changeCounter_(other.changeCounter_), keyMarks_(other.keyMarks_)
{
    IndexAllSlots();
}

CSrcDestDeviceList::CSrcDestDeviceList(CSrcDestDeviceList&& other) noexcept
    : slots_(std::move(other.slots_)), slotCount_(other.slotCount_), restAsNew_(std::move(other.restAsNew_)),
      changeCounter_(other.changeCounter_), keyMarks_(other.keyMarks_)
{
    // A moved-from vector has an unspecified size. Emptying both keeps records and flags the same
    // length, which SetSlotCount relies on when the other list is filled again.
    other.slots_.clear();
    other.restAsNew_.clear();
    IndexAllSlots();
    // The other list still has its old slot count and indexes that name the records just taken;
    // this brings both back to an empty list.
    other.RemoveAll();
}

CSrcDestDeviceList& CSrcDestDeviceList::operator=(const CSrcDestDeviceList& other)
{
    if (&other != this)
    {
        // This also drops the spare records past the slots of this list, so the flags assigned
        // below match the records one for one.
        slots_.assign(other.slots_.begin(), other.SlotsEnd());
        slotCount_ = other.slotCount_;
        restAsNew_.assign(slotCount_, false);
        changeCounter_ = other.changeCounter_;
        keyMarks_ = other.keyMarks_;
        IndexAllSlots();
    }
    return *this;
}

CSrcDestDeviceList& CSrcDestDeviceList::operator=(CSrcDestDeviceList&& other) noexcept
{
    // Without this check a self-move would clear the list's own records below.
    if (&other != this)
    {
        slots_ = std::move(other.slots_);
        slotCount_ = other.slotCount_;
        restAsNew_ = std::move(other.restAsNew_);
        other.slots_.clear();
        other.restAsNew_.clear();
        changeCounter_ = other.changeCounter_;
        keyMarks_ = other.keyMarks_;
        IndexAllSlots();
        other.RemoveAll();
    }
    return *this;
}

int CSrcDestDeviceList::AddDevice(const CSrcDestDeviceDef& record)
{
    // The copy is needed because the moving overload writes the slot's optionE and sync into the
    // record it is given.
    return AddDevice(CSrcDestDeviceDef(record));
}

int CSrcDestDeviceList::AddDevice(CSrcDestDeviceDef&& record)
{
    // Only used slots are in the name index, so a name left in an unused slot does not block the
    // add. Two names alike in their first kLookupNameLength characters count as the same.
    if (!record.longName.empty() && FindIndexByName(record.longName) >= 0)
        return -1;
    const int slot = GetFreeSlot();
    // Taken after GetFreeSlot, which may grow slots_ and move the records.
    CSrcDestDeviceDef& stored = slots_[static_cast<std::size_t>(slot)];
    // The move below overwrites the whole stored record, so the two members the slot keeps are put
    // into the incoming record first.
    record.optionE = stored.optionE;
    record.sync = stored.sync;
    stored = std::move(record);
    StoreInSlot(slot);
    return slot;
}

int CSrcDestDeviceList::MakeDevice(std::string longName, RowValues&& row)
{
    // A refused name returns before anything is taken from row, so the caller's values are still
    // whole.
    if (!longName.empty() && FindIndexByName(longName) >= 0)
        return -1;
    const int slot = GetFreeSlot();
    CSrcDestDeviceDef& record = NewRecordAt(slot);
    record.longName = std::move(longName);
    record.key = row.key;
    record.shortName = std::move(row.shortName);
    record.group = row.group;
    record.shortGroup = row.shortGroup;
    record.levels = row.levels;
    record.optionC = row.optionC;
    // Only row members were set, so restAsNew_ is left as it is and a later reuse of the slot can
    // take the short reset.
    StoreRowInSlot(slot);
    return slot;
}

int CSrcDestDeviceList::GetFreeSlot()
{
    // A record held for changing may have been marked unused; indexing it again lowers
    // freeSearchStart_ to its slot before the search begins.
    const auto lock = IndexEditedSlots();
    // The slot found is not marked as taken: a second call returns the same one until a record is
    // stored in it.
    const auto free = std::find_if(std::as_const(slots_).begin() + static_cast<std::ptrdiff_t>(freeSearchStart_),
                                   SlotsEnd(), [](const CSrcDestDeviceDef& device) { return device.inUse == 0; });
    freeSearchStart_ = static_cast<std::size_t>(free - slots_.cbegin());
    // With no free slot the search stops at the slot count, which is also the index of the first
    // slot about to be added: 10 used slots grow to 20 and the result is 10.
    if (freeSearchStart_ == slotCount_)
    {
        SetSlotCount(slotCount_ + kGrowStep);
        // IndexSlot writes indexed_ at the slot's own position, so it must have an entry for every
        // slot. The added entries start as unused, like their slots.
        indexed_.resize(slotCount_);
        // A list grown too large for key look-ups has no walk by keys.
        ForgetKeyWalk();
    }
    return static_cast<int>(freeSearchStart_);
}

int CSrcDestDeviceList::SetDeviceAt(int slot, const CSrcDestDeviceDef& record)
{
    if (!IsSlot(slot))
        return -1;
    // There is no check for a repeated name here, and storing marks the slot used even if it was
    // free.
    slots_[static_cast<std::size_t>(slot)].Assign(record);
    StoreInSlot(slot);
    return 1;
}

// Returns 0 when no used device has the key and 1 once the record is stored.
int CSrcDestDeviceList::SetDeviceByKey(int key, const CSrcDestDeviceDef& record)
{
    const int slot = FindIndexByKey(key);
    return slot < 0 ? 0 : SetDeviceAt(slot, record);
}

int CSrcDestDeviceList::FindIndexByKey(int key) const
{
    const auto lock = IndexEditedSlots();
    return FirstSlotWithKey(key);
}

SrcDestDeviceEdit CSrcDestDeviceList::GetDeviceByKey(int key)
{
    // The -1 of a key not found fails the slot check in GetDeviceAt, so the result is an empty
    // edit.
    return GetDeviceAt(FindIndexByKey(key));
}

const CSrcDestDeviceDef* CSrcDestDeviceList::GetDeviceByKey(int key) const
{
    return GetDeviceAt(FindIndexByKey(key));
}

int CSrcDestDeviceList::GetDeviceCopy(int key, CSrcDestDeviceDef& out) const
{
    // On a key not found, out is left untouched.
    const CSrcDestDeviceDef* device = GetDeviceByKey(key);
    if (device == nullptr)
        return 0;
    device->CopyTo(out);
    return 1;
}

SrcDestDeviceEdit CSrcDestDeviceList::GetDeviceAt(int slot)
{
    if (!IsSlot(slot))
        return {};
    return {*this, slot};
}

// The pointer goes stale when the list grows, since that can move the records.
const CSrcDestDeviceDef* CSrcDestDeviceList::GetDeviceAt(int slot) const
{
    return IsSlot(slot) ? &slots_[static_cast<std::size_t>(slot)] : nullptr;
}

// Reads the records themselves and takes no lock, so it can be called while the index lock is
// held, as GetNextUsedKey does. Any slot below -1 starts at the first slot too.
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
    const auto lock = IndexEditedSlots();
    int slot = -1;
    if (key != -1)
    {
        // FindIndexByKey would lock indexMutex_ a second time on the same thread, which a
        // std::mutex does not allow.
        slot = FirstSlotWithKey(key);
        if (slot < 0)
            return -1;
    }
    // With the keys 5, 7, 5, 9 in slots 0 to 3 the walk gives 5, 7, 9: after 7, slot 2 is passed
    // over because key 5 is first found at slot 0.
    for (slot = GetNextUsedSlot(slot); slot >= 0; slot = GetNextUsedSlot(slot))
    {
        const int nextKey = slots_[static_cast<std::size_t>(slot)].key;
        // A key met again later in slot order was visited at its first slot.
        if (FirstSlotWithKey(nextKey) == slot)
            return nextKey;
    }
    return -1;
}

int CSrcDestDeviceList::FindIndexByName(const std::string& name) const
{
    const auto lock = IndexEditedSlots();
    const std::string_view lookupName = LookupNameOf(name);
    // The candidates agree without trailing white space; the predicate then asks for the exact
    // look-up name, so "CAM" does not find "CAM ". It compares the name as last indexed, not the
    // current longName.
    return nameIndex_.First(IndexedFormOf(lookupName), [this, lookupName](int slot)
                            { return indexed_[static_cast<std::size_t>(slot)].lookupName == lookupName; });
}

int CSrcDestDeviceList::FindIndexByTrimmedName(const std::string& name, TrimmedNameRule rule) const
{
    switch (rule)
    {
    case TrimmedNameRule::kPanelText:
        return FindIndexByPanelTextName(name);
    case TrimmedNameRule::kUsedBlankTrimmed:
        return FindIndexByBlankTrimmedName(name);
    case TrimmedNameRule::kAnySlot:
        break;
    }
    return FindIndexByTrimmedLongName(name);
}

int CSrcDestDeviceList::FindKeyByTrimmedName(const std::string& name, TrimmedNameRule rule) const
{
    const CSrcDestDeviceDef* device = GetDeviceByTrimmedName(name, rule);
    return device != nullptr ? device->key : -1;
}

const CSrcDestDeviceDef* CSrcDestDeviceList::GetDeviceByTrimmedName(const std::string& name, TrimmedNameRule rule) const
{
    return GetDeviceAt(FindIndexByTrimmedName(name, rule));
}

// The name index holds the stored names without their trailing blanks, so
// the exact name and the padded one are both found through it.
int CSrcDestDeviceList::FindIndexByPanelTextName(const std::string& name) const
{
    // An exact name in a later slot wins over a padded one in an earlier slot: with "CAMX    " in
    // slot 0 and "CAMX" in slot 1, "CAMX" finds slot 1. This call must finish before the lock
    // below is taken, as it takes the same lock itself.
    const int exact = FindIndexByName(name);
    if (exact >= 0)
        return exact;
    const auto lock = IndexEditedSlots();
    const std::string_view lookupName = LookupNameOf(name);
    return nameIndex_.First(IndexedFormOf(lookupName),
                            [this, lookupName](int slot) {
                                return IsSameTextName(lookupName, indexed_[static_cast<std::size_t>(slot)].lookupName);
                            });
}

bool CSrcDestDeviceList::IsSameTextName(std::string_view textName, std::string_view name)
{
    if (textName == name)
        return true;
    // Both lengths are checked untrimmed: "CAMX" matches the name padded with four blanks to 8
    // characters, but not one padded with five to 9.
    return textName.size() <= kPaddedNameWidth && name.size() <= kPaddedNameWidth &&
           WithoutTrailingSpace(textName) == WithoutTrailingSpace(name);
}

int CSrcDestDeviceList::FindKeyByName(const std::string& name) const
{
    const CSrcDestDeviceDef* device = GetDeviceAt(FindIndexByName(name));
    return device != nullptr ? device->key : -1;
}

SrcDestDeviceEdit CSrcDestDeviceList::GetDeviceByName(const std::string& name)
{
    // The const overload is chosen so that reading the key does not start an edit of the slot.
    const CSrcDestDeviceDef* device = std::as_const(*this).GetDeviceAt(FindIndexByName(name));
    // The record is fetched by its key, so when a key is repeated the result is the first used
    // slot with that key, which may not be the slot the name was found in.
    return device != nullptr ? GetDeviceByKey(device->key) : SrcDestDeviceEdit();
}

const CSrcDestDeviceDef* CSrcDestDeviceList::GetDeviceByName(const std::string& name) const
{
    const CSrcDestDeviceDef* device = GetDeviceAt(FindIndexByName(name));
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

// The long name comes back at its full length; nothing here cuts it to 8 characters.
std::string CSrcDestDeviceList::GetName8ByKey(int key) const
{
    return GetNameByKey(key, kLongNameKind);
}

// The used slots are found through the name index: a panel text asks for
// every key's name. Only a list with unused slots, whose records keep their
// names, is searched further.
int CSrcDestDeviceList::NameExists(const std::string& name) const
{
    if (name.empty())
        return 0;
    {
        const auto lock = IndexEditedSlots();
        const auto hasName = [this, &name](int slot)
        {
            // Candidates from the index agree only in their look-up names. Comparing the whole
            // current longName tells apart names that differ past that length or in trailing
            // blanks.
            return slots_[static_cast<std::size_t>(slot)].longName == name;
        };
        if (nameIndex_.First(IndexedFormOf(LookupNameOf(name)), hasName) >= 0)
            return 1;
        if (usedCount_ == GetDeviceSlotCount())
            return 0;
    }
    // Clear leaves the names in their records, so this scan can still report a name that
    // FindIndexByName no longer finds.
    return std::any_of(slots_.begin(), SlotsEnd(),
                       [&](const CSrcDestDeviceDef& device) { return device.longName == name; })
               ? 1
               : 0;
}

template <class Holds>
int CSrcDestDeviceList::FirstTrimmedNamed(std::string_view trimmed, const Holds& holds) const
{
    const auto named = [this, trimmed, &holds](int slot)
    {
        // The name is compared first, so holds is asked only about slots whose trimmed name
        // already matches.
        return WithoutTrailingSpace(slots_[static_cast<std::size_t>(slot)].longName) == trimmed && holds(slot);
    };
    // The span ends at the slot count, which keeps the spare records behind the slots out of the
    // answer.
    if (editedSlots_.empty())
        return trimmedNames_.First(std::span(slots_.data(), slotCount_), trimmed, named);
    // A record held for changing may be renamed at any time.
    for (int slot = 0; slot < GetDeviceSlotCount(); ++slot)
    {
        if (named(slot))
            return slot;
    }
    return -1;
}

int CSrcDestDeviceList::FindIndexByTrimmedLongName(const std::string& name) const
{
    return FirstTrimmedNamed(WithoutTrailingSpace(name), [](int) { return true; });
}

// A name that matches without its trailing blanks also matches without its
// trailing white space: the table of the latter finds its candidates.
int CSrcDestDeviceList::FindIndexByBlankTrimmedName(const std::string& name) const
{
    const std::string_view trimmed = WithoutTrailingBlanks(name);
    const auto holds = [this, trimmed](int slot)
    {
        const CSrcDestDeviceDef& device = slots_[static_cast<std::size_t>(slot)];
        return device.inUse != 0 && WithoutTrailingBlanks(device.longName) == trimmed;
    };
    // For "A" followed by a tab, the candidates are all names that trim to "A"; holds then drops
    // plain "A" and keeps the used one that still has its tab.
    return FirstTrimmedNamed(WithoutTrailingSpace(trimmed), holds);
}

std::string_view CSrcDestDeviceList::WithoutTrailingSpace(std::string_view text)
{
    std::size_t end = text.size();
    // The test of end comes first so that an empty or all-blank text does not read before its
    // start. The cast is needed because std::isspace is undefined for negative values, which a
    // plain char can have for bytes above 127.
    while (end > 0 && std::isspace(static_cast<unsigned char>(text[end - 1])))
        --end;
    return text.substr(0, end);
}

int CSrcDestDeviceList::GetUsedCount() const
{
    const auto lock = IndexEditedSlots();
    return usedCount_;
}

void CSrcDestDeviceList::Clear()
{
    // The slots stay, along with the names and keys in their records; the records become unused
    // and are reset when a new device is made in them.
    for (std::size_t slot = 0; slot < slotCount_; ++slot)
    {
        CSrcDestDeviceDef& device = slots_[slot];
        device.inUse = 0;
        device.ClearLevels();
    }
    keyMarks_.ReleaseAll();
    changeCounter_ = 0;
    IndexAllSlots();
}

void CSrcDestDeviceList::RemoveAll()
{
    // The records stay in slots_ as spares for later growth. Unlike Clear, this leaves
    // changeCounter_ as it is.
    SetSlotCount(0);
    keyMarks_.ReleaseAll();
    IndexAllSlots();
}

void CSrcDestDeviceList::NoteChange()
{
    // Counts 3999, 4000, then 1: the wrap skips 0, the value a new or cleared list has.
    changeCounter_ = changeCounter_ >= kChangeCounterWrap ? 1 : changeCounter_ + 1;
}

// Copies less than the assignment does: the change counter and key marks of this list stay, and so
// do the members not named below, such as group, shortGroup, optionE and sync of each target
// record.
void CSrcDestDeviceList::CopyFrom(const CSrcDestDeviceList& other)
{
    if (&other == this)
        return;
    SetSlotCount(other.slotCount_);
    for (std::size_t slot = 0; slot < slotCount_; ++slot)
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
        // Members beyond those of a row were written, so the short reset would no longer make this
        // record new.
        restAsNew_[slot] = false;
    }
    IndexAllSlots();
}

// Leaves indexed_ and the indexes alone; the caller must resize or rebuild them, as GetFreeSlot
// and IndexAllSlots do.
void CSrcDestDeviceList::SetSlotCount(std::size_t count)
{
    trimmedNames_.Forget();
    // Runs only when the list grows back over spare records. After 20 slots were cut to 0, a
    // growth to 10 resets records 0 to 9 and allocates nothing; cutting the count leaves the
    // records for such reuse.
    for (std::size_t slot = slotCount_; slot < std::min(count, slots_.size()); ++slot)
    {
        if (restAsNew_[slot])
            slots_[slot].ResetRowMembers();
        else
            slots_[slot].ResetToNew();
        restAsNew_[slot] = true;
    }
    // The vector's own capacity grows geometrically and moves the records,
    // so growing by a step at a time copies nothing.
    if (count > slots_.size())
    {
        slots_.resize(count);
        restAsNew_.resize(count, true);
    }
    slotCount_ = count;
}

CSrcDestDeviceDef* CSrcDestDeviceList::RecordInSlot(int slot)
{
    return IsSlot(slot) ? &slots_[static_cast<std::size_t>(slot)] : nullptr;
}

// A record no one has changed since the slot was made needs no reset: the
// reading of a device table fills slots made for it.
CSrcDestDeviceDef& CSrcDestDeviceList::NewRecordAt(int slot)
{
    CSrcDestDeviceDef& stored = slots_[static_cast<std::size_t>(slot)];
    if (static_cast<std::size_t>(slot) >= unchangedSlotsStart_)
        return stored;
    // Row members are all that can differ from a new record here, so resetting them is enough.
    if (restAsNew_[static_cast<std::size_t>(slot)])
    {
        stored.ResetRowMembers();
        return stored;
    }
    // The new record is built aside because the slot's optionE and sync must be read before the
    // assignment replaces them.
    CSrcDestDeviceDef record;
    record.optionE = stored.optionE;
    record.sync = stored.sync;
    stored = std::move(record);
    return stored;
}

void CSrcDestDeviceList::NoteChangeableSlot(int slot)
{
    // The mark only rises here: a change in slot 3 moves it from 0 to 4, so slots 0 to 2 count as
    // changed too and get a reset they may not need, which does no harm.
    unchangedSlotsStart_ = std::max(unchangedSlotsStart_, static_cast<std::size_t>(slot) + 1);
}

void CSrcDestDeviceList::StoreInSlot(int slot)
{
    // StoreRowInSlot leaves this flag alone, so it is dropped here, where any member may have been
    // set.
    restAsNew_[static_cast<std::size_t>(slot)] = false;
    StoreRowInSlot(slot);
}

void CSrcDestDeviceList::StoreRowInSlot(int slot)
{
    NoteChangeableSlot(slot);
    CSrcDestDeviceDef& stored = slots_[static_cast<std::size_t>(slot)];
    // The use mark and the look-up name must both be set before IndexSlot, which decides from them
    // what to index.
    stored.inUse = 1;
    keyMarks_.Reserve(stored.key);
    stored.lookupName_ = LookupNameOf(stored.longName);
    IndexSlot(slot);
}

void CSrcDestDeviceList::BeginEdit(int slot)
{
    NoteChangeableSlot(slot);
    restAsNew_[static_cast<std::size_t>(slot)] = false;
    // A slot is entered once per live edit, so two edits of the same slot give two entries.
    editedSlots_.push_back(slot);
}

void CSrcDestDeviceList::EndEdit(int slot)
{
    // Removes one entry, so another edit of the same slot stays tracked. Each call needs a
    // matching BeginEdit: erasing at the end iterator is undefined.
    editedSlots_.erase(std::find(editedSlots_.begin(), editedSlots_.end(), slot));
    // With its entry gone, look-ups no longer check this slot, so the last changes must be indexed
    // now.
    IndexSlot(slot);
}

// Without records held for changing the indexes only change with the list,
// which nobody changes while others look up in it, so look-ups need no lock.
std::unique_lock<std::mutex> CSrcDestDeviceList::IndexEditedSlots() const
{
    if (editedSlots_.empty())
        return {};
    // Look-ups on several threads would otherwise rewrite the same indexes at once. The mutex is
    // not recursive: while holding the result, a caller must not call another look-up that locks.
    std::unique_lock<std::mutex> lock(indexMutex_);
    for (int slot : editedSlots_)
        IndexSlot(slot);
    return lock;
}

void CSrcDestDeviceList::IndexSlot(int slot) const
{
    // The list may have shrunk while an edit was live, leaving its slot number past the end.
    if (!IsSlot(slot))
        return;
    // Any slot's name counts in the trimmed look-ups, used or not.
    trimmedNames_.Forget();
    const CSrcDestDeviceDef& device = slots_[static_cast<std::size_t>(slot)];
    IndexedSlot& indexed = indexed_[static_cast<std::size_t>(slot)];
    const bool used = device.inUse != 0;
    if (used == indexed.used && (!used || (device.key == indexed.key && device.lookupName_ == indexed.lookupName)))
    {
        // The indexes do not hold the group, but the kept walk does, so it needs its own check
        // when use, key and name are unchanged.
        ForgetKeyWalkIfGroupChanged(slot, device.group);
        return;
    }
    ForgetKeyWalk();
    // The old entries are removed under the key and name they were added with, not the record's
    // current ones. A used slot 3 going from key 5 to 8 is removed from 5 and added to 8, and
    // usedCount_ ends where it was. This must come before indexed is overwritten.
    if (indexed.used)
    {
        keyIndex_.Remove(indexed.key, slot);
        nameIndex_.Remove(IndexedFormOf(indexed.lookupName), slot);
        --usedCount_;
    }
    // Set member by member: the name keeps its room.
    indexed.used = used;
    indexed.key = device.key;
    if (used)
        indexed.lookupName = device.lookupName_;
    else
        indexed.lookupName.clear();
    if (used)
    {
        keyIndex_.Add(indexed.key, slot);
        nameIndex_.Add(IndexedFormOf(indexed.lookupName), slot);
        ++usedCount_;
    }
    else
    {
        // Keeps every slot below the mark in use: with the mark at 6, freeing slot 2 brings it
        // back to 2.
        freeSearchStart_ = std::min(freeSearchStart_, static_cast<std::size_t>(slot));
    }
}

void CSrcDestDeviceList::IndexAllSlots()
{
    ForgetKeyWalk();
    trimmedNames_.Forget();
    keyIndex_.Clear();
    nameIndex_.Clear();
    keyIndex_.Reserve(slotCount_);
    nameIndex_.Reserve(slotCount_);
    // Entries reset to unused make IndexSlot see every used record as a change, so it adds and
    // counts each one from zero.
    indexed_.assign(slotCount_, IndexedSlot());
    usedCount_ = 0;
    freeSearchStart_ = 0;
    // Any present record may differ from a new one, so only slots added after this count as
    // unchanged.
    unchangedSlotsStart_ = slotCount_;
    for (int slot = 0; slot < GetDeviceSlotCount(); ++slot)
        IndexSlot(slot);
    freeSearchStart_ = 0;
}

int CSrcDestDeviceList::FirstSlotWithKey(int key) const
{
    // With growth by 10 from empty, a list of 9990 slots still answers and one of 10000 does not.
    // Takes no lock itself, so callers first go through IndexEditedSlots.
    if (slotCount_ == 0 || GetDeviceSlotCount() >= kMaxSlotsForKeyLookup)
        return -1;
    return keyIndex_.First(key, [this, key](int slot) { return indexed_[static_cast<std::size_t>(slot)].key == key; });
}

void CSrcDestDeviceList::KeepKeyWalk() const
{
    // Pairs with the release store at the end: a thread that sees the flag set also sees the
    // finished vectors.
    if (keyWalkKept_.load(std::memory_order_acquire))
        return;
    const std::lock_guard<std::mutex> lock(keyWalkMutex_);
    // Another thread may have built the walk while this one waited for the mutex.
    if (keyWalkKept_.load(std::memory_order_relaxed))
        return;
    keyWalk_.clear();
    for (std::size_t slot = 0; slot < indexed_.size(); ++slot)
    {
        const IndexedSlot& indexed = indexed_[slot];
        // A repeated key enters the walk at its first slot only. Going in slot order leaves
        // keyWalk_ sorted by slot, which the binary search in ForgetKeyWalkIfGroupChanged needs.
        if (!indexed.used || FirstSlotWithKey(indexed.key) != static_cast<int>(slot))
            continue;
        // The walk by keys takes the key -1 for its end.
        if (indexed.key == -1)
            break;
        keyWalk_.push_back({static_cast<int>(slot), slots_[slot].group});
    }
    keyWalkByGroup_ = keyWalk_;
    // The sort must be stable so that the devices within a group stay in walk order.
    std::stable_sort(keyWalkByGroup_.begin(), keyWalkByGroup_.end(),
                     [](const KeyWalkStep& a, const KeyWalkStep& b) { return a.group < b.group; });
    groupRunEnds_.clear();
    // Notes the position after each run of equal groups: groups 1, 1, 2 give the ends 2 and 3. An
    // empty walk gives none.
    for (std::size_t step = 1; step <= keyWalkByGroup_.size(); ++step)
    {
        if (step == keyWalkByGroup_.size() || keyWalkByGroup_[step].group != keyWalkByGroup_[step - 1].group)
            groupRunEnds_.push_back(step);
    }
    keyWalkKept_.store(true, std::memory_order_release);
}

// Most records handed out for changing come back as they were: the walk is
// kept unless the slot's group changed.
void CSrcDestDeviceList::ForgetKeyWalkIfGroupChanged(int slot, int group) const
{
    if (!keyWalkKept_.load(std::memory_order_relaxed))
        return;
    const auto step = std::lower_bound(keyWalk_.begin(), keyWalk_.end(), slot,
                                       [](const KeyWalkStep& kept, int wanted) { return kept.slot < wanted; });
    // A slot absent from the walk, such as one with a repeated key, can change its group without
    // affecting the walk.
    if (step != keyWalk_.end() && step->slot == slot && step->group != group)
        ForgetKeyWalk();
}
