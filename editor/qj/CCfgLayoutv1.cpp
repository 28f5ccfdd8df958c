/*
 * Reads a version 1 layout into a current record held inside, which ConvertTo then copies out
 * whole.
 */
#include "CCfgLayoutv1.h"

#include "CfgArchive.h"

void CCfgLayoutv1::Load(CArchive& archive)
{
    archive.ReadClass(CCfgLayout::kClass);
    // Version 1 stores no model code, so it is fixed here. This sizes the arrays to 38 keys for
    // the loops below, and as it also resets, it must precede the field reads.
    fixed_.SetModelCode(CCfgLayout::kQJ32);
    fixed_.identifier = archive.ReadInt32();
    fixed_.number = archive.ReadInt32();
    fixed_.name = archive.ReadString();
    for (CCfgLayout::partition& part : fixed_.m_validpartition)
    {
        CfgArchive::Flag(archive, part.used);
        part.name = archive.ReadString();
        part.colour = archive.ReadInt32();
        CfgArchive::Flag(archive, part.navigation);
    }
    for (int& index : fixed_.keyMap)
        index = archive.ReadInt32();
    for (API_LAYOUT& entry : fixed_.mapEntries)
        for (int* field : {&entry.Lpanel, &entry.Lbutton, &entry.Pbutton, &entry.region, &entry.regionIndex})
            *field = archive.ReadInt32();
    fixed_.text = archive.ReadString();
    fixed_.RecountPartitionKeys();
}

void CCfgLayoutv1::ConvertTo(CCfgLayout& current) const
{
    current = fixed_;
}
