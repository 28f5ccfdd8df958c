/*
 * Manages the ids and the stored data of a configuration editor. Each id of the pool is taken,
 * free or released: SetRange() sets the limits, MarkAllFree() opens the range, and AllocId() then
 * hands ids out. Object data is read straight from the data store, while the writing methods for
 * named objects pass a function to WriteThrough(), which chooses the store it runs on. An
 * unfinished edit lies under the key from MakeSessionKey() until ReadSelectedObjectData() fetches
 * it.
 */
#include "CCfgBaseEditor.h"

#include "CQvlDataStore.h"
#include "CQvlEditorStore.h"
#include "Format.h"
#include "MessageBox.h"

#include <algorithm>

namespace
{
constexpr size_t kSessionKeyLength = 15;
constexpr int kDeviceType = 4;
constexpr int kDeviceFamily = 1;
constexpr int kNotCreated = 2;

// Fixed ids of the navigation menus and their partitions, present in every
// panel; they are never duplicates.
bool IsFixedId(int id)
{
    return id == 13 || id == 14 || id == 15 || id == 23 || id == 24;
}
} // namespace

// Every id starts as taken, so AllocId returns -1 until MarkAllFree has run or ids have been
// released.
CCfgBaseEditor::CCfgBaseEditor() : idStates_(kPoolSize, taken) {}

int CCfgBaseEditor::ReadObject(CQvlDataStore& store, const std::string& name)
{
    return store.ReadDeviceData(name, bytes_);
}

int CCfgBaseEditor::WriteObject(CQvlDataStore& store, const std::string& name, const std::string& type)
{
    store.CreateStoreObject(name, type);
    return store.WriteDeviceData(name, bytes_);
}

void CCfgBaseEditor::SetRange(int start, int end)
{
    // The end is exclusive and never below the start: 60000 to 70000 becomes 60000 to 65000, and
    // 100 to 50 becomes the empty range at 100. The id states stay as they are until MarkAllFree.
    rangeStart_ = std::clamp(start, 0, kPoolSize);
    rangeEnd_ = std::clamp(end, rangeStart_, kPoolSize);
}

void CCfgBaseEditor::MarkAllFree()
{
    std::fill(idStates_.begin(), idStates_.end(), taken);
    std::fill(idStates_.begin() + rangeStart_, idStates_.begin() + rangeEnd_, freeId);
}

int CCfgBaseEditor::AllocId()
{
    auto found = std::find(idStates_.begin() + rangeStart_, idStates_.begin() + rangeEnd_, freeId);
    if (found != idStates_.begin() + rangeEnd_)
    {
        *found = taken;
        return static_cast<int>(found - idStates_.begin());
    }
    // Released ids are reused only when no free one is left. With 7 and 9 released, both become
    // free, 7 is returned and taken here, and 9 waits for the next call.
    const int recycled = RecycleReleasedIds();
    if (recycled >= 0)
        idStates_[static_cast<size_t>(recycled)] = taken;
    return recycled;
}

int CCfgBaseEditor::TakeId(int id)
{
    if (InRange(id))
        idStates_[static_cast<size_t>(id)] = taken;
    return id;
}

int CCfgBaseEditor::ReleaseId(int id)
{
    if (InRange(id))
        idStates_[static_cast<size_t>(id)] = released;
    return id;
}

bool CCfgBaseEditor::IsReleased(int id) const
{
    return InRange(id) && idStates_[static_cast<size_t>(id)] == released;
}

bool CCfgBaseEditor::IsFree(int id) const
{
    return InRange(id) && idStates_[static_cast<size_t>(id)] == freeId;
}

int CCfgBaseEditor::RecycleReleasedIds()
{
    int lowest = -1;
    for (int id = rangeStart_; id < rangeEnd_; ++id)
    {
        if (idStates_[static_cast<size_t>(id)] != released)
            continue;
        idStates_[static_cast<size_t>(id)] = freeId;
        if (lowest < 0)
            lowest = id;
    }
    return lowest;
}

int CCfgBaseEditor::ClaimId(int id)
{
    // Checked against the whole pool, not the range; an id outside it has no state to mark.
    if (id < 0 || id >= kPoolSize)
        return id;
    if (idStates_[static_cast<size_t>(id)] == freeId)
        idStates_[static_cast<size_t>(id)] = taken;
    else if (!IsFixedId(id))
        ShowMessageBox(Format("The UniqID: %d is DUPLICATED", id), MB_OK);
    return id;
}

std::string CCfgBaseEditor::MakeSessionKey(const std::string& name)
{
    // Names of up to 16 characters give a key of 16: "AREA" gets 11 underscores and then "$", and
    // a name of 16 loses its last character to make room. Longer names are kept whole before the
    // "$".
    std::string key = name;
    if (key.size() == kSessionKeyLength + 1)
        key.pop_back();
    else if (key.size() < kSessionKeyLength)
        key.append(kSessionKeyLength - key.size(), '_');
    return key + "$";
}

CQvlDataStore* CCfgBaseEditor::Store() const
{
    return store_ ? store_ : CQvlDataStore::TheDataStore();
}

bool CCfgBaseEditor::ReadObjectData(const std::string& objectName, std::string& data) const
{
    CQvlDataStore* store = Store();
    return store && store->ReadDeviceData(objectName, data) == 1;
}

bool CCfgBaseEditor::ReadSelectedObjectData(int selector, std::string& data) const
{
    if (name_.empty() || (selector != kEditCopyFirst && selector != kStoredOnly))
        return false;
    if (selector == kEditCopyFirst)
    {
        const std::string copy = MakeSessionKey(name_);
        if (ReadObjectData(copy, data))
        {
            // The data is already read, so the copy can go. The next call with kEditCopyFirst
            // finds no copy and falls back to the object itself.
            Store()->TakeOwnership(copy);
            Store()->DeleteDeviceNoPrompt(copy);
            return true;
        }
    }
    return ReadObjectData(name_, data);
}

int CCfgBaseEditor::WriteThrough(const std::function<int(IEditorStore&)>& write) const
{
    // Without a shared editor store the call goes on to the open data store, and returns 0 when
    // there is none either.
    if (store_ == nullptr)
        if (IEditorStore* shared = TheEditorStore())
            return write(*shared);
    CQvlDataStore* store = Store();
    if (store == nullptr)
        return 0;
    CQvlEditorStore direct(*store);
    return write(direct);
}

int CCfgBaseEditor::WriteDataToObject(const std::string& objectName, const std::string& data) const
{
    return WriteThrough([&](IEditorStore& store)
                        { return store.WriteDeviceData(objectName, std::vector<uint8_t>(data.begin(), data.end())); });
}

int CCfgBaseEditor::ParkDataAsObject(const std::string& key, const std::string& type, const std::string& data) const
{
    const auto held = [&](IEditorStore& store)
    {
        // Turned into 1 or 0 to fit WriteThrough, whose own 0 for a missing store then reads as
        // not held.
        return store.HoldsEditAlready(key, std::vector<uint8_t>(data.begin(), data.end())) ? 1 : 0;
    };
    return WriteThrough(held) == 1 ? 1 : StoreDataAsObject(key, type, data);
}

int CCfgBaseEditor::StoreDataAsObject(const std::string& objectName, const std::string& type,
                                      const std::string& data) const
{
    return WriteThrough(
        [&](IEditorStore& store)
        {
            const int added = store.AddDeviceOfModel(objectName, type, kDeviceType, kDeviceFamily);
            const int written = store.WriteDeviceData(objectName, std::vector<uint8_t>(data.begin(), data.end()));
            // When nothing was created, the write alone decides between 1 and 0, so callers never
            // see kNotCreated.
            if (added == kNotCreated)
                return written == 1 ? 1 : 0;
            return added;
        });
}
