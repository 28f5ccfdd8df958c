#include "CPanelTempFile.h"

#include "TestTempDir.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>

namespace fs = std::filesystem;

namespace
{

class PanelTempFile : public ::testing::Test
{
protected:
    void UseRoot(const fs::path& root) { setenv("VARC_ROOT", root.c_str(), 1); }
    void SetUp() override { UseRoot(dir.Path() / "first"); }
    void TearDown() override
    {
        CPanelTempFile::RemoveKeptFiles();
        unsetenv("VARC_ROOT");
    }

    TestTempDir dir;
};

} // namespace

// One thread stores and loads panel after panel through the same file; a
// file held while another is asked for is not handed out twice.
TEST_F(PanelTempFile, AThreadReusesItsFileUntilItsRunRemovesIt)
{
    std::string first;
    {
        CPanelTempFile file;
        first = file.Path();
        ASSERT_FALSE(first.empty());
        ASSERT_TRUE(file.WriteBytes({'l', 'o', 'n', 'g'}));
    }
    EXPECT_TRUE(fs::exists(first));
    {
        CPanelTempFile again;
        CPanelTempFile second;
        EXPECT_EQ(again.Path(), first);
        EXPECT_NE(second.Path(), first);
        ASSERT_TRUE(again.WriteBytes({'x'}));
        std::vector<uint8_t> read;
        ASSERT_TRUE(again.ReadBytes(read));
        EXPECT_EQ(read, std::vector<uint8_t>{'x'});
    }
    CPanelTempFile::RemoveKeptFiles();
    EXPECT_FALSE(fs::exists(first));
    EXPECT_TRUE(fs::is_empty(fs::path(first).parent_path()));
}

TEST_F(PanelTempFile, AnEndingThreadRemovesItsFiles)
{
    std::string other;
    std::thread([&other] { other = CPanelTempFile().Path(); }).join();
    ASSERT_FALSE(other.empty());
    EXPECT_FALSE(fs::exists(other));
}

// A kept file that was removed from under the thread, or that lies under
// another system root, is not used again.
TEST_F(PanelTempFile, AKeptFileIsUsedOnlyWhileItIsThereUnderTheRootInUse)
{
    std::string first;
    {
        first = CPanelTempFile().Path();
    }
    UseRoot(dir.Path() / "second");
    std::string second;
    {
        CPanelTempFile file;
        second = file.Path();
        EXPECT_TRUE(file.WriteBytes({'s'}));
    }
    EXPECT_NE(second, first);
    EXPECT_EQ(second.rfind((dir.Path() / "second").string(), 0), 0u);
    EXPECT_FALSE(fs::exists(first));

    fs::remove(second);
    CPanelTempFile fresh;
    EXPECT_NE(fresh.Path(), second);
    EXPECT_TRUE(fresh.WriteBytes({'f'}));
}
