/*
 * Reads key attribute records of versions 1 to 3 and copies them into the current record; Load
 * must run before ConvertTo, and fields a version lacks keep their member defaults, such as salvo_
 * at -1 for versions 1 and 2.
 */
#include "CCfgCtrlAttribv1.h"

#include "CArchive.h"
#include "CCfgCtrlAttrib.h"

void CCfgCtrlAttribv1::Load(CArchive& archive)
{
    // The class tag is the same as that of the current record; only the version tells them apart.
    archive.ReadClass(CCfgCtrlAttrib::kClass);
    for (int* field : {&word1_, &index_, &word3_, &statusId_})
        *field = archive.ReadInt32();
    for (std::string* text : {&primaryText_, &secondaryText_, &auxText_})
        *text = archive.ReadString();
    for (int* field : {&param4_, &param5_, &category_, &secondDeviceKey_})
        *field = archive.ReadInt32();
    if (version_ >= 2)
        listChoice_ = archive.ReadInt32();
    if (version_ >= 3)
    {
        partitionChoice_ = archive.ReadInt32();
        salvo_ = archive.ReadInt32();
    }
    extraText_ = archive.ReadString();
    if (version_ >= 3 && listChoice_ == 255)
        listChoice_ = -1;
}

void CCfgCtrlAttribv1::ConvertTo(CCfgCtrlAttrib& current) const
{
    current.word1 = word1_;
    current.index = index_;
    current.word3 = word3_;
    current.statusId = statusId_;
    current.primaryText = primaryText_;
    current.secondaryText = secondaryText_;
    current.auxText = auxText_;
    current.param4 = param4_;
    current.param5 = param5_;
    current.workValue = workValue_;
    current.category = category_;
    current.secondDeviceKey = secondDeviceKey_;
    current.listChoice = listChoice_;
    current.partitionChoice = partitionChoice_;
    current.salvo = salvo_;
    // No older version stores this value.
    current.alternateValue = -1;
    current.extraText = extraText_;
}
