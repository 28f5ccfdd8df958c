#include "CTempFolderCleaner.h"
#include "DocumentFixture.h"

#include <sys/stat.h>

class CTempFolderCleanerTest : public DocumentFixture
{
};

TEST_F(CTempFolderCleanerTest, TransferFoldersGoAtTenDays)
{
    const std::string transfers = ResolvePath("c:\\qvl\\temp\\");
    std::filesystem::create_directories(transfers + "vrc260301_090000_1/inner");
    WriteWholeFile(transfers + "vrc260301_090000_1/inner/a.conf", "x");
    chmod((transfers + "vrc260301_090000_1/inner/a.conf").c_str(), S_IRUSR);
    std::filesystem::create_directories(transfers + "unrelated");
    WriteWholeFile(transfers + "oldvrc.txt", "x");
    const std::time_t created = std::time(nullptr);

    now = created + 9 * 86400 + 23 * 3600;
    document->DeleteTempFiles();
    EXPECT_TRUE(Exists(transfers + "vrc260301_090000_1"));

    now = created + 10 * 86400 + 60;
    document->DeleteTempFiles();
    EXPECT_FALSE(Exists(transfers + "vrc260301_090000_1"));
    EXPECT_TRUE(Exists(transfers + "unrelated"));
    EXPECT_TRUE(Exists(transfers + "oldvrc.txt"));
}

TEST_F(CTempFolderCleanerTest, DotEntriesAreRecognisedByName)
{
    EXPECT_TRUE(CTempFolderCleaner::IsDotEntry("."));
    EXPECT_TRUE(CTempFolderCleaner::IsDotEntry(".."));
    EXPECT_FALSE(CTempFolderCleaner::IsDotEntry("...vrc"));
    EXPECT_FALSE(CTempFolderCleaner::DeleteFolderTree(dir.File("missing")));
}
