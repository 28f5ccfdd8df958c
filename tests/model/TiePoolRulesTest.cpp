/*
 * Runs typed pool fields through TiePoolRules::Check and compares the message boxes, and where it
 * matters the returned field and the filled row. Each rules object is built from the edited row (a
 * default one for a new pool), the existing rows, a number tied to the pool's tie lines, and a
 * text that, where pools exist, equals the sum of their capacities. The cases go through index,
 * name, capacity, alarm and level selection.
 */
#include "ScriptedMessageBoxResponder.h"
#include "TiePoolRules.h"

#include <gtest/gtest.h>

using Strings = std::vector<std::string>;

namespace
{

TiePoolRow Pool(const std::string& index, const std::string& name, const std::string& capacity)
{
    return {index, name, capacity, "1", "1", "2", 2, 1};
}

// The defaults tick one of three levels on each side, which satisfies the level check, so a case
// fails only on the field it is about.
TiePoolRules::Typed Typed(const std::string& index, const std::string& name, const std::string& capacity,
                          const std::string& alarm, bool percent = false)
{
    return {index, name, capacity, alarm, percent, 1, 3, 1, 3};
}

} // namespace

TEST(TiePoolRules, ANewPoolGetsTheFirstFreeIndex)
{
    const std::vector<TiePoolRow> pools{Pool("1", "A", "10"), Pool("2", "B", "10"), Pool("4", "D", "10")};
    // Indexes 1, 2 and 4 are taken, so the gap at 3 is used before 5.
    EXPECT_EQ(TiePoolRules::FreeIndex(pools), 3);
    const TiePoolRow none;
    TiePoolRow result;
    ScriptedMessageBoxResponder boxes;
    EXPECT_EQ(TiePoolRules(none, pools, 0, "30").Check(Typed("", "C", "10", "80", true), result),
              TiePoolRules::kPassed);
    // The index was left blank, so the check fills in the free one; the percent flag turns the
    // typed 80 into "80%".
    EXPECT_EQ(result.index, "3");
    EXPECT_EQ(result.alarm, "80%");
    EXPECT_TRUE(boxes.Texts().empty());
}

// Each row: what was typed into a new pool's fields (pools 1 "A" of 450 and
// 5 "E" of 50 exist) and the message it gives.
TEST(TiePoolRules, FieldsAreCheckedInOrder)
{
    // 450 and 50 already use up the 500 that all pools share, which is why the last row is refused
    // with a limit of 0 although a capacity of 1 is within range. The "05" row shows that indexes
    // are compared as numbers, and the " A" row that names are compared without their leading
    // blank.
    const std::vector<TiePoolRow> pools{Pool("1", "A", "450"), Pool("5", "E", "50")};
    const struct
    {
        TiePoolRules::Typed typed;
        TiePoolRules::Field field;
        const char* message;
    } cases[] = {
        {Typed("33", "N", "1", "1"), TiePoolRules::kIndexField, "Index number has to be between 1 and 32"},
        {Typed("05", "N", "1", "1"), TiePoolRules::kIndexField, "Index number is duplicate"},
        {Typed("", "  ", "1", "1"), TiePoolRules::kNameField, "Pool name can't be blank"},
        {Typed("", " A", "1", "1"), TiePoolRules::kNameField, "Pool Name is duplicate"},
        {Typed("", "N,1", "1", "1"), TiePoolRules::kNameField, "The pool name cannot contain a comma (,)."},
        {Typed("", "N", "", "1"), TiePoolRules::kCapacityField, "Pool capacity can't be blank"},
        {Typed("", "N", "501", "1"), TiePoolRules::kCapacityField, "Pool Capacity  has to be between 1 and 500"},
        {Typed("", "N", "1", "1"), TiePoolRules::kCapacityField, "Pool capacity limit is: 0 "},
    };
    for (const auto& c : cases)
    {
        ScriptedMessageBoxResponder boxes;
        TiePoolRow result;
        EXPECT_EQ(TiePoolRules(TiePoolRow{}, pools, 0, "500").Check(c.typed, result), c.field) << c.message;
        // Exactly one message is expected, so checking has to stop at the first field that fails.
        EXPECT_EQ(boxes.Texts(), Strings{c.message});
    }
}

TEST(TiePoolRules, AnEditedPoolKeepsRoomForTheOthersAndItsTieLines)
{
    // The edited pool's own 100 does not count against it: 550 less 100 leaves 450 for the other
    // pool, and 500 less 450 gives the limit of 50. A capacity of 60 is therefore too much.
    const TiePoolRow edited = Pool("2", "B", "100");
    const std::vector<TiePoolRow> pools{Pool("1", "A", "450"), edited};
    const struct
    {
        const char* capacity;
        const char* alarm;
        bool percent;
        const char* message;
    } cases[] = {
        {"60", "1", false, "Pool capacity limit is: 50 "},
        {"4", "1", false, "The Pool already has 5 tielines, so the capacity limit has to be > 5 "},
        {"5", "1", false, nullptr},
        {"10", "11", false, "Pool Alarm  has to be between 1 and capacity"},
        {"10", "101", true, "Pool Alarm (%)  has to be <= 100 %"},
        {"", "3", false, "Pool Capacity has to be define before the alarm"},
    };
    for (const auto& c : cases)
    {
        ScriptedMessageBoxResponder boxes;
        TiePoolRow result;
        // The 10 passed here appears as 5 tie lines in the message. A capacity of 5 is accepted,
        // since only values below the tie line count are refused.
        const TiePoolRules rules(edited, pools, 10, "550");
        // Index and name are left blank, which an edited pool may do without a message, unlike a
        // new one.
        rules.Check(Typed("", "", c.capacity, c.alarm, c.percent), result);
        EXPECT_EQ(boxes.Texts(), c.message == nullptr ? Strings{} : Strings{c.message}) << c.capacity;
    }
}

TEST(TiePoolRules, LevelsNeedOneTickedAndOneLeftOnEachSide)
{
    // An empty From list fails both conditions and gives both messages, so this check does not
    // stop at its first finding.
    const struct
    {
        int fromTicked, fromItems, toTicked, toItems;
        Strings messages;
    } cases[] = {
        {0,
         0,
         1,
         2,
         {" You have to select at least 1 From (Dest) level.",
          " You have to leave unselected at least 1 From (Dest) level."}},
        {2, 2, 1, 2, {" You have to leave unselected at least 1 From (Dest) level."}},
        {1, 2, 0, 2, {" You have to select at least 1 To (Src level)."}},
        {1, 3, 1, 3, {}},
    };
    for (const auto& c : cases)
    {
        ScriptedMessageBoxResponder boxes;
        TiePoolRules::Typed typed = Typed("", "N", "1", "1");
        typed.fromTicked = c.fromTicked;
        typed.fromItems = c.fromItems;
        typed.toTicked = c.toTicked;
        typed.toItems = c.toItems;
        TiePoolRow result;
        // With no other pools, the name and capacity typed here pass, and the check gets as far as
        // the levels.
        TiePoolRules(TiePoolRow{}, {}, 0, "").Check(typed, result);
        EXPECT_EQ(boxes.Texts(), c.messages);
    }
}
