/*
 * Stores a layout header followed by its layouts, and on loading claims the header's id in the
 * editor's pool and converts version 1 layouts to the current form.
 */
#include "CCfgLayoutHdr.h"

#include "CCfgBaseEditor.h"
#include "CCfgLayoutv1.h"
#include "CfgArchive.h"

CCfgLayoutHdr::CCfgLayoutHdr()
{
    version = kVersion;
    kind = kLayoutKind;
}

CCfgLayout* CCfgLayoutHdr::Layout(int index) const
{
    if (index < 0 || index >= LayoutCount())
        return nullptr;
    return layouts_[static_cast<size_t>(index)].get();
}

void CCfgLayoutHdr::Serialize(CArchive& archive, CCfgBaseEditor& pool)
{
    if (archive.IsLoading())
    {
        Load(archive, pool);
        return;
    }
    version = kVersion;
    SerializeFields(archive);
    for (const auto& layout : layouts_)
        layout->Serialize(archive);
}

void CCfgLayoutHdr::Load(CArchive& archive, CCfgBaseEditor& pool)
{
    SerializeFields(archive);
    // The unsigned cast also catches negative ids: -1 becomes 4294967295.
    if (static_cast<unsigned>(id) >= static_cast<unsigned>(pool.RangeEnd()))
        CfgArchive::Refuse("CCfgLayout header id out of range");
    // An id already taken is replaced by a new one, so the id in memory can differ from the stored
    // one; kExistingId skips the pool because headers share it.
    if (id != kExistingId)
        id = pool.IsFree(id) ? pool.TakeId(id) : pool.AllocId();
    if (version > kVersion || version < 1)
        CfgArchive::Refuse("CCfgLayout version unsupported");
    for (int read = 0; read < count; ++read)
    {
        auto layout = std::make_unique<CCfgLayout>();
        if (version == kVersion)
            layout->Serialize(archive);
        else
        {
            CCfgLayoutv1 older;
            older.Load(archive);
            older.ConvertTo(*layout);
        }
        layouts_.push_back(std::move(layout));
    }
}
