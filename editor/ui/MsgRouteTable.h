#pragma once

#include "IMessageTarget.h"

#include <cstdint>
#include <vector>

// The device-list change notification that threads and panes post to the
// main window with a routing key in wParam.
constexpr unsigned WM_DEVICE_LIST_CHANGED = WM_USER + 400;

// One tree pane and the routing keys it listens to.
struct MsgRouteEntry
{
    IMessageTarget* view = nullptr;
    std::vector<int> keys;
};

// Which tree panes hear which device-list change keys. The panes register
// when they are first updated; the main window routes every notification
// through the table.
class MsgRouteTable
{
public:
    static constexpr int kMaxKeys = 99;

    // A registration of more than kMaxKeys keys is ignored.
    void Register(IMessageTarget& view, std::vector<int> keys);
    // Posts the notification with the key and lParam to every registered
    // key equal to it, in registration order: a pane that lists the key
    // twice hears it twice, a key nobody lists is dropped.
    void Route(int key, std::intptr_t lParam) const;
    // A pane that goes away takes its registrations with it.
    void Unregister(const IMessageTarget& view);
    void RemoveAll() { entries_.clear(); }
    int GetCount() const { return static_cast<int>(entries_.size()); }

private:
    std::vector<MsgRouteEntry> entries_;
};
