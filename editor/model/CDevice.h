#pragma once

#include "CQnsData.h"

// Icon rectangle of a device in the system view (right and bottom
// exclusive, as the window system has them).
struct DeviceRect
{
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    bool operator==(const DeviceRect&) const = default;
    DeviceRect Inflated(int by) const { return {left - by, top - by, right + by, bottom + by}; }
    bool Contains(int x, int y) const { return x >= left && x < right && y >= top && y < bottom; }
};

// One slot of the stored-device catalogue.
class CDevice
{
public:
    // The new-document reset: the slot is free again.
    void OnNewDocument() { inUse_ = 0; }

    int IsInUse() const { return inUse_; }
    void SetInUse(int inUse) { inUse_ = inUse; }
    int IsSelected() const { return selected_; }
    // Only the argument 1 selects.
    void SetSelected(int selected) { selected_ = selected == 1 ? 1 : 0; }
    const DeviceRect& GetRect() const { return rect_; }
    void SetRect(const DeviceRect& rect) { rect_ = rect; }
    CQnsData& Record() { return device_; }
    const CQnsData& Record() const { return device_; }

private:
    int selected_ = 0;
    DeviceRect rect_;
    int inUse_ = 0;
    CQnsData device_;
};
