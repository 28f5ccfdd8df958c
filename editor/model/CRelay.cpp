/*
 * Guards one relay's fields: the number and kind setters check a value before storing it and
 * report 1 or 0, while SetFlag drops a bad value silently, so its caller learns of it only through
 * GetFlag.
 */
#include "CRelay.h"

namespace
{
constexpr int kHighestRelayNumber = 20;
constexpr int kHighestRelayKind = 2;
} // namespace

void CRelay::Reset()
{
    *this = CRelay();
}

void CRelay::SetActive(int active)
{
    active_ = active != 0 ? 1 : 0;
}

int CRelay::SetNumber(int number)
{
    if (number < -1 || number > kHighestRelayNumber)
        return 0;
    number_ = number;
    return 1;
}

int CRelay::SetKind(int kind)
{
    if (kind < 0 || kind > kHighestRelayKind)
        return 0;
    kind_ = kind;
    return 1;
}

void CRelay::SetFlag(int flag)
{
    if (flag == 0 || flag == 1)
        flag_ = flag;
}
