#pragma once

#include <limits>
#include <utility>
#include <vector>

class CButtonDef;

// The answers of a key list's search by key number, made once from the
// slots and kept until the list says its key numbers or slots in use
// changed: panel texts look up a key for every line they read.
class KeyNumberIndex
{
public:
    void Invalidate() { stale_ = true; }
    bool IsStale() const { return stale_; }
    // Every slot reads its key number, an unused slot -1.
    void Make(const std::vector<CButtonDef>& slots);
    // The first slot reading the number when it lies below the count of
    // slots in use; else -1.
    int Find(int number) const;

private:
    static constexpr int kUnusedReading = -1;
    static constexpr int kNone = std::numeric_limits<int>::max();

    static bool SameNumber(const std::pair<int, int>& a, const std::pair<int, int>& b);
    static bool LowerNumber(const std::pair<int, int>& a, const std::pair<int, int>& b);

    // (number, first slot in use reading it), ascending by number.
    std::vector<std::pair<int, int>> firstSlots_;
    int firstUnused_ = kNone;
    int usedCount_ = 0;
    bool stale_ = true;
};
