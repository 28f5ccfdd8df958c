#pragma once

#include "TreeNotify.h"

#include <QRect>

#include <cstdint>

// What a plain single-selection tree control does by itself, as the
// multi-selection rules see it. The caret is the item the plain control
// considers selected: moving it selects the new item and deselects the
// old one, as the plain control does.
class IMultiTreeControl
{
public:
    virtual ~IMultiTreeControl() = default;

    virtual HTreeItem RootItem() const = 0;
    // Display order over the items whose ancestors are all expanded.
    virtual HTreeItem NextVisible(HTreeItem item) const = 0;
    virtual HTreeItem PrevVisible(HTreeItem item) const = 0;
    virtual HTreeItem FirstChild(HTreeItem item) const = 0;
    virtual HTreeItem NextSibling(HTreeItem item) const = 0;
    virtual bool IsExpanded(HTreeItem item) const = 0;

    virtual bool IsSelected(HTreeItem item) const = 0;
    virtual void SetSelected(HTreeItem item, bool selected) = 0;
    virtual HTreeItem Caret() const = 0;
    // False when the control refuses the move; null clears the caret.
    virtual bool MoveCaret(HTreeItem item) = 0;

    virtual uint32_t ItemData(HTreeItem item) const = 0;
    // The item's row, or only its label, in the control's coordinates.
    virtual QRect ItemRect(HTreeItem item, bool labelOnly) const = 0;
    virtual void RepaintItem(HTreeItem item) = 0;

    // Delivers a notification to the owner with the sender fields filled;
    // 0 without an owner.
    virtual long SendNotify(TreeNotify& notify) = 0;
};
