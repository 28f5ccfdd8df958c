#include "CInstallationFiles.h"

#include "TestTempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace
{

namespace fs = std::filesystem;

// An installation folder with a document, its kept work, its lock and a
// store with its working copy, and a folder of the user's beside it that
// links to the document and to the store.
class CInstallationFilesTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        fs::create_directories(installation / "varcdatastore");
        fs::create_directories(installation / "varcdatastore_copy");
        fs::create_directories(installation / "exports");
        fs::create_directories(user);
        for (const char* name : {"Sample.vrc", "varc_unsaved_Sample.vrc", "varc.lock", "varcdatastore/KOR32_Panel",
                                 "varcdatastore_copy/KOR32_Panel", "labels.pdf"})
            std::ofstream(installation / name) << "x";
        fs::create_symlink(installation / "Sample.vrc", user / "Sample link.vrc");
        fs::create_symlink(installation / "varcdatastore", user / "store");
    }

    TestTempDir dir;
    const fs::path installation = dir.Path() / "installation";
    const fs::path user = dir.Path() / "user";
};

TEST_F(CInstallationFilesTest, TellsTheInstallationsOwnFilesFromTheUsers)
{
    const struct
    {
        fs::path file;
        bool held;
    } cases[] = {
        {installation / "Sample.vrc", true},
        {installation / "SAMPLE.VRC", true},
        {installation / "Other.vrc", true},
        {installation / "varc_unsaved_Sample.vrc", true},
        {installation / "varc_unsaved_devDescList.txt", true},
        {installation / "varc.lock", true},
        {installation / "varcdatastore" / "KOR32_Panel", true},
        {installation / "varcdatastore_copy" / "KOR32_Panel", true},
        {installation / "varcdatastore" / "new", true},
        {installation / "exports" / ".." / "Sample.vrc", true},
        {user / "Sample link.vrc", true},
        {user / "store" / "KOR32_Panel", true},
        {installation / "labels.pdf", false},
        {installation / "exports" / "Sample.vrc", false},
        {installation / "varcdatastore_old" / "KOR32_Panel", false},
        {user / "Sample.vrc", false},
    };
    for (const auto& file : cases)
        EXPECT_EQ(CInstallationFiles::Holds(installation.string(), file.file.string()), file.held) << file.file;
}

// The store names its folder with a separator at the end; a new
// installation that was never saved has no folder, and holds nothing.
TEST_F(CInstallationFilesTest, TakesTheStoresFolderAsTheStoreNamesIt)
{
    EXPECT_TRUE(CInstallationFiles::Holds(installation.string() + "/", (installation / "Sample.vrc").string()));
    EXPECT_FALSE(CInstallationFiles::Holds("", (installation / "Sample.vrc").string()));
    EXPECT_FALSE(CInstallationFiles::Holds(installation.string(), ""));
}

} // namespace
