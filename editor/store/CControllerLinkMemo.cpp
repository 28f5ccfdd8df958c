/*
 * Nested passes on one thread share one memo, counted by depth, and the end of the outermost one
 * drops it.
 */
#include "CControllerLinkMemo.h"

#include <optional>

namespace
{

struct ThreadMemo
{
    int depth = 0;
    const void* owner = nullptr;
    std::optional<CControllerLinkMemo::Link> link;
};

thread_local ThreadMemo t_memo;

} // namespace

CControllerLinkMemo::CControllerLinkMemo()
{
    ++t_memo.depth;
}

CControllerLinkMemo::~CControllerLinkMemo()
{
    if (--t_memo.depth == 0)
        t_memo = ThreadMemo();
}

CControllerLinkMemo::Link CControllerLinkMemo::Of(const void* owner, const LookUp& lookUp)
{
    if (t_memo.depth == 0)
        return lookUp();
    if (!t_memo.link || t_memo.owner != owner)
    {
        // One owner's link is held at a time; a look-up that throws leaves the old pair intact.
        t_memo.link = lookUp();
        t_memo.owner = owner;
    }
    return *t_memo.link;
}
