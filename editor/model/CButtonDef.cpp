/*
 * Resets, copies and highlights a button definition, keeping state that belongs to the single
 * button out of copies.
 */
#include "CButtonDef.h"

#include "IInvalidateTarget.h"

void CButtonDef::Clear()
{
    inUse = 0;
    assignment1 = -1;
    assignment2 = -1;
    extraText1.clear();
    extraText2.clear();
    functionNumber = -1;
    functionGroup = -1;
    highlight = 0;
}

void CButtonDef::CopyTo(CButtonDef& other) const
{
    if (&other == this)
        return;
    // The whole object is assigned, so the target's own two flags are saved and put back.
    const int keptHighlight = other.highlight;
    const int keptInUse = other.inUse;
    other = *this;
    other.highlight = keptHighlight;
    other.inUse = keptInUse;
}

void CButtonDef::SetHighlight(int flag, IInvalidateTarget* window, const ButtonRect& rect)
{
    highlight = flag != 0 ? 1 : 0;
    // Without a window only the flag changes.
    if (window != nullptr)
        window->InvalidateRect(rect, true);
}
