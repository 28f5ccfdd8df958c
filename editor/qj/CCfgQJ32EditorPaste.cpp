/*
 * Gives this editor the target's device id and, when both have a header, the name and description
 * of the target's first one.
 */
#include "CCfgQJ32Editor.h"

#include "CCfgQJ32PanelHdr.h"

void CCfgQJ32Editor::TakeIdentityOf(const CCfgQJ32Editor& target)
{
    if (!headers_.empty() && !target.headers_.empty())
    {
        CCfgQJ32PanelHdr& own = *headers_.front();
        const CCfgQJ32PanelHdr& theirs = *target.headers_.front();
        own.name = theirs.name;
        own.description = theirs.description;
    }
    deviceId_ = target.deviceId_;
}
