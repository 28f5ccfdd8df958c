/*
 * Holds the installed look-ups in one atomic pointer; it is swapped, never deleted, here.
 */
#include "ILiveDeviceLists.h"

#include <atomic>

namespace
{

std::atomic<ILiveDeviceLists*> g_liveLists{nullptr};

} // namespace

ILiveDeviceLists* SetLiveDeviceLists(ILiveDeviceLists* lists)
{
    return g_liveLists.exchange(lists);
}

ILiveDeviceLists* LiveDeviceLists()
{
    return g_liveLists.load();
}
