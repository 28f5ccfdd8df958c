/*
 * Keeps pane pointers it does not own and posts each routed key to the panes listing it.
 */
#include "MsgRouteTable.h"

#include <algorithm>

void MsgRouteTable::Register(IMessageTarget& view, std::vector<int> keys)
{
    // 99 keys are accepted; 100 drop the whole registration, not just the surplus.
    if (static_cast<int>(keys.size()) > kMaxKeys)
        return;
    entries_.push_back(MsgRouteEntry{&view, std::move(keys)});
}

void MsgRouteTable::Route(int key, std::intptr_t lParam) const
{
    for (const MsgRouteEntry& entry : entries_)
    {
        for (const int listed : entry.keys)
        {
            if (listed == key)
                entry.view->PostMessage(WM_DEVICE_LIST_CHANGED, static_cast<std::uintptr_t>(key), lParam);
        }
    }
}

void MsgRouteTable::Unregister(const IMessageTarget& view)
{
    // Compares addresses, removing every entry of that pane.
    std::erase_if(entries_, [&view](const MsgRouteEntry& entry) { return entry.view == &view; });
}
