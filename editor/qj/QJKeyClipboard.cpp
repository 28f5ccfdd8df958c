/*
 * Copies, pastes and shifts keys within a partition without moving their identity. A key's
 * position and attribute index belong to its slot, so each write to a partition goes through
 * CopyKeepingId or ResetKeepingId. Take fills keys_ with copies by value, which later changes to
 * the partition don't affect, and Paste reads them.
 */
#include "QJKeyClipboard.h"

#include "CCfgPartition.h"
#include "QJKeyRules.h"

#include <algorithm>

void QJKeyClipboard::CopyKeepingId(CCfgControls& key, const CCfgControls& other)
{
    // Both numbers are saved first because the assignment replaces the whole object.
    const int id = key.position;
    const int index = key.attributes.index;
    key = other;
    key.position = id;
    key.attributes.index = index;
}

void QJKeyClipboard::ResetKeepingId(CCfgControls& key)
{
    const int id = key.position;
    const int index = key.attributes.index;
    key.Reset();
    key.position = id;
    key.attributes.index = index;
}

void QJKeyClipboard::Take(const CCfgPartition& partition, int firstRow, int lastRow, bool cut)
{
    mode_ = cut ? kCutPending : kCopied;
    keys_.clear();
    // The range is clipped to 1..256. Rows without a key are skipped, so the clipboard can hold
    // fewer keys than rows were selected.
    for (int row = std::max(firstRow, 1); row <= lastRow && row <= QJKeyRules::kKeyRows; ++row)
        if (const CCfgControls* key = partition.Control(row - 1))
        {
            keys_.push_back(*key);
            keys_.back().secondDeviceName.clear();
        }
}

int QJKeyClipboard::Paste(CCfgPartition& partition, int firstRow, int lastRow)
{
    // Zero means an empty clipboard or a selection too small for it: three keys onto two rows give
    // 2 / 3 = 0.
    const int repetitions = QJKeyRules::PasteRepetitions(firstRow, lastRow, Size());
    if (repetitions == 0)
        return 0;
    // The first paste ends the cut; the keys stay and can be pasted again.
    if (mode_ == kCutPending)
        mode_ = kCopied;
    int row = firstRow;
    for (int pass = 0; pass < repetitions; ++pass)
        for (const CCfgControls& source : keys_)
        {
            if (CCfgControls* key = row >= 1 && row <= QJKeyRules::kKeyRows ? partition.Control(row - 1) : nullptr)
            {
                CopyKeepingId(*key, source);
                key->secondDeviceName.clear();
            }
            // Advances even when no key was written, so later keys keep their distance from the
            // first row.
            ++row;
        }
    // Clips the count at the last row: three keys pasted at row 255 leave row at 258, and 257 -
    // 255 gives 2.
    return std::min(row, QJKeyRules::kKeyRows + 1) - firstRow;
}

void QJKeyClipboard::InsertRows(CCfgPartition& partition, int row, int count)
{
    const int first = row - 1;
    // Runs from the end so that each source is read before it is overwritten. With row 3 and count
    // 2, index 4 takes index 2, then 3 and 2 are reset.
    for (int index = QJKeyRules::kKeyRows - 1; index >= first; --index)
    {
        CCfgControls* key = partition.Control(index);
        if (key == nullptr)
            continue;
        const CCfgControls* source = index - count >= first ? partition.Control(index - count) : nullptr;
        if (source != nullptr)
            CopyKeepingId(*key, *source);
        else
            ResetKeepingId(*key);
    }
}

void QJKeyClipboard::DeleteRows(CCfgPartition& partition, int row, int count)
{
    // Runs forwards for the same reason: with row 3 and count 2, index 2 takes index 4, and the
    // last two keys are reset.
    for (int index = row - 1; index < QJKeyRules::kKeyRows; ++index)
    {
        CCfgControls* key = partition.Control(index);
        if (key == nullptr)
            continue;
        const CCfgControls* source = index + count < QJKeyRules::kKeyRows ? partition.Control(index + count) : nullptr;
        if (source != nullptr)
            CopyKeepingId(*key, *source);
        else
            ResetKeepingId(*key);
    }
}
