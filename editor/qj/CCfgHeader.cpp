/*
 * Passes the header fields through the archive in one fixed order, which the records stored behind
 * the header depend on.
 */
#include "CCfgHeader.h"

#include "CfgArchive.h"

void CCfgHeader::SerializeFields(CArchive& archive)
{
    CfgArchive::Int(archive, version);
    CfgArchive::Text(archive, format);
    CfgArchive::Text(archive, date);
    CfgArchive::Text(archive, name);
    CfgArchive::Text(archive, description);
    CfgArchive::Int(archive, id);
    CfgArchive::Int(archive, kind);
    CfgArchive::Int(archive, count);
    CfgArchive::Int(archive, reserved);
}
