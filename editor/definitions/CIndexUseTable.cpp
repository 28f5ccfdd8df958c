/*
 * Keeps a use counter per device index in a table that can be shorter than kIndexCount. An index
 * past the current end reads as unused; CountUse and Allocate lengthen the table, while the other
 * changes ignore such an index. Allocate relies on a counter of 0 meaning free.
 */
#include "CIndexUseTable.h"

#include "Format.h"
#include "MessageBox.h"

CIndexUseTable::CIndexUseTable()
{
    Reset();
}

void CIndexUseTable::Reset()
{
    counts_.assign(kIndexCount, 0);
}

int CIndexUseTable::Count(int index) const
{
    return Inside(index) ? counts_[static_cast<size_t>(index)] : 0;
}

void CIndexUseTable::AddUse(int index, int count)
{
    if (Inside(index) && count > 0)
        counts_[static_cast<size_t>(index)] += count;
}

bool CIndexUseTable::CountUse(int index)
{
    if (index < 0 || index >= kIndexCount)
        return false;
    // With 10 entries, counting index 12 grows the table to 13; 10 and 11 start at 0 and 12
    // becomes 1.
    if (index >= Size())
        counts_.resize(static_cast<size_t>(index) + 1, 0);
    ++counts_[static_cast<size_t>(index)];
    return true;
}

bool CIndexUseTable::MarkUsed(int index, bool report)
{
    if (index < 0)
    {
        ShowMessageBox(Format("Device index cannot be less then %d", 0));
        return false;
    }
    if (index >= kIndexCount)
    {
        if (report)
            ShowMessageBox(Format("Device index cannot be greater then %d", kIndexCount));
        return false;
    }
    return CountUse(index);
}

void CIndexUseTable::ReleaseOne(int index)
{
    if (Inside(index) && counts_[static_cast<size_t>(index)] > 0)
        --counts_[static_cast<size_t>(index)];
}

int CIndexUseTable::Allocate(int start)
{
    if (start < 0)
        start = 0;
    for (int index = start; index < Size(); ++index)
        if (counts_[static_cast<size_t>(index)] == 0)
            return Take(index);
    // No entry from start on is free, so a new one is appended already used; its index is the old
    // size.
    if (Size() < kIndexCount)
    {
        counts_.push_back(1);
        return Size() - 1;
    }
    // Reached only at full length: the search wraps to the indexes below start, and -1 means none
    // was free there either.
    for (int index = 0; index < start; ++index)
        if (counts_[static_cast<size_t>(index)] == 0)
            return Take(index);
    return -1;
}

int CIndexUseTable::Take(int index)
{
    counts_[static_cast<size_t>(index)] = 1;
    return index;
}

void CIndexUseTable::Release(int index)
{
    // Drops all uses at once, so an index counted three times is free again; ReleaseOne would
    // leave two.
    if (Inside(index))
        counts_[static_cast<size_t>(index)] = 0;
}
