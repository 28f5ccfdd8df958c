/*
 * Checks the hot key table: building its records from enable flags, finding the entry of a
 * command, and stepping through rows within their limits.
 */
#include "QJHotKeyTable.h"

#include <gtest/gtest.h>

namespace
{

TEST(QJHotKeyTableTest, RecordsFollowTheSettingsOrderWithTheirEnableFlags)
{
    // The flags are matched to the records by index, so clearing flag 1 disables only the Alt+M
    // record.
    std::array<int, QJHotKeyTable::kCount> enables{};
    enables.fill(1);
    enables[1] = 0;
    const std::vector<HotKeys> keys = QJHotKeyTable::Build(enables);
    ASSERT_EQ(keys.size(), 12u);
    EXPECT_EQ(keys[0].id, 100);
    EXPECT_EQ(keys[1].text, "Alt+M");
    EXPECT_EQ(keys[1].enabled, 0);
    EXPECT_EQ(keys[9].modifiers, QJHotKeyTable::kControl | QJHotKeyTable::kShift);
    EXPECT_EQ(keys[11].keyCode, 0x4632);
}

TEST(QJHotKeyTableTest, CommandsMapToTheirEntriesAndOnlyAltF1AndAltF2AreCommandOnly)
{
    // A command without an entry gives -1, as 32874 does.
    const std::pair<int, int> commands[] = {{32887, 0}, {32888, 1},  {32880, 2}, {32879, 6},
                                            {32886, 9}, {32899, 11}, {32874, -1}};
    for (const auto& [command, entry] : commands)
        EXPECT_EQ(QJHotKeyTable::EntryOfCommand(command), entry) << command;
    // With 12 entries, only the last two, 10 and 11, are command only.
    for (int entry = 0; entry < QJHotKeyTable::kCount; ++entry)
        EXPECT_EQ(QJHotKeyTable::IsCommandOnly(entry), entry >= 10) << entry;
}

TEST(QJHotKeyTableTest, StepsStopAtTheFirstAndLastRow)
{
    // The flag chooses the direction, true for down. Rows run from 1 to 256 and do not wrap
    // around.
    EXPECT_EQ(QJHotKeyTable::StepRow(256, true), 256);
    EXPECT_EQ(QJHotKeyTable::StepRow(1, false), 1);
    EXPECT_EQ(QJHotKeyTable::StepRow(10, true), 11);
    EXPECT_EQ(QJHotKeyTable::StepRow(10, false), 9);
}

} // namespace
