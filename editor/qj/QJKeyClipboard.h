#pragma once

#include "CCfgControls.h"

#include <vector>

class CCfgPartition;

// The key clipboard of the QJ panel dialog's buttons grid and the row
// operations on a partition's keys. Every key keeps its own id: moves and
// copies carry the function and attributes only.
class QJKeyClipboard
{
public:
    static constexpr int kEmpty = 0;
    static constexpr int kCutPending = 1;
    static constexpr int kCopied = 2;

    // Copies the keys of rows first..last (a cut removes nothing).
    void Take(const CCfgPartition& partition, int firstRow, int lastRow, bool cut);
    // Pastes the clipboard onto rows first..last as often as it fits; the
    // number of keys written, 0 when nothing was pasted.
    int Paste(CCfgPartition& partition, int firstRow, int lastRow);
    int Mode() const { return mode_; }
    int Size() const { return static_cast<int>(keys_.size()); }

    // Opens count empty rows at the row; the last keys are lost.
    static void InsertRows(CCfgPartition& partition, int row, int count);
    // Removes count rows at the row; empty keys fill the end.
    static void DeleteRows(CCfgPartition& partition, int row, int count);
    // The key takes every field of the other but its id and its own second
    // device name.
    static void CopyKeepingId(CCfgControls& key, const CCfgControls& other);
    static void ResetKeepingId(CCfgControls& key);

private:
    std::vector<CCfgControls> keys_;
    int mode_ = kEmpty;
};
