/*
 * Checks the clean-up of old transfer folders: which entries go at what age, and what the user is
 * told about it. The age test makes real folders and moves the fixture's clock forward, while the
 * report test builds its outcomes by hand. An outcome holds the folder, the number deleted, the
 * names left behind and whether the folder could be read, and Report turns these into text.
 */
#include "CTempFolderCleaner.h"
#include "DocumentFixture.h"

#include <sys/stat.h>

class CTempFolderCleanerTest : public DocumentFixture
{
protected:
    // "vrc1" to "vrc<count>".
    static std::vector<std::string> Folders(int count)
    {
        std::vector<std::string> names;
        for (int number = 1; number <= count; ++number)
            names.push_back("vrc" + std::to_string(number));
        return names;
    }
};

TEST_F(CTempFolderCleanerTest, TransferFoldersGoAtTenDays)
{
    const std::string transfers = ResolvePath("c:\\qvl\\temp\\");
    std::filesystem::create_directories(transfers + "vrc260301_090000_1/inner");
    WriteWholeFile(transfers + "vrc260301_090000_1/inner/a.conf", "x");
    // A read-only file in a nested folder must not keep the tree from being deleted.
    chmod((transfers + "vrc260301_090000_1/inner/a.conf").c_str(), S_IRUSR);
    std::filesystem::create_directories(transfers + "unrelated");
    // The name contains "vrc" but does not begin with it, so this file must stay.
    WriteWholeFile(transfers + "oldvrc.txt", "x");
    // The folders get their time stamps from the real clock, so the fixture's clock is set
    // relative to real time.
    const std::time_t created = std::time(nullptr);

    // 777600 + 82800 = 860400 seconds, one hour short of the ten days (864000). The hour also
    // covers the moment between making the folders and reading the clock.
    now = created + 9 * 86400 + 23 * 3600;
    EXPECT_EQ(document->DeleteTempFiles().deleted, 0);
    EXPECT_TRUE(Exists(transfers + "vrc260301_090000_1"));

    now = created + 10 * 86400 + 60;
    const CTempFolderCleaner::Outcome outcome = document->DeleteTempFiles();
    EXPECT_FALSE(Exists(transfers + "vrc260301_090000_1"));
    EXPECT_TRUE(Exists(transfers + "unrelated"));
    EXPECT_TRUE(Exists(transfers + "oldvrc.txt"));
    EXPECT_EQ(outcome.deleted, 1);
    EXPECT_TRUE(outcome.notDeleted.empty());
    EXPECT_EQ(outcome.folder + "/", PathOnThisComputer("c:\\qvl\\temp\\"));
}

// The user who asked for the clean-up reads what went, what could not go
// and where; hundreds of folders left behind (a transfer folder the user
// may not change) are named up to a screenful and counted.
TEST_F(CTempFolderCleanerTest, TheReportSaysWhatWentAndWhatCouldNot)
{
    struct Case
    {
        CTempFolderCleaner::Outcome outcome;
        const char* text;
    };
    // A count of 0, 1 or more picks the wording, and a false last member replaces the whole text.
    // Up to ten names are listed: ten give no extra line, 250 give ten names and "240 more".
    const Case cases[] = {
        {{"/q/temp", 0, {}, true}, "No transfer folder in /q/temp is 10 days old or more: nothing was deleted."},
        {{"/q/temp", 1, {}, true}, "1 transfer folder of 10 days or more deleted from /q/temp."},
        {{"/q/temp", 3, {"vrc1", "vrc2"}, true},
         "3 transfer folders of 10 days or more deleted from /q/temp.\nThese could not be deleted whole:\nvrc1\nvrc2"},
        {{"/q/temp", 0, {}, false}, "The transfer folder /q/temp cannot be read: no temporary files were deleted."},
        {{"/q/temp", 0, Folders(10), true},
         "No transfer folder in /q/temp is 10 days old or more: nothing was deleted.\nThese could not be deleted "
         "whole:\nvrc1\nvrc2\nvrc3\nvrc4\nvrc5\nvrc6\nvrc7\nvrc8\nvrc9\nvrc10"},
        {{"/q/temp", 0, Folders(250), true},
         "No transfer folder in /q/temp is 10 days old or more: nothing was deleted.\nThese could not be deleted "
         "whole:\nvrc1\nvrc2\nvrc3\nvrc4\nvrc5\nvrc6\nvrc7\nvrc8\nvrc9\nvrc10\n... and 240 more."},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CTempFolderCleaner::Report(c.outcome), c.text);
}

TEST_F(CTempFolderCleanerTest, DotEntriesAreRecognisedByName)
{
    EXPECT_TRUE(CTempFolderCleaner::IsDotEntry("."));
    EXPECT_TRUE(CTempFolderCleaner::IsDotEntry(".."));
    // The whole name has to match; leading dots alone do not make a dot entry.
    EXPECT_FALSE(CTempFolderCleaner::IsDotEntry("...vrc"));
    // A tree that does not exist counts as a failed delete, not as one already done.
    EXPECT_FALSE(CTempFolderCleaner::DeleteFolderTree(dir.File("missing")));
}
