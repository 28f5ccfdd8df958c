/*
 * Keeps rows as text cells and reads the first cell as a number only when a search, a free index
 * or the sort needs it. Insert brings every row to the list's width, so the searches can read
 * cells directly. Text also accepts positions outside the list, and FindEndRow depends on that.
 */
#include "IndexedRows.h"

#include "CConfNameFormatter.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

std::string IndexedRows::Text(int row, int column) const
{
    if (row < 0 || row >= Count() || column < 0 || column >= columns_)
        return {};
    return At(row)[static_cast<size_t>(column)];
}

void IndexedRows::SetText(int row, int column, const std::string& text)
{
    if (row >= 0 && row < Count() && column >= 0 && column < columns_)
        rows_[static_cast<size_t>(row)][static_cast<size_t>(column)] = text;
}

// Trailing text is ignored, so "12 a" reads as 12. Without a number, value stays untouched, so a
// caller's preset survives.
bool IndexedRows::ReadNumber(const std::string& text, int& value)
{
    const char* start = text.c_str();
    char* end = nullptr;
    const long read = std::strtol(start, &end, 10);
    if (end == start)
        return false;
    value = static_cast<int>(read);
    return true;
}

int IndexedRows::NumberOr(const std::string& text, int fallback)
{
    int value = fallback;
    return ReadNumber(text, value) ? value : fallback;
}

int IndexedRows::FindEndRow() const
{
    int value = 0;
    int row = 0;
    // Past the last row Text gives an empty string, which is no number, so the loop ends at
    // Count() at the latest.
    while (ReadNumber(Text(row, 0), value))
        ++row;
    return row;
}

int IndexedRows::GetMaxIndex() const
{
    int largest = -1;
    for (const Row& row : rows_)
        largest = std::max(largest, NumberOr(row[0], -1));
    return largest;
}

bool IndexedRows::IndexUsed(int index) const
{
    for (const Row& row : rows_)
    {
        int value = 0;
        if (ReadNumber(row[0], value) && value == index)
            return true;
    }
    return false;
}

int IndexedRows::GetFreeIndex() const
{
    if (rows_.empty())
        return 1;
    const int next = GetMaxIndex() + 1;
    // A largest index of 0 gives 1; rows without any readable index count as -1 and give 0.
    if (next <= 1)
        return next;
    // With indices 1, 2 and 4, next is 5 and the gap 3 is returned.
    for (int index = 1; index < next; ++index)
    {
        if (!IndexUsed(index))
            return index;
    }
    return next;
}

int IndexedRows::FindByIndexText(const std::string& indexText) const
{
    for (int row = 0; row < Count(); ++row)
    {
        std::string text = At(row)[0];
        CConfNameFormatter().Trim(text, CConfNameFormatter::trimBoth);
        if (!text.empty() && text == indexText)
            return row;
    }
    return -1;
}

bool IndexedRows::HasName(int nameColumn, const std::string& name) const
{
    for (const Row& row : rows_)
    {
        if (row[static_cast<size_t>(nameColumn)] == name)
            return true;
    }
    return false;
}

// Indices are compared as text, so "1" and "01" count as different rows.
bool IndexedRows::NameUsedElsewhere(int nameColumn, const std::string& name, const std::string& indexText) const
{
    for (const Row& row : rows_)
    {
        if (row[static_cast<size_t>(nameColumn)] == name && row[0] != indexText)
            return true;
    }
    return false;
}

void IndexedRows::Insert(int row, Row texts)
{
    texts.resize(static_cast<size_t>(columns_));
    const int at = std::clamp(row, 0, Count());
    rows_.insert(rows_.begin() + at, std::move(texts));
}

void IndexedRows::Remove(int row)
{
    if (row >= 0 && row < Count())
        rows_.erase(rows_.begin() + row);
}

// Selection sort by swapping; an unreadable index sorts as 0.
void IndexedRows::SortByIndex(int& followedRow)
{
    for (int position = 0; position < Count(); ++position)
    {
        int smallest = position;
        for (int row = position + 1; row < Count(); ++row)
        {
            if (NumberOr(At(row)[0], 0) < NumberOr(At(smallest)[0], 0))
                smallest = row;
        }
        if (smallest == position)
            continue;
        std::swap(rows_[static_cast<size_t>(position)], rows_[static_cast<size_t>(smallest)]);
        // The swap moved two rows, so a followed row at either place takes the other's position.
        if (followedRow == position)
            followedRow = smallest;
        else if (followedRow == smallest)
            followedRow = position;
    }
}
