#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class CQvlDataStore;
class IEditorStore;

// The common part of the QJ configuration editors kept as named store
// objects: a pool of unique ids for the records of the editor's graph, the
// name of its object, and the moves of object data to and from the store.
// The byte form keeps an object's data as it was read.
class CCfgBaseEditor
{
public:
    static constexpr int kPoolSize = 65000;
    static constexpr int kEditCopyFirst = 0xFEED;
    static constexpr int kStoredOnly = 0xBEEF;

    CCfgBaseEditor();
    virtual ~CCfgBaseEditor() = default;

    virtual void Reset() { bytes_.clear(); }
    virtual bool IsEmpty() const { return bytes_.empty(); }
    const std::string& Bytes() const { return bytes_; }
    void SetBytes(std::string bytes) { bytes_ = std::move(bytes); }

    // 1 when the object was read, 0 when the store has no such object.
    virtual int ReadObject(CQvlDataStore& store, const std::string& name);
    // Creates the object when missing and writes the bytes into it.
    virtual int WriteObject(CQvlDataStore& store, const std::string& name, const std::string& type);

    // Id pool: states taken, free or released for the ids of the range.
    void SetRange(int start, int end);
    int RangeStart() const { return rangeStart_; }
    int RangeEnd() const { return rangeEnd_; }
    void MarkAllFree();
    // Lowest free id, then the lowest released one; -1 when none is left.
    int AllocId();
    int TakeId(int id);
    int ReleaseId(int id);
    bool IsReleased(int id) const;
    bool IsFree(int id) const;
    int RecycleReleasedIds();
    // Marks an id read from a stored graph as taken; reports a duplicate.
    int ClaimId(int id);

    // The name under which the store keeps the copy of an unfinished edit.
    static std::string MakeSessionKey(const std::string& name);

    void SetName(const std::string& text) { name_ = text; }
    const std::string& GetName() const { return name_; }
    // The store worked on; the program's open store when none was given.
    void SetStore(CQvlDataStore* store) { store_ = store; }
    CQvlDataStore* Store() const;

    // The data of an object; false when the store has no such object.
    bool ReadObjectData(const std::string& objectName, std::string& data) const;
    // The editor's own object, its edit copy first with kEditCopyFirst; an
    // edit copy read is removed from the store.
    bool ReadSelectedObjectData(int selector, std::string& data) const;
    // Writes into an existing object; the store's result.
    int WriteDataToObject(const std::string& objectName, const std::string& data) const;
    // Adds the object as a device of that model when missing, then writes.
    int StoreDataAsObject(const std::string& objectName, const std::string& type, const std::string& data) const;
    // Parks an edit under its key as StoreDataAsObject does, unless the
    // device holds it already; 1 then too.
    int ParkDataAsObject(const std::string& key, const std::string& type, const std::string& data) const;

private:
    // The program's open store is written through the document's editor
    // store, which alone decides whether the document changed; a store
    // given to the editor is written as it is.
    int WriteThrough(const std::function<int(IEditorStore&)>& write) const;

    enum IdState : uint8_t
    {
        taken = 0,
        freeId = 1,
        released = 2
    };

    bool InRange(int id) const { return id >= rangeStart_ && id < rangeEnd_; }

    std::string bytes_;
    std::vector<uint8_t> idStates_;
    int rangeEnd_ = kPoolSize;
    int rangeStart_ = 0;
    std::string name_;
    CQvlDataStore* store_ = nullptr;
};
