/*
 * Replaces a device's link by removing the old pair from one link map and writing the new pair in
 * both directions.
 */
#include "DeviceLinkReplacement.h"

#include "CDeviceLinkMap.h"
#include "CJR4Editor.h"

#include <strings.h>

namespace DeviceLinkReplacement
{
bool Apply(CJR4Editor& model, const Pair& pair)
{
    if (pair.previousLinkIndex == pair.partnerIndex &&
        strcasecmp(pair.previousLinkName.c_str(), pair.partnerName.c_str()) == 0)
        return false;
    CDeviceLinkMap& links = pair.kind == 7 ? model.SourceLinks() : model.DestLinks();
    if (const DeviceLinkRecord* old = links.Find(pair.previousLinkIndex))
    {
        // Both ids are copied first, because the record may be gone after the first Remove.
        const int own = old->masterId;
        const int partner = old->linkToId;
        links.Remove(own);
        links.Remove(partner);
    }
    // Without a partner the old link is still removed, yet the result is false.
    if (pair.mainName.empty() || pair.partnerIndex == -1)
        return false;
    links.Set({pair.partnerName, pair.mainName, DeviceLinkRecord::kTagP, pair.partnerIndex, pair.mainIndex});
    links.Set({pair.mainName, pair.partnerName, DeviceLinkRecord::kTagS, pair.mainIndex, pair.partnerIndex});
    return true;
}
} // namespace DeviceLinkReplacement
