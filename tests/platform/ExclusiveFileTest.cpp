/*
 * Exercises a file that one opener holds at a time: whole transfers at given offsets, resizing,
 * and the refusal of a second open until the first is closed. An object that was never opened must
 * refuse reads, writes and size calls alike.
 */
#include "ExclusiveFile.h"

#include "TestFiles.h"
#include "TestTempDir.h"

#include <gtest/gtest.h>

TEST(ExclusiveFile, CreatesMissingFileAndTransfersAtOffsets)
{
    TestTempDir dir;
    ExclusiveFile file;
    ASSERT_TRUE(file.Open(dir.File("a.bin")));
    // Starts at 99 so that the 0 expected below can only come from Size.
    uint64_t size = 99;
    ASSERT_TRUE(file.Size(size));
    EXPECT_EQ(size, 0u);

    // Three bytes at offset 4 make the file 7 long with a gap of zeros before them, so the read at
    // 5 finds 2 of its 3 bytes.
    ASSERT_TRUE(file.WriteAt(4, "xyz", 3));
    char back[3] = {};
    ASSERT_TRUE(file.ReadAt(4, back, 3));
    EXPECT_EQ(std::string(back, 3), "xyz");
    EXPECT_FALSE(file.ReadAt(5, back, 3)) << "a read past the end is not a whole read";

    ASSERT_TRUE(file.Truncate(5));
    ASSERT_TRUE(file.Size(size));
    EXPECT_EQ(size, 5u);
    file.Close();
    EXPECT_EQ(ReadWholeFile(dir.File("a.bin")), std::string("\0\0\0\0x", 5));
}

TEST(ExclusiveFile, SecondOpenFailsWhileHeldEvenInOneProcess)
{
    TestTempDir dir;
    ExclusiveFile first;
    ExclusiveFile second;
    ASSERT_TRUE(first.Open(dir.File("held")));
    EXPECT_FALSE(second.Open(dir.File("held")));
    EXPECT_FALSE(second.IsOpen());
    first.Close();
    EXPECT_TRUE(second.Open(dir.File("held")));
}

TEST(ExclusiveFile, ClosedFileRefusesEveryTransfer)
{
    ExclusiveFile file;
    char byte = 0;
    uint64_t size = 0;
    EXPECT_FALSE(file.ReadAt(0, &byte, 1));
    EXPECT_FALSE(file.WriteAt(0, &byte, 1));
    EXPECT_FALSE(file.Size(size));
    EXPECT_FALSE(file.Truncate(0));
    EXPECT_FALSE(file.Open("/nonexistent-folder-for-test/x"));
}
