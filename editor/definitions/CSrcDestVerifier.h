#pragma once

#include <array>
#include <string>
#include <vector>

// Finds router numbers that two devices, or two levels of one device, would
// share on one router, and writes them as the verify report's lines.
class CSrcDestVerifier
{
public:
    static constexpr int kLevelSlots = 16;
    static constexpr size_t kMaxConflicts = 100;

    struct Level
    {
        std::string name;
        int router = -1; // -1: the level takes no part
    };

    struct Row
    {
        std::string name;
        std::array<int, kLevelSlots> values; // by level number - 1, -1 none
    };

    struct Conflict
    {
        int value;
        int row1;
        int level1;
        int row2;
        int level2;
    };

    CSrcDestVerifier(const std::array<Level, kLevelSlots>& levels, const std::vector<Row>& rows);

    // At most 100, in the order of the scan.
    std::vector<Conflict> FindConflicts() const;
    std::string Report(bool sources, const std::vector<Conflict>& conflicts) const;
    static bool IsReservedValue(int value);

private:
    struct Occurrence
    {
        int row;
        int level;
    };

    void IndexRows();
    const std::vector<Occurrence>* OccurrencesOf(int router, int value) const;
    bool ScanRowLevel(int row, int level, std::vector<Conflict>& conflicts) const;

    std::array<Level, kLevelSlots> levels_;
    const std::vector<Row>& rows_;
    // (router, value) to every (row, level) holding it, in row and level order.
    std::vector<std::pair<long long, std::vector<Occurrence>>> index_;
};
