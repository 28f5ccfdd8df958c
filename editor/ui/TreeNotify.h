#pragma once

#include "GridNotify.h"

#include <QPoint>

#include <cstdint>
#include <string>

// An item of a tree control, as the tree hands it out; null is no item.
using HTreeItem = void*;

// Notification codes a tree sends to its owner besides the click codes.
constexpr int TVN_SELCHANGING = -401;
constexpr int TVN_SELCHANGED = -402;
constexpr int TVN_BEGINDRAG = -407;
constexpr int TVN_BEGINRDRAG = -408;
constexpr int TVN_GETINFOTIP = -413;

// The item part of a tree notification: the item and its data.
struct TreeNotifyItem
{
    HTreeItem item = nullptr;
    uint32_t data = 0;
};

// What the owner of a tree gets. A selection change names the item in the
// new part when it is being selected and in the old part when it is being
// deselected; a drag start carries the press point; an info-tip request
// is answered by filling infoTip.
struct TreeNotify
{
    NotifyHeader header;
    TreeNotifyItem newItem;
    TreeNotifyItem oldItem;
    QPoint dragPoint;
    std::string infoTip;
};
