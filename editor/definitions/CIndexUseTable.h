#pragma once

#include <vector>

// Use counts of the device indexes 0..3071: 0 free, 1 used once, above 1
// repeated. The table may start shorter and grows when a higher index is
// counted; counters never go below 0.
class CIndexUseTable
{
public:
    static constexpr int kIndexCount = 3072;

    CIndexUseTable();

    void Reset();
    void Clear() { counts_.clear(); }
    int Size() const { return static_cast<int>(counts_.size()); }
    int Count(int index) const;
    void AddUse(int index, int count);
    // Negative indexes are always reported, indexes above 3071 only with
    // report set; true when the use was counted.
    bool MarkUsed(int index, bool report);
    // Counts one use without reporting; false when the index is not countable.
    bool CountUse(int index);
    void ReleaseOne(int index);
    int Allocate(int start);
    void Release(int index);

private:
    bool Inside(int index) const { return index >= 0 && index < Size(); }
    int Take(int index);

    std::vector<int> counts_;
};
