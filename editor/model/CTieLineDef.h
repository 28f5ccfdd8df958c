#pragma once

#include <array>
#include <string>
#include <vector>

// One tie line: a physical output on each level of its pool's "From" set
// and a physical input on each level of its "To" set, per level slot
// (slot n-1 for level n; slot 16 is kept apart and survives resets).
struct tieline
{
    static constexpr int kLevelSlots = 17;
    static constexpr int kResetSlots = 16;

    tieline();
    // Reset values in slots 0-15; slot 16 keeps its value.
    void Reset();

    int index = -1;   // tie-line number; the record at position n-1 holds number n
    int pool = -1;    // index of the pool; 0 when the pool was not found
    std::string name; // empty marks a free record
    std::array<int, kLevelSlots> srcInput{};
    std::array<int, kLevelSlots> dstOutput{};
    int levelCount = kResetSlots;
};

// The tie lines of the controller model, by position (number - 1).
class CTieLineDef
{
public:
    enum Kind
    {
        kSourceInput = 1,
        kDestinationOutput = 2
    };
    static constexpr int kHighestLevelSlot = tieline::kLevelSlots - 1;

    virtual ~CTieLineDef() = default;

    // kind 1 writes srcInput, kind 2 dstOutput, of the tie line at position
    // tieIndex; 1 when written. A level slot outside 0-16 shows "aja" and
    // gives 0; another kind or a position outside the array gives 0.
    int SetLevel(int kind, int level, int value, int tieIndex);
    // The value SetLevel wrote; -1 for a level, kind or position outside.
    int GetLevel(int kind, int level, int tieIndex) const;
    void ResetAll();
    // Resets every tie line of that pool.
    void ClearPool(int pool);

    std::vector<tieline> lines;

private:
    static bool IsLevelSlot(int level) { return level >= 0 && level <= kHighestLevelSlot; }
    static bool IsKind(int kind) { return kind == kSourceInput || kind == kDestinationOutput; }
    bool IsPosition(int tieIndex) const { return tieIndex >= 0 && tieIndex < static_cast<int>(lines.size()); }
};
