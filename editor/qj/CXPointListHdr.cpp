/*
 * Stores and loads one header together with the lists it owns. When storing, version and count are
 * refreshed before the fields go out; when loading, the id and version are checked before any list
 * is read.
 */
#include "CXPointListHdr.h"

#include "CCfgBaseEditor.h"
#include "CfgArchive.h"

namespace
{
constexpr int kIdLimit = 2000;
constexpr int kKeptId = 18;
} // namespace

CXPointListHdr::CXPointListHdr()
{
    version = kVersion;
    kind = kListKind;
}

CXPointList* CXPointListHdr::List(int index) const
{
    if (index < 0 || index >= ListCount())
        return nullptr;
    return lists_[static_cast<size_t>(index)].get();
}

void CXPointListHdr::AddList(std::unique_ptr<CXPointList> list)
{
    lists_.push_back(std::move(list));
    count = ListCount();
}

void CXPointListHdr::Serialize(CArchive& archive, CCfgBaseEditor& pool)
{
    if (archive.IsStoring())
    {
        version = kVersion;
        count = ListCount();
        SerializeFields(archive);
        for (const auto& list : lists_)
            list->Serialize(archive);
        return;
    }
    SerializeFields(archive);
    if (id < 0 || id >= kIdLimit)
        CfgArchive::Refuse("CXPointList header id out of range");
    // A free id is taken as stored, while one already in use is replaced by a newly allocated one.
    // Id 18 bypasses the pool and stays as it is.
    if (id != kKeptId)
        id = pool.IsFree(id) ? pool.TakeId(id) : pool.AllocId();
    if (version > kVersion || version < 1)
        CfgArchive::Refuse("CXPointList version unsupported");
    const int stored = count;
    for (int read = 0; read < stored; ++read)
    {
        auto list = std::make_unique<CXPointList>();
        list->Serialize(archive);
        // A list is added only once it has been read whole, so an exception drops the partial one
        // and keeps those before it.
        lists_.push_back(std::move(list));
    }
}
