/*
 * Checks the rules that decide which keys accept a device, how often a paste or drop fills a
 * selection, and how rows are coloured. The rules are static functions that work from their
 * arguments alone in these tests, without a panel or an installation. Tables hold the cases for
 * compatibility and for drop plans.
 */
#include "QJKeyRules.h"

#include "CCfgPartition.h"

#include <gtest/gtest.h>

namespace
{

constexpr int kSrc = QJKeyRules::kSource;
constexpr int kDst = QJKeyRules::kDestination;
constexpr int kPre = QJKeyRules::kPresetDestination;
constexpr int kCmb = QJKeyRules::kCombo;

// Type -1 is a key without a function, which accepts sources, destinations and combos. For types
// 21 and 22 the sub-value decides: 21/6 takes a source, 21/1 does not.
struct Compatibility
{
    int type;
    int subValue;
    int kind;
    bool accepts;
};

// Which key functions take a dropped source, destination or combo.
constexpr Compatibility kTable[] = {
    {-1, 0, kSrc, true},  {-1, 0, kDst, true},  {-1, 0, kCmb, true},  {5, 0, kSrc, true},   {5, 0, kCmb, true},
    {5, 0, kDst, false},  {6, 0, kDst, true},   {6, 0, kPre, true},   {6, 0, kCmb, true},   {6, 0, kSrc, false},
    {7, 0, kDst, true},   {7, 0, kSrc, false},  {33, 0, kSrc, true},  {33, 0, kDst, true},  {33, 0, kPre, true},
    {21, 6, kSrc, true},  {21, 6, kCmb, true},  {21, 6, kDst, false}, {21, 1, kSrc, false}, {22, 6, kDst, true},
    {22, 7, kPre, true},  {22, 7, kSrc, false}, {22, 1, kDst, false}, {2, 0, kSrc, false},  {14, 4, kDst, false},
    {26, 0, kCmb, false},
};

TEST(QJKeyRulesTest, CompatibilityTable)
{
    for (const Compatibility& row : kTable)
        EXPECT_EQ(QJKeyRules::IsCompatible(row.type, row.subValue, row.kind), row.accepts)
            << "type " << row.type << "/" << row.subValue << " kind " << row.kind;
}

TEST(QJKeyRulesTest, NextCompatibleRowSkipsKeysHoldingOtherFunctions)
{
    CCfgPartition partition(256);
    partition.Reset();
    // Control 1 is row 2, since controls count from zero. The search starts after the given row,
    // so from row 1 it passes row 2 and finds row 3. From row 255 only row 256 is left, which
    // holds a destination and gives -1 for a source.
    partition.Control(1)->function = 2;
    partition.Control(3)->function = 14;
    partition.Control(255)->function = 6;
    EXPECT_EQ(QJKeyRules::NextCompatibleRow(partition, 1, kSrc), 3);
    EXPECT_EQ(QJKeyRules::NextCompatibleRow(partition, 3, kSrc), 5);
    EXPECT_EQ(QJKeyRules::NextCompatibleRow(partition, 255, kSrc), -1);
    EXPECT_EQ(QJKeyRules::NextCompatibleRow(partition, 255, kDst), 256);
}

TEST(QJKeyRulesTest, PasteRepeatsTheClipboardAsOftenAsItFitsTheSelection)
{
    EXPECT_EQ(QJKeyRules::PasteRepetitions(1, 2, 3), 0);
    EXPECT_EQ(QJKeyRules::PasteRepetitions(1, 7, 3), 2);
    // A single selected row marks only where to start, so three keys are pasted once although the
    // selection is shorter. An empty clipboard gives 0 and must not lead to a division by zero.
    EXPECT_EQ(QJKeyRules::PasteRepetitions(5, 5, 3), 1);
    EXPECT_EQ(QJKeyRules::PasteRepetitions(5, 5, 0), 0);
}

TEST(QJKeyRulesTest, RowColourShowsColoursAndOptionsButNotAnUnsetListChoice)
{
    CCfgControls key;
    EXPECT_EQ(QJKeyRules::RowColour(&key), QJKeyRules::kPlainRow);
    // Both 255 and -1 count as unset, so neither colours the row.
    key.attributes.listChoice = 255;
    EXPECT_EQ(QJKeyRules::RowColour(&key), QJKeyRules::kPlainRow);
    key.attributes.listChoice = 2;
    EXPECT_EQ(QJKeyRules::RowColour(&key), QJKeyRules::kAttributedRow);
    key.attributes.listChoice = -1;
    key.attributes.param4 = 7;
    EXPECT_EQ(QJKeyRules::RowColour(&key), QJKeyRules::kAttributedRow);
    EXPECT_EQ(QJKeyRules::RowColour(nullptr), QJKeyRules::kPlainRow);
}

TEST(QJKeyRulesTest, RowHeadersAlternateByPagesOfThePartitionsKeys)
{
    // The colour follows (row - 1) / 8: rows 1 to 8 give 0, row 9 gives 1 and row 17 gives 2,
    // which has the colour of 0 again.
    EXPECT_EQ(QJKeyRules::StripeColour(1, 8), 0xDCDCDCu);
    EXPECT_EQ(QJKeyRules::StripeColour(8, 8), 0xDCDCDCu);
    EXPECT_EQ(QJKeyRules::StripeColour(9, 8), 0xC0C0C0u);
    EXPECT_EQ(QJKeyRules::StripeColour(17, 8), 0xDCDCDCu);
    // With no keys per page the colours alternate row by row, and row 1 starts with the darker
    // one.
    EXPECT_EQ(QJKeyRules::StripeColour(1, 0), 0xC0C0C0u);
    EXPECT_EQ(QJKeyRules::StripeColour(2, 0), 0xDCDCDCu);
}

// The plan lists start row, passes and names per pass. Six rows with two names give 6 / 2 = 3
// passes from row 1, even when the drop lands on row 3. Nine names on the seven rows 250 to 256
// are cut to seven, and no names give no passes.
struct DropCase
{
    int first;
    int last;
    int target;
    int dragged;
    QJKeyRules::DropPlan plan;
};

// Rows 1..6 selected hold a pair three times; a row outside the selection,
// or a single selected row, takes the names once from there; names that do
// not fit the selection fill it once.
constexpr DropCase kDrops[] = {
    {1, 6, 3, 2, {1, 3, 2}}, {1, 6, 9, 2, {9, 1, 2}},         {4, 4, 4, 3, {4, 1, 3}}, {1, 2, 1, 3, {1, 1, 2}},
    {1, 7, 2, 3, {1, 2, 3}}, {250, 256, 250, 9, {250, 1, 7}}, {1, 6, 3, 0, {3, 0, 0}},
};

TEST(QJKeyRulesTest, DropPlans)
{
    for (const DropCase& row : kDrops)
    {
        const QJKeyRules::DropPlan plan = QJKeyRules::PlanDrop(row.first, row.last, row.target, row.dragged, 257);
        EXPECT_EQ(plan.startRow, row.plan.startRow) << row.first << ".." << row.last << " at " << row.target;
        EXPECT_EQ(plan.passes, row.plan.passes) << row.first << ".." << row.last << " at " << row.target;
        EXPECT_EQ(plan.namesPerPass, row.plan.namesPerPass) << row.first << ".." << row.last << " at " << row.target;
    }
}

} // namespace
