/*
 * Resets the attribute record of a key and stores it in one field order for both directions,
 * leaving out workText, statusName and workValue.
 */
#include "CCfgCtrlAttrib.h"

#include "CfgArchive.h"

namespace
{
// The combo page's "none" left in a byte.
constexpr int kUnsetListChoice = 255;
} // namespace

const CArchiveClass CCfgCtrlAttrib::kClass("CCfgCtrlAttrib", 1);

void CCfgCtrlAttrib::Reset()
{
    const int keptKey = secondDeviceKey;
    *this = CCfgCtrlAttrib();
    secondDeviceKey = keptKey;
}

void CCfgCtrlAttrib::Serialize(CArchive& archive)
{
    // Turns 255 into -1 before a write, so that -1 is what gets stored.
    if (listChoice == kUnsetListChoice)
        listChoice = -1;
    archive.SerializeClass(kClass);
    for (int* field : {&word1, &index, &word3, &statusId})
        CfgArchive::Int(archive, *field);
    for (std::string* text : {&primaryText, &secondaryText, &auxText})
        CfgArchive::Text(archive, *text);
    for (int* field :
         {&param4, &param5, &alternateValue, &category, &secondDeviceKey, &listChoice, &partitionChoice, &salvo})
        CfgArchive::Int(archive, *field);
    CfgArchive::Text(archive, extraText);
    // The same change again, for a 255 that was just read.
    if (listChoice == kUnsetListChoice)
        listChoice = -1;
}
