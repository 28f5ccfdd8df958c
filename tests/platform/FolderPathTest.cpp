/*
 * Checks making, finding and removing folder paths on disk, with either separator and without
 * regard to the case of levels that exist. Removal takes a flag that chooses between the last
 * level alone and an upward sweep through emptied parents.
 */
#include "FolderPath.h"

#include "TestTempDir.h"

#include <filesystem>
#include <gtest/gtest.h>

TEST(FolderPath, MakePathCreatesEveryLevelWithEitherSeparator)
{
    TestTempDir dir;
    std::string deep = dir.Path().string() + "/a\\b/c";
    EXPECT_TRUE(FolderPath::MakePath(deep));
    EXPECT_TRUE(std::filesystem::is_directory(dir.Path() / "a" / "b" / "c"));
    EXPECT_TRUE(FolderPath::MakePath(deep)) << "an existing path is fine";
    EXPECT_TRUE(FolderPath::MakePath(""));
}

TEST(FolderPath, MakePathReportsTheLastCreation)
{
    TestTempDir dir;
    std::string file = dir.File("plain");
    std::FILE* f = std::fopen(file.c_str(), "w");
    ASSERT_NE(f, nullptr);
    std::fclose(f);
    // A plain file stands where a parent folder is needed, so the last level cannot be created.
    EXPECT_FALSE(FolderPath::MakePath(file + "/below"));
}

TEST(FolderPath, RemoveFolderLeafOnlyOrUpwards)
{
    TestTempDir dir;
    std::string base = dir.Path().string();
    ASSERT_TRUE(FolderPath::MakePath(base + "/p/q/r"));
    EXPECT_TRUE(FolderPath::RemoveFolder(base + "/p/q/r", true));
    EXPECT_TRUE(FolderPath::Exists(base + "/p/q"));

    ASSERT_TRUE(FolderPath::MakePath(base + "/p/q/r"));
    std::FILE* f = std::fopen((base + "/p/keep").c_str(), "w");
    ASSERT_NE(f, nullptr);
    std::fclose(f);
    // The sweep removes r and then q, and stops at p because of the file in it. The result is
    // false although two levels are gone, so false does not mean that nothing changed.
    EXPECT_FALSE(FolderPath::RemoveFolder(base + "/p/q/r", false)) << "p still holds a file";
    EXPECT_FALSE(FolderPath::Exists(base + "/p/q"));
    EXPECT_TRUE(FolderPath::Exists(base + "/p"));
    // q went with the sweep above, and removing a missing folder counts as a failure.
    EXPECT_FALSE(FolderPath::RemoveFolder(base + "/p/q", true));
}

TEST(FolderPath, ExistingLevelsAreFoundWithoutRegardToCase)
{
    TestTempDir dir;
    std::string base = dir.Path().string();
    ASSERT_TRUE(FolderPath::MakePath(base + "/Store/Data"));
    EXPECT_TRUE(FolderPath::Exists(base + "\\STORE\\data"));
    // Levels that exist keep their case on disk and are not made a second time; only "new" is
    // created, spelled as given.
    EXPECT_TRUE(FolderPath::MakePath(base + "/store/DATA/new"));
    EXPECT_TRUE(std::filesystem::is_directory(dir.Path() / "Store" / "Data" / "new"));
    EXPECT_TRUE(FolderPath::RemoveFolder(base + "/STORE/data/NEW", true));
}
