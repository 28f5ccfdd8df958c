/*
 * Carries out object operations on record-store entries: a header, a data entry and, while the
 * object is owned, a working copy. Changes run inside a batch, around a step that reads headers,
 * edits them in memory and writes them back. Acquiring copies data and links aside, mode 0 link
 * changes touch only the pending list, and a committing release brings both into the committed
 * state. A committed link is recorded on both sides, in links of one header and usedBy of the
 * other, so changing a link or deleting an object can mean rewriting its neighbours.
 */
#include "DSObjectSpace.h"

namespace
{

constexpr size_t kMaxObjectName = 31;

bool SameText(const std::string& a, const std::string& b)
{
    return DSDatabase::UpperAscii(a) == DSDatabase::UpperAscii(b);
}

} // namespace

bool DSObjectSpace::ReadHeader(int32_t headerEntry, DSObjectHeader& header) const
{
    std::vector<uint8_t> bytes;
    return ReadWhole(headerEntry, bytes) && !bytes.empty() && header.Decode(bytes);
}

// A header that shrinks keeps the old bytes after it, as a write at offset 0
// would; the parse never reaches them.
bool DSObjectSpace::WriteHeader(const DSObjectHeader& header)
{
    std::vector<uint8_t> bytes = header.Encode();
    uint32_t size = 0;
    uint32_t read = 0;
    uint32_t length = uint32_t(bytes.size());
    if (!store_.GetEntrySize(db_, header.handle.header, size))
        return false;
    // With 60 bytes stored and a new header of 50, bytes 50 to 59 are read from the entry and
    // appended, so the replacement is again 60 long. They must be read before ReplaceEntry; a
    // short read gives up before anything is written.
    if (size > length)
    {
        bytes.resize(size);
        if (!store_.ReadEntry(db_, header.handle.header, bytes.data() + length, size - length, length, read) ||
            read != size - length)
            return false;
    }
    return store_.ReplaceEntry(db_, header.handle.header, bytes.data(), uint32_t(bytes.size()));
}

bool DSObjectSpace::ReadWhole(int32_t entry, std::vector<uint8_t>& bytes) const
{
    bytes.clear();
    return ReadWhole(entry,
                     [&](uint32_t size)
                     {
                         bytes.resize(size);
                         return bytes.data();
                     });
}

// The callback learns the size and supplies the memory, so the caller chooses where the bytes
// land. It is called for an empty entry too, where a null result is fine; otherwise null or a
// short read is a failure.
bool DSObjectSpace::ReadWhole(int32_t entry, const std::function<uint8_t*(uint32_t size)>& place) const
{
    uint32_t size = 0;
    uint32_t read = 0;
    if (!store_.GetEntrySize(db_, entry, size))
        return false;
    uint8_t* bytes = place(size);
    return size == 0 || (bytes != nullptr && store_.ReadEntry(db_, entry, bytes, size, 0, read) && read == size);
}

bool DSObjectSpace::Replace(int32_t entry, const uint8_t* bytes, uint32_t length)
{
    return store_.ReplaceEntry(db_, entry, bytes, length);
}

// EndBatch is called whatever the operation gave, and its failure turns success into failure.
// Batches nest: a committing ReleaseOwnership comes back here through AddLink and RemoveLink while
// its own batch is open.
bool DSObjectSpace::InBatch(const std::function<bool()>& operation)
{
    store_.BeginBatch(db_);
    bool done = operation();
    return store_.EndBatch(db_) && done;
}

bool DSObjectSpace::IsHeaderEntryName(const std::string& entryName)
{
    return entryName.size() > 1 && (entryName.back() == 'm' || entryName.back() == 'M');
}

bool DSObjectSpace::ListObjects(const std::string* type, std::vector<DSHandle>& handles) const
{
    handles.clear();
    std::vector<int32_t> entries;
    if (!store_.ListEntries(db_, entries))
        return false;
    for (int32_t entry : entries)
    {
        std::string entryName;
        DSObjectHeader header;
        if (!store_.GetEntryName(db_, entry, entryName))
            return false;
        if (!IsHeaderEntryName(entryName))
            continue;
        // One unreadable header fails the whole listing, and the list then holds only the handles
        // found before it.
        if (!ReadHeader(entry, header))
            return false;
        if (type == nullptr || SameText(header.type, *type))
            handles.push_back(header.handle);
    }
    return true;
}

// Entry names are unique without regard to case, so the one entry N + "m"
// is the object's header.
bool DSObjectSpace::FindObject(const std::string& name, DSObjectRef& ref) const
{
    DSObjectHeader header;
    if (name.empty() || name.size() > kMaxObjectName)
        return false;
    int32_t entry = store_.FindEntry(db_, name + "m");
    if (entry < 0 || !ReadHeader(entry, header))
        return false;
    ref = header;
    return true;
}

bool DSObjectSpace::AddObject(int mode, const std::string& owner, DSObjectRef& ref)
{
    return InBatch([&] { return AddObjectInFiles(mode, owner, ref); });
}

bool DSObjectSpace::AddObjectInFiles(int mode, const std::string& owner, DSObjectRef& ref)
{
    if (ref.name.empty() || ref.type.empty() || owner.empty())
        return false;
    DSObjectHeader header;
    static_cast<DSObjectRef&>(header) = ref;
    // The caller's handle is dropped: starting from -1/-1, DeleteEntries can tell entries that
    // were created from those that were not.
    header.handle = DSHandle{};
    // Mode 0 makes the creator the owner at once, with a working entry of its own; any other mode
    // creates an unowned object.
    if (mode == 0)
    {
        header.owned = 1;
        header.owner = owner;
    }
    if (!CreateObjectEntries(ref.name, header, mode))
        return false;
    if (!WriteHeader(header))
    {
        DeleteEntries(header);
        return false;
    }
    ref.handle = header.handle;
    return true;
}

// Puts the new numbers into the header for AddObjectInFiles to write. A failure undoes what came
// before it: with header 7, data 8 and no working entry to be had in mode 0, entries 8 and 7 are
// deleted again.
bool DSObjectSpace::CreateObjectEntries(const std::string& name, DSObjectHeader& header, int mode)
{
    header.handle.header = store_.CreateEntry(db_, name + "m");
    if (header.handle.header < 0)
        return false;
    header.handle.data = store_.CreateEntry(db_, name + "r");
    if (header.handle.data >= 0 && mode == 0)
        header.workingEntry = store_.CreateEntry(db_, name + "o");
    if (header.handle.data >= 0 && (mode != 0 || header.workingEntry >= 0))
        return true;
    DeleteEntries(header);
    return false;
}

void DSObjectSpace::DeleteEntries(const DSObjectHeader& header)
{
    for (int32_t entry : {header.workingEntry, header.handle.data, header.handle.header})
        if (entry >= 0)
            store_.DeleteEntry(db_, entry);
}

bool DSObjectSpace::DeleteObject(int mode, const std::string& owner, const DSHandle& handle)
{
    return InBatch([&] { return DeleteObjectInFiles(mode, owner, handle); });
}

// The header goes first: from then on the object is gone, and what a kill
// leaves of the rest opening frees or drops (DSObjectRepair).
bool DSObjectSpace::DeleteObjectInFiles(int mode, const std::string& owner, const DSHandle& handle)
{
    DSObjectHeader header;
    // Mode 0 demands that the caller own the object; other modes need only a non-empty owner name
    // and go ahead whoever owns it.
    if (owner.empty() || !ReadHeader(handle.header, header) || (mode == 0 && !header.IsOwnedBy(owner)))
        return false;
    if (!store_.DeleteEntry(db_, handle.header) || !store_.DeleteEntry(db_, handle.data))
        return false;
    if (header.owned != 0)
        store_.DeleteEntry(db_, header.workingEntry);
    Unlink(header);
    return true;
}

// Takes a deleted object out of the lists of the objects around it.
void DSObjectSpace::Unlink(const DSObjectHeader& gone)
{
    for (const DSHandle& user : gone.usedBy)
    {
        DSObjectHeader header;
        if (!ReadHeader(user.header, header))
            continue;
        bool changed = DSObjectHeader::RemoveAll(header.links, gone.handle);
        // RemoveAll stands before `|| changed`, or a removal from links would skip the pending
        // list.
        if (header.owned != 0)
            changed = DSObjectHeader::RemoveAll(header.pendingLinks, gone.handle) || changed;
        if (changed)
            WriteHeader(header);
    }
    for (const DSHandle& used : gone.links)
    {
        DSObjectHeader header;
        if (ReadHeader(used.header, header) && DSObjectHeader::RemoveAll(header.usedBy, gone.handle))
            WriteHeader(header);
    }
}

bool DSObjectSpace::AddLink(int mode, const std::string& owner, const DSHandle& from, const DSHandle& to)
{
    return InBatch([&] { return ChangeLink(mode, owner, from, to, true); });
}

bool DSObjectSpace::RemoveLink(int mode, const std::string& owner, const DSHandle& from, const DSHandle& to)
{
    return InBatch([&] { return ChangeLink(mode, owner, from, to, false); });
}

// Mode 1 changes the committed links on both sides, mode 0 the owner's
// pending links; any other mode changes nothing.
bool DSObjectSpace::ChangeLink(int mode, const std::string& owner, const DSHandle& from, const DSHandle& to, bool add)
{
    DSObjectHeader header;
    DSObjectHeader target;
    // Both headers must be readable even for a removal, and in mode 0 too, though that rewrites
    // only the first.
    if (owner.empty() || !ReadHeader(from.header, header) || !ReadHeader(to.header, target))
        return false;
    if (mode == 1)
        return LinkCommitted(header, target, add);
    if (mode != 0)
        return true;
    if (!header.IsOwnedBy(owner))
        return false;
    // The target's usedBy stays as it is until a committing release. Adding a link already present
    // or removing an absent one succeeds without a write.
    bool changed =
        add ? DSObjectHeader::AddOnce(header.pendingLinks, to) : DSObjectHeader::RemoveAll(header.pendingLinks, to);
    return !changed || WriteHeader(header);
}

// Adds or removes the committed link from -> to and the matching used-by
// entry of `to`. A link of an object to itself changes one header.
bool DSObjectSpace::LinkCommitted(DSObjectHeader& from, DSObjectHeader& to, bool add)
{
    bool self = from.handle == to.handle;
    // For a self link both lists must change in the same copy, as writing two copies in turn would
    // let the second undo the first. Object 5/6 linked to itself gets 5/6 in usedBy and in links,
    // then one write.
    DSObjectHeader& target = self ? from : to;
    bool targetChanged = add ? DSObjectHeader::AddOnce(target.usedBy, from.handle)
                             : DSObjectHeader::RemoveAll(target.usedBy, from.handle);
    if (!self && targetChanged && !WriteHeader(target))
        return false;
    bool fromChanged =
        add ? DSObjectHeader::AddOnce(from.links, to.handle) : DSObjectHeader::RemoveAll(from.links, to.handle);
    return !(fromChanged || (self && targetChanged)) || WriteHeader(from);
}

int DSObjectSpace::AcquireOwnership(const DSHandle& handle, const std::string& owner)
{
    // Only 3 counts as failure for the batch; 1 and 2 change nothing yet count as done. If the
    // batch cannot be ended, any result becomes 3.
    int result = 3;
    bool written = InBatch(
        [&]
        {
            result = AcquireInFiles(handle, owner);
            return result != 3;
        });
    return written ? result : 3;
}

// The working copy is complete before the header names it.
int DSObjectSpace::AcquireInFiles(const DSHandle& handle, const std::string& owner)
{
    DSObjectHeader header;
    if (owner.empty() || !ReadHeader(handle.header, header))
        return 3;
    if (header.owned != 0)
        return header.IsOwnedBy(owner) ? 1 : 2;
    int32_t working = store_.CreateEntry(db_, header.name + "o");
    if (working < 0)
        return 3;
    std::vector<uint8_t> data;
    bool copied =
        ReadWhole(handle.data, data) && (data.empty() || Replace(working, data.data(), uint32_t(data.size())));
    header.owned = 1;
    header.owner = owner;
    header.workingEntry = working;
    // Pending links must start as the committed ones, because ReconcileLinks takes a committed
    // link missing here as one to remove.
    header.pendingLinks = header.links;
    if (copied && WriteHeader(header))
        return 0;
    store_.DeleteEntry(db_, working);
    return 3;
}

bool DSObjectSpace::ReleaseOwnership(const DSHandle& handle, const std::string& owner, bool commit)
{
    return InBatch([&] { return ReleaseInFiles(handle, owner, commit); });
}

// The header stops naming the working copy before the copy is deleted, so
// that no kill leaves a header naming a free entry.
bool DSObjectSpace::ReleaseInFiles(const DSHandle& handle, const std::string& owner, bool commit)
{
    DSObjectHeader header;
    if (owner.empty() || !ReadHeader(handle.header, header) || !header.IsOwnedBy(owner))
        return false;
    bool ok = true;
    // Without commit the data entry and the committed links are left alone; only the working copy
    // and the pending links go.
    if (commit)
    {
        // When the data cannot be committed the release stops here and the object stays owned. A
        // failed link change, by contrast, only makes the result false while the release goes on.
        if (!CommitWorkingCopy(header))
            return false;
        ok = ReconcileLinks(header);
        // the reconciliation rewrote this header's links on disk
        DSObjectHeader latest;
        // Writing the older copy below would put back the links from before the reconciliation.
        if (ReadHeader(handle.header, latest))
            header = latest;
        else
            ok = false;
    }
    int32_t working = header.workingEntry;
    header.owned = 0;
    header.owner.clear();
    header.workingEntry = -1;
    header.pendingLinks.clear();
    // The write stands left of `&& ok` so that it runs even after a failed link change.
    ok = WriteHeader(header) && ok;
    return store_.DeleteEntry(db_, working) && ok;
}

bool DSObjectSpace::CommitWorkingCopy(const DSObjectHeader& header)
{
    std::vector<uint8_t> working;
    return ReadWhole(header.workingEntry, working) &&
           Replace(header.handle.data, working.data(), uint32_t(working.size()));
}

// Applies the difference as mode 1 link changes, which also update usedBy in the other objects.
// With links {A, B} and pending {B, C}, A is removed, C is added and B is untouched. The loops
// walk the caller's lists in memory, so rewriting the stored header does not disturb them. The
// calls stand left of `&& ok`, so one failure does not stop the rest.
bool DSObjectSpace::ReconcileLinks(const DSObjectHeader& header)
{
    bool ok = true;
    for (const DSHandle& link : header.links)
        if (!DSObjectHeader::Contains(header.pendingLinks, link))
            ok = RemoveLink(1, header.owner, header.handle, link) && ok;
    for (const DSHandle& link : header.pendingLinks)
        if (!DSObjectHeader::Contains(header.links, link))
            ok = AddLink(1, header.owner, header.handle, link) && ok;
    return ok;
}
