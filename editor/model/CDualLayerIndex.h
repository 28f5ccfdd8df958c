#pragma once

// A position in a list of equal blocks: the block (outer) and the offset in
// it (inner), each with its limit.
class CDualLayerIndex
{
public:
    void Reset() { inner_ = outer_ = 0; }
    void SetInnerLimit(int limit) { innerLimit_ = limit; }
    void SetOuterLimit(int limit) { outerLimit_ = limit; }

    int Inner() const { return inner_; }
    int Outer() const { return outer_; }
    int InnerLimit() const { return innerLimit_; }

    // 1 when both positions lie inside their limits.
    int IsValid() const { return outer_ >= 0 && outer_ < outerLimit_ && inner_ >= 0 && inner_ < innerLimit_; }

    // Moves count offsets ahead inside the block; the caller keeps the
    // offset below the inner limit.
    void AdvanceInner(int count) { inner_ += count; }

    // Steps to the next offset, or to the start of the next block; 0 (and
    // no move) at the end of the last block.
    int Next()
    {
        if (inner_ + 1 < innerLimit_)
        {
            ++inner_;
            return 1;
        }
        if (outer_ + 1 < outerLimit_)
        {
            ++outer_;
            inner_ = 0;
            return 1;
        }
        return 0;
    }

private:
    int innerLimit_ = 0;
    int outerLimit_ = 0;
    int inner_ = 0;
    int outer_ = 0;
};
