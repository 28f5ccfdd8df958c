/*
 * Checks copying, cutting and pasting ranges of keys, and shifting keys when rows are inserted or
 * deleted. Key contents move between rows, while each row keeps its own position and second device
 * name. A clipboard remembers whether a cut is still pending, and a successful paste ends that
 * state.
 */
#include "QJKeyClipboard.h"

#include "CCfgPartition.h"

#include <gtest/gtest.h>

namespace
{

class QJKeyClipboardTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        partition.Reset();
        // Each position differs from the others and from its index, so a position that moved along
        // with a key would be noticed.
        for (int index = 0; index < 256; ++index)
            partition.Control(index)->position = 1000 + index;
    }
    CCfgControls& Key(int row) { return *partition.Control(row - 1); }
    void Assign(int row, int function, const std::string& name)
    {
        Key(row).function = function;
        Key(row).deviceName = name;
        Key(row).secondDeviceName = "SECOND" + name;
    }

    CCfgPartition partition{256};
};

TEST_F(QJKeyClipboardTest, ThreeKeysPastedOntoSevenRowsFillSixAndOntoTwoRowsNone)
{
    Assign(1, 5, "A");
    Assign(2, 6, "B");
    Assign(3, 2, "C");
    QJKeyClipboard clipboard;
    clipboard.Take(partition, 1, 3, true);
    EXPECT_EQ(clipboard.Mode(), QJKeyClipboard::kCutPending);

    // Two rows cannot hold three keys, so nothing is written and the cut stays pending. Seven rows
    // hold them 7 / 3 = 2 times, which fills six rows and leaves row 16 empty.
    EXPECT_EQ(clipboard.Paste(partition, 20, 21), 0);
    EXPECT_EQ(clipboard.Mode(), QJKeyClipboard::kCutPending);
    EXPECT_EQ(clipboard.Paste(partition, 10, 16), 6);
    EXPECT_EQ(clipboard.Mode(), QJKeyClipboard::kCopied);
    const char* expected[] = {"A", "B", "C", "A", "B", "C", ""};
    for (int row = 10; row <= 16; ++row)
    {
        EXPECT_EQ(Key(row).deviceName, expected[row - 10]) << row;
        EXPECT_EQ(Key(row).position, 1000 + row - 1) << "keeps its id";
        EXPECT_EQ(Key(row).secondDeviceName, "");
    }
    EXPECT_EQ(Key(1).deviceName, "A") << "a cut removes nothing";
}

TEST_F(QJKeyClipboardTest, InsertingTwoRowsAt254MovesItsKeyToTheLastRowAndEmptiesTwoRows)
{
    Assign(254, 5, "X");
    Assign(255, 5, "Y");
    Assign(256, 5, "Z");
    // The key of row 254 moves by two to row 256, and those of rows 255 and 256 fall off the end.
    QJKeyClipboard::InsertRows(partition, 254, 2);
    EXPECT_EQ(Key(256).deviceName, "X");
    EXPECT_EQ(Key(256).position, 1255);
    EXPECT_EQ(Key(256).secondDeviceName, "SECONDZ") << "keeps its own second device name";
    EXPECT_EQ(Key(254).function, -1);
    EXPECT_EQ(Key(255).function, -1);
    EXPECT_EQ(Key(254).position, 1253);
}

TEST_F(QJKeyClipboardTest, DeletingRowsMovesTheFollowingKeysUpAndEmptiesTheEnd)
{
    Assign(3, 5, "THREE");
    Assign(256, 6, "LAST");
    // The last argument covers two rows here, so row 3 moves to 1, row 256 moves to 254, and rows
    // 255 and 256 become empty.
    QJKeyClipboard::DeleteRows(partition, 1, 2);
    EXPECT_EQ(Key(1).deviceName, "THREE");
    EXPECT_EQ(Key(1).position, 1000);
    EXPECT_EQ(Key(254).deviceName, "LAST");
    EXPECT_EQ(Key(255).function, -1);
    EXPECT_EQ(Key(256).function, -1);
}

} // namespace
