/*
 * Copies a panel's menus once, by slot and by unique id, so later changes to the panel do not
 * show.
 */
#include "CQJPanelMenus.h"

#include "CCfgPanelQJ32.h"

CQJPanelMenus::CQJPanelMenus(const CCfgPanelQJ32& panel)
{
    for (int slot = 0; slot < panel.MenuSlotCount(); ++slot)
    {
        const CCfgMenu* menu = panel.Menu(slot);
        // An empty slot gets a default record, which keeps positions equal to slot numbers.
        slots_.push_back(menu ? QJMenuRecord{menu->uniqueId, menu->name, menu->description, menu->used}
                              : QJMenuRecord{});
        if (menu && menu->used && menu->uniqueId >= 0)
        {
            // emplace keeps the first of two menus sharing an id.
            byNumber_.emplace(menu->uniqueId, slots_.back());
        }
    }
}

const QJMenuRecord* CQJPanelMenus::MenuAt(int position) const
{
    return position >= 0 && position < MenuCount() ? &slots_[static_cast<size_t>(position)] : nullptr;
}

const QJMenuRecord* CQJPanelMenus::MenuByNumber(int number) const
{
    const auto found = byNumber_.find(number);
    return found == byNumber_.end() ? nullptr : &found->second;
}
