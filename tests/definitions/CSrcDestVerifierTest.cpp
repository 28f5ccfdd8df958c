/*
 * Tests how CSrcDestVerifier finds values that clash between levels and how it prints the clashes.
 * The helpers turn short lists into the sixteen-level table and the device rows from which a
 * verifier is built. FindConflicts then gives the conflicts, and the same result is handed to
 * Report, whose text is cut into lines and checked by position.
 */
#include "CSrcDestVerifier.h"

#include <gtest/gtest.h>

#include <sstream>

namespace
{
std::array<CSrcDestVerifier::Level, 16> Levels(std::vector<int> routers)
{
    std::array<CSrcDestVerifier::Level, 16> levels;
    // Names count from 1, so position 0 becomes LVL1, the name that the report test expects in its
    // first conflict line.
    for (size_t position = 0; position < routers.size(); ++position)
        levels[position] = {"LVL" + std::to_string(position + 1), routers[position]};
    return levels;
}

CSrcDestVerifier::Row Device(const std::string& name, std::vector<int> values)
{
    CSrcDestVerifier::Row row{name, {}};
    // Positions beyond the given list hold -1, which stands for no value there.
    row.values.fill(-1);
    std::copy(values.begin(), values.end(), row.values.begin());
    return row;
}

std::vector<std::string> Lines(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}
} // namespace

TEST(CSrcDestVerifier, ConflictsFollowTheRoutersAndSkipReservedValues)
{
    struct Case
    {
        std::vector<int> routers;
        std::vector<CSrcDestVerifier::Row> rows;
        size_t conflicts;
    };
    // The first two cases differ in the routers alone: 12 on level 1 of A and level 2 of B clashes
    // when both levels use router 0, but not with routers 0 and 1. In the third case a device
    // clashes with itself.
    const std::vector<Case> cases{
        {{0, 0}, {Device("A", {12}), Device("B", {-1, 12})}, 1},
        {{0, 1}, {Device("A", {12}), Device("B", {-1, 12})}, 0},
        {{0, 0, 0}, {Device("A", {7, -1, 7})}, 1},
        {{0, 0}, {Device("A", {4095, 8224}), Device("B", {4095, 8224}), Device("C", {4100, 4100})}, 0},
        {{-1, -1}, {Device("A", {3}), Device("B", {3})}, 0},
        {{0, 0}, {Device("A", {-1, 5}), Device("B", {5})}, 0},
    };
    for (size_t i = 0; i < cases.size(); ++i)
        EXPECT_EQ(CSrcDestVerifier(Levels(cases[i].routers), cases[i].rows).FindConflicts().size(), cases[i].conflicts)
            << "case " << i;
}

TEST(CSrcDestVerifier, ReportStopsAtOneHundredConflicts)
{
    std::vector<CSrcDestVerifier::Row> rows;
    for (int device = 0; device < 151; ++device)
        rows.push_back(Device("D" + std::to_string(device), {9}));
    const CSrcDestVerifier verifier(Levels({0}), rows);
    const auto conflicts = verifier.FindConflicts();
    ASSERT_EQ(conflicts.size(), 100u);
    const std::vector<std::string> lines = Lines(verifier.Report(false, conflicts));
    // Three heading lines, 100 conflict lines and the closing line make 104.
    ASSERT_EQ(lines.size(), 104u);
    EXPECT_EQ(lines[1], "DEST   1   Lvl       col  DEST   2   Lvl       col");
    EXPECT_EQ(lines[3], "D0         LVL1       1   D1         LVL1       1");
    EXPECT_EQ(lines.back(), "100 verify errors detected aborting further actions");
}
