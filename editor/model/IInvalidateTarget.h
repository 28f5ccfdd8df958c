#pragma once

struct ButtonRect;

// A window area that a panel key record can ask to be redrawn, so that the
// records themselves need no window.
class IInvalidateTarget
{
public:
    virtual ~IInvalidateTarget() = default;
    virtual void InvalidateRect(const ButtonRect& rect, bool erase) = 0;
};
