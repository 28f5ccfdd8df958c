/*
 * Tests the check of a name and port typed for an expansion entry, and the helpers that find,
 * place and order named entries in a fixed table, where an empty name marks a free slot.
 */
#include "ExpansionEntries.h"
#include "NamedSlots.h"

#include <gtest/gtest.h>

TEST(ExpansionEntries, ChecksNameLengthAndPortRange)
{
    const struct
    {
        std::string name;
        int port;
        const char* refusal;
    } cases[] = {
        {std::string(20, 'A'), 2000, ""},
        {std::string(21, 'A'), 5001, "Name cannot be longer than 20."},
        {"  ", 5001, "JR-4 Name cannot be blank"},
        {"EXP", 50000, ""},
        {"EXP", 1999, "Port out of range (2000 to 50000)"},
        {"EX,P", 5001, "The JR-4 name cannot contain a comma (,)."},
        {"EXP\"", 5001, "The JR-4 name cannot end with a double quote (\")."},
        {"E\"XP", 5001, ""},
        {"EXP", 50001, "Port out of range (2000 to 50000)"},
    };
    // Each case is copied because Check trims the name in place and cannot take it from the const
    // table.
    for (auto c : cases)
        EXPECT_EQ(ExpansionEntries::Check(c.name, c.port), c.refusal) << c.name << " " << c.port;
    std::string padded = "  EXP 2 ";
    ExpansionEntries::Check(padded, 5001);
    EXPECT_EQ(padded, "EXP 2");
}

TEST(NamedSlots, PlacesAndOrdersNamedEntries)
{
    ExpansionEntries::Entries entries{};
    entries[0].name = "ZULU";
    entries[2].name = "ALPHA";
    EXPECT_EQ(NamedSlots::FirstFree(entries), 1);
    EXPECT_EQ(NamedSlots::FindNamed(entries, "ALPHA"), 2);
    // Slot 1 has an empty name too, yet searching for an empty name must not find it.
    EXPECT_EQ(NamedSlots::FindNamed(entries, ""), -1);
    // The result lists slot numbers in name order: ALPHA in slot 2 comes before ZULU in slot 0,
    // and free slots are left out.
    EXPECT_EQ(NamedSlots::ShownOrder(entries), (std::vector<int>{2, 0}));
    for (auto& entry : entries)
        entry.name = "X";
    EXPECT_EQ(NamedSlots::FirstFree(entries), -1);
}
