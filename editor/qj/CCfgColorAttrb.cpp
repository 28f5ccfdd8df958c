/*
 * Passes one colour attribute through the archive in a single sequence for both directions, so the
 * order of calls is the stored format.
 */
#include "CCfgColorAttrb.h"

#include "CfgArchive.h"

const CArchiveClass CCfgColorAttrb::kClass("CCfgColorAttrb", 1);

void CCfgColorAttrb::Serialize(CArchive& archive)
{
    archive.SerializeClass(kClass);
    CfgArchive::Int(archive, value);
    CfgArchive::Int(archive, id);
    CfgArchive::Text(archive, name);
    CfgArchive::Int(archive, colourOn);
    CfgArchive::Int(archive, colourOff);
    CfgArchive::Text(archive, text);
    if (archive.IsLoading())
        loaded = 1;
}
