/*
 * Checks the bit arithmetic of QJButtonFlags on plain integers. Its functions take a flags value
 * and return a new one or read a choice from it, so each case is an input with its result.
 */
#include "QJButtonFlags.h"

#include <gtest/gtest.h>

namespace
{

using Flags = QJButtonFlags;
using NameSize = QJButtonFlags::NameSize;

TEST(QJButtonFlags, NamesCountAsFourCharactersOnlyWhenBitsTwoAndThreeReadFour)
{
    // Only the bits under 0x0C count, and they must read exactly 0x04: 0x05 and 0xF7 do, while
    // 0x0C has both bits set and fails.
    const std::pair<int, bool> cases[] = {{0x00, false}, {0x04, true},  {0x05, true},
                                          {0x08, false}, {0x0C, false}, {0xF7, true}};
    for (const auto& [flags, four] : cases)
        EXPECT_EQ(Flags::FourCharNames(flags), four) << flags;
}

TEST(QJButtonFlags, LoadFullMenuChoicesSetOneOfTheirBitsAndKeepTheOthers)
{
    EXPECT_EQ(Flags::LoadFullMenuChoices(),
              (std::vector<QJAttributeLists::Item>{{" ", 0}, {"With Active Dest", 64}, {"Without Active Dest", 128}}));
    struct Case
    {
        int flags;
        int choice;
        int result;
    };
    // Both choice bits are cleared before the new one is set: 0x81 loses 0x80, leaving 0x01, and
    // choice 64 makes it 0x41.
    const Case cases[] = {{0x81, 64, 0x41}, {0x43, 128, 0x83}, {0xC5, 0, 0x05}, {0x02, 64, 0x42}};
    for (const Case& c : cases)
        EXPECT_EQ(Flags::WithLoadFullMenu(c.flags, c.choice), c.result) << c.flags << " " << c.choice;
    // With both bits set, as in 0xC0, 64 wins over 128.
    const std::pair<int, int> shown[] = {{0x00, 0}, {0x40, 64}, {0x80, 128}, {0xC0, 64}, {0x07, 0}};
    for (const auto& [flags, choice] : shown)
        EXPECT_EQ(Flags::LoadFullMenuChoice(flags), choice) << flags;
    EXPECT_EQ(Flags::With(0x06, Flags::kSticky, true), 0x07);
    EXPECT_EQ(Flags::With(0x07, Flags::kPressedOnLoad, false), 0x05);
}

TEST(QJButtonFlags, EnterOnANameSizeBoxTogglesItAndSetsTheFourCharBitOnlyForFour)
{
    struct Case
    {
        bool onFour;
        bool eight;
        bool four;
        int flags;
        NameSize result;
    };
    // Results read eight, four, flags. In the first row Enter on the ticked eight box clears it,
    // and 0x05 loses 0x04 to become 0x01. In the fifth, Enter on the four box ticks it, unticks
    // eight and turns 0x02 into 0x06.
    const Case cases[] = {
        {false, true, false, 0x05, {false, false, 0x01}}, {false, false, true, 0x05, {true, false, 0x01}},
        {false, false, false, 0x00, {true, false, 0x00}}, {true, false, true, 0x07, {false, false, 0x03}},
        {true, true, false, 0x02, {false, true, 0x06}},   {true, false, false, 0x00, {false, true, 0x04}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Flags::EnterOnNameSize(c.onFour, c.eight, c.four, c.flags), c.result)
            << c.onFour << c.eight << c.four << " " << c.flags;
}

} // namespace
