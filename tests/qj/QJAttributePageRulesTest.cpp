/*
 * Checks the rules that choose what the attribute page shows for a function and its sub value. For
 * returns a Choice, which is a view with some flags, and PageOf maps that view to a page number. A
 * table pins known pairs, and a sweep then shows that one page is never chosen.
 */
#include "QJAttributePageRules.h"

#include <gtest/gtest.h>

namespace
{

using Rules = QJAttributePageRules;
using View = Rules::View;

TEST(QJAttributePageRulesTest, EveryFunctionShowsItsPage)
{
    struct Row
    {
        int function;
        int subValue;
        Rules::Choice expected;
        int page;
    };
    // Functions 14, 21, 22, 36 and 39 also depend on the sub value, so they have several rows. The
    // category and group lists of 21 sit at 4 and 6, those of 22 one higher at 5 and 7 and with
    // the first flag set. Flags left out of a row keep their defaults.
    const Row rows[] = {
        {2, 0, {View::Menu}, Rules::kMenuPage},
        {41, 3, {View::Menu}, Rules::kMenuPage},
        {43, 0, {View::Menu}, Rules::kMenuPage},
        {5, 0, {View::Default}, Rules::kDefaultPage},
        {6, 2, {View::Default}, Rules::kDefaultPage},
        {7, 0, {View::PresetDestination}, Rules::kPresetPage},
        {33, 0, {View::Combo}, Rules::kComboPage},
        {26, 0, {View::SalvoFonts, false, true}, Rules::kSalvoPage},
        {30, 0, {View::SalvoPlain}, Rules::kSalvoPage},
        {39, 0, {View::SalvoPlain}, Rules::kSalvoPage},
        {39, 1, {View::Keep}, -1},
        {35, 0, {View::SalvoList, false, true}, Rules::kSalvoPage},
        {36, 4, {View::SalvoList}, Rules::kSalvoPage},
        {36, 5, {View::SalvoList}, Rules::kSalvoPage},
        {36, 6, {View::SalvoPartitions, false, true, true}, Rules::kSalvoPage},
        {36, 1, {View::SalvoPartitions, false, true}, Rules::kSalvoPage},
        {14, 8, {View::SalvoPlain}, Rules::kSalvoPage},
        {14, 4, {View::FixedList}, Rules::kCategoryPage},
        {14, 1, {View::Base}, Rules::kBasePage},
        {21, 1, {View::BaseUnfilled}, Rules::kBasePage},
        {21, 3, {View::BaseUnfilled}, Rules::kBasePage},
        {21, 4, {View::CategoryList}, Rules::kCategoryPage},
        {21, 5, {View::Keep}, -1},
        {21, 6, {View::GroupList}, Rules::kCategoryPage},
        {21, 0, {View::Keep}, -1},
        {21, 7, {View::Keep}, -1},
        {22, 2, {View::BaseUnfilled}, Rules::kBasePage},
        {22, 5, {View::CategoryList, true}, Rules::kCategoryPage},
        {22, 7, {View::GroupList, true}, Rules::kCategoryPage},
        {22, 0, {View::Keep}, -1},
        {22, 8, {View::Keep}, -1},
        {3, 0, {View::FixedList}, Rules::kCategoryPage},
        {12, 0, {View::FixedList}, Rules::kCategoryPage},
        {13, 0, {View::FixedList}, Rules::kCategoryPage},
        {23, 0, {View::FixedList}, Rules::kCategoryPage},
        {27, 0, {View::FixedList}, Rules::kCategoryPage},
        {29, 0, {View::FixedList}, Rules::kCategoryPage},
        {42, 0, {View::FixedList}, Rules::kCategoryPage},
        {24, 1, {View::Base}, Rules::kBasePage},
        {0, 0, {View::Base}, Rules::kBasePage},
    };
    for (const Row& row : rows)
    {
        const Rules::Choice choice = Rules::For(row.function, row.subValue);
        // The page alone would not do: four salvo views share kSalvoPage, so a mix-up among them
        // shows only in the Choice.
        EXPECT_EQ(choice, row.expected) << row.function << "/" << row.subValue;
        // View::Keep has no page of its own and maps to -1.
        EXPECT_EQ(Rules::PageOf(choice.view), row.page) << row.function << "/" << row.subValue;
    }
}

TEST(QJAttributePageRulesTest, NoFunctionShowsTheTakePage)
{
    // The ranges start at -1 and run past the table's highest function, 43, and sub value, 8, so
    // values without a rule of their own are covered too.
    for (int function = -1; function < 64; ++function)
        for (int subValue = -1; subValue < 10; ++subValue)
            EXPECT_NE(Rules::PageOf(Rules::For(function, subValue).view), Rules::kTakePage);
}

} // namespace
