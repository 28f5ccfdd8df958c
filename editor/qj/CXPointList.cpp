/*
 * Holds the entries of one crosspoint list and moves them to and from an archive. The vector's
 * size and entryCount are separate: SetKindAndSize sets both, SetItem can grow only the vector,
 * and loading makes them agree again. Serialize uses one field order for both directions, so a
 * change to it changes the stored format.
 */
#include "CXPointList.h"

#include "CfgArchive.h"

const CArchiveClass CXPointList::kClass("CXPointList", 1);

void CXPointList::SetKindAndSize(int listKind, int count)
{
    kind = listKind;
    entryCount = count;
    id = flag = -1;
    name.clear();
    text.clear();
    entries_.assign(static_cast<size_t>(count > 0 ? count : 0), xpoint());
}

void CXPointList::SetItem(int index, const std::string& itemName, int value)
{
    if (index < 0)
        return;
    // Writing past the end fills the gap with default entries: index 5 in a list of two leaves six
    // entries, those at 2 to 4 with an empty name and value -1.
    if (static_cast<size_t>(index) >= entries_.size())
        entries_.resize(static_cast<size_t>(index) + 1);
    entries_[static_cast<size_t>(index)] = {itemName, value};
}

CXPointList::xpoint CXPointList::GetItem(int index) const
{
    if (index < 0 || static_cast<size_t>(index) >= entries_.size())
        return {"", 0};
    return entries_[static_cast<size_t>(index)];
}

void CXPointList::Serialize(CArchive& archive)
{
    archive.SerializeClass(kClass);
    CfgArchive::Int(archive, id);
    CfgArchive::Int(archive, flag);
    CfgArchive::Text(archive, name);
    CfgArchive::Int(archive, kind);
    // The vector's size is stored, not entryCount, so the number always matches the entries
    // written after it.
    int count = static_cast<int>(entries_.size());
    CfgArchive::Int(archive, count);
    if (archive.IsLoading())
    {
        entries_.clear();
        // Read one by one, so that a damaged count meets the archive's end
        // before it can ask for memory.
        for (int read = 0; read < count; ++read)
        {
            xpoint entry;
            entry.name = archive.ReadString();
            entry.value = archive.ReadInt32();
            entries_.push_back(entry);
        }
        entryCount = count;
    }
    else
    {
        for (xpoint& entry : entries_)
        {
            CfgArchive::Text(archive, entry.name);
            CfgArchive::Int(archive, entry.value);
        }
    }
    CfgArchive::Text(archive, text);
}
