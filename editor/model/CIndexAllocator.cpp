/*
 * Keeps one bit per device key, with a range check before each access because bitset throws on a
 * position outside it.
 */
#include "CIndexAllocator.h"

#include <cstddef>

void CIndexAllocator::Reserve(int key)
{
    if (IsMarkable(key))
        marks_.set(static_cast<std::size_t>(key));
}

void CIndexAllocator::Release(int key)
{
    if (IsMarkable(key))
        marks_.reset(static_cast<std::size_t>(key));
}

bool CIndexAllocator::IsReserved(int key) const
{
    return IsMarkable(key) && marks_.test(static_cast<std::size_t>(key));
}
