#pragma once

#include "QJMenuRecord.h"

// The menus of the QJ panel being edited, as the QJ function tree lists
// and tips them.
class IQJPanelMenus
{
public:
    virtual ~IQJPanelMenus() = default;
    virtual int MenuCount() const = 0;
    // The menu record at that position of the panel's menu array; null
    // outside it.
    virtual const QJMenuRecord* MenuAt(int position) const = 0;
    // The menu filed under that number in the panel's menu map; null when
    // the map is empty or has none.
    virtual const QJMenuRecord* MenuByNumber(int number) const = 0;
};
