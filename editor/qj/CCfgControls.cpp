/*
 * Copies, resets and stores one key of a menu partition. Storing and loading share the leading
 * fields, then part: storing puts a version header before the attribute record, while loading
 * reads that header and picks the reader for its version. After a load, missing device and status
 * values are filled in, so the key in memory can differ from the stored one.
 */
#include "CCfgControls.h"

#include "CCfgCtrlAttribv1.h"
#include "CCfgHeader.h"
#include "CfgArchive.h"
#include "ICfgModelContext.h"

namespace
{
// A key without a device of this function stands for the first item.
constexpr int kFirstItemFunction = 24;
} // namespace

const CArchiveClass CCfgControls::kClass("CCfgControls", 1);

CCfgControls::CCfgControls(const CCfgControls& other)
{
    // CopyStored leaves out secondDeviceName, so a newly constructed copy starts with an empty
    // one.
    CopyStored(other);
}

CCfgControls& CCfgControls::operator=(const CCfgControls& other)
{
    if (this != &other)
        CopyStored(other);
    return *this;
}

void CCfgControls::CopyStored(const CCfgControls& other)
{
    attributes = other.attributes;
    word0 = other.word0;
    position = other.position;
    function = other.function;
    lookupKey = other.lookupKey;
    word4 = other.word4;
    deviceKey = other.deviceKey;
    deviceName = other.deviceName;
    word6 = other.word6;
    trailerText = other.trailerText;
}

void CCfgControls::Reset()
{
    CopyStored(CCfgControls());
    attributes.Reset();
}

void CCfgControls::Serialize(CArchive& archive)
{
    archive.SerializeClass(kClass);
    for (int* field : {&word0, &position, &function, &lookupKey, &deviceKey})
        CfgArchive::Int(archive, *field);
    CfgArchive::Text(archive, deviceName);
    CfgArchive::Int(archive, word6);
    // word4 is stored after word6, unlike the member order; moving it would break existing
    // archives.
    CfgArchive::Int(archive, word4);
    if (archive.IsStoring())
    {
        CCfgHeader header;
        header.version = CCfgCtrlAttrib::kVersion;
        header.count = 1;
        header.SerializeFields(archive);
        attributes.Serialize(archive);
        CfgArchive::Text(archive, trailerText);
        return;
    }
    LoadAttributes(archive);
    trailerText = archive.ReadString();
    if (function == kFirstItemFunction && deviceKey == -1)
    {
        lookupKey = 0;
        deviceKey = 0;
    }
    // Needs the attributes already loaded, since a stored statusId other than -1 wins over the
    // default.
    ApplyDefaultStatus(ICfgModelContext::Current());
}

void CCfgControls::LoadAttributes(CArchive& archive)
{
    CCfgHeader header;
    header.SerializeFields(archive);
    if (header.version > CCfgCtrlAttrib::kVersion || header.version < 1)
        CfgArchive::Refuse("CCfCtrlAttrib version unsupported");
    if (header.version == CCfgCtrlAttrib::kVersion)
    {
        attributes.Serialize(archive);
        return;
    }
    // Versions 1 to 3 arrive here; the older reader needs the number to know which fields are
    // present.
    CCfgCtrlAttribv1 older(header.version);
    older.Load(archive);
    older.ConvertTo(attributes);
}

void CCfgControls::ApplyDefaultStatus(const ICfgModelContext* model)
{
    if (!model || function == kNoFunction || attributes.statusId != -1)
        return;
    // Locals keep the attributes untouched when the model has no default.
    int statusId = -1;
    std::string statusName;
    if (!model->DefaultStatus(function, statusId, statusName))
        return;
    attributes.statusId = statusId;
    attributes.statusName = statusName;
}
