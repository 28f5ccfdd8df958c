/*
 * Turns a pool's alarm setting into a count and fills the pool table with free entries.
 */
#include "CTieLinePoolDef.h"

#include <cstdint>

namespace
{
constexpr int64_t kWholePercent = 100;
}

void poolentry::SetAlarmPercent(int percent)
{
    alarmPercent = percent;
    // The product is formed in 64 bits so that it cannot overflow before the division.
    alarmThreshold = static_cast<int>(static_cast<int64_t>(percent) * capacity / kWholePercent);
}

void poolentry::SetAlarmCount(int count)
{
    alarmPercent = -1;
    alarmThreshold = count;
}

CTieLinePoolDef::CTieLinePoolDef()
{
    ResetAll();
}

void CTieLinePoolDef::ResetAll()
{
    pools.assign(kPoolCount, poolentry{});
}
