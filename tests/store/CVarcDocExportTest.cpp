#include "ExportModelFixture.h"

#include "CVarcDoc.h"

#include <filesystem>

namespace
{

class CVarcDocExportTest : public ExportModelFixture
{
protected:
    std::string ExportPath() { return ExportFolder() + "varcdatastore_VarcExport.txt"; }
    std::string ExportText() { return ReadWholeFile(ExportPath()); }
};

TEST_F(CVarcDocExportTest, ExportOfTheSampleModelMatchesTheGoldenFile)
{
    StoreController();
    document->ExportSrcDestList(0);
    EXPECT_EQ(ExportText(), Fixture("varcdatastore_VarcExport.txt"));
    EXPECT_EQ(messages.Texts(), std::vector<std::string>{"Export Src/Dest List File completed succesfully in: "
                                                         "c:\\qvl\\temp\\varcdatastore\\Export\\varcdatastore_"
                                                         "VarcExport.txt"});
}

TEST_F(CVarcDocExportTest, RevisionCountsUpAndRestartsAfterTheFileIsGone)
{
    StoreController();
    for (int expected : {1, 2, 3})
    {
        EXPECT_EQ(CVarcDoc::GetNextRevision(ExportPath()), expected);
        document->ExportSrcDestList(0);
    }
    EXPECT_NE(ExportText().find("[REVISION]\r\n\r\n# Revision\r\n# --------\r\n   3\r\n"), std::string::npos);
    std::filesystem::remove(ExportPath());
    EXPECT_EQ(CVarcDoc::GetNextRevision(ExportPath()), 1);
}

TEST_F(CVarcDocExportTest, ManualExportWhileOnlyTheAutomaticOneIsChosenWritesNothing)
{
    StoreController();
    TheSettings().exportEvents[0].active = "0";
    TheSettings().exportEvents[1].active = "1";
    document->ExportSrcDestList(0);
    EXPECT_EQ(messages.Texts(), std::vector<std::string>{"You can't Export Src/Dest List Manually. You have selected "
                                                         "Automatic Export Option. Export failed."});
    EXPECT_FALSE(Exists(ExportPath()));
    document->ExportSrcDestList(1);
    EXPECT_TRUE(Exists(ExportPath()));
}

TEST_F(CVarcDocExportTest, WithoutControllerEachExportLeavesAnEmptyFile)
{
    document->ExportSrcDestList(0);
    document->ExportSrcDestCsvCommand();
    EXPECT_EQ(ExportText(), "");
    EXPECT_EQ(ReadWholeFile(ExportFolder() + "varcdatastore_VarcCSVExport.csv"), "");
    EXPECT_EQ(messages.Texts(),
              std::vector<std::string>(2, "You can not Export a blank Src/Dest List. Export failed."));
}

TEST_F(CVarcDocExportTest, CsvOfTheSampleModelMatchesTheGoldenFile)
{
    StoreController();
    document->ExportSrcDestCsvCommand();
    EXPECT_EQ(ReadWholeFile(ExportFolder() + "varcdatastore_VarcCSVExport.csv"),
              Fixture("varcdatastore_VarcCSVExport.csv"));
    EXPECT_EQ(messages.Texts(), std::vector<std::string>{"Export Src/Dest CSV File completed succesfully in: "
                                                         "c:\\qvl\\temp\\varcdatastore\\Export\\varcdatastore_"
                                                         "VarcCSVExport.csv"});
}

TEST_F(CVarcDocExportTest, ExportFolderThatCannotBeMadeStopsTheExport)
{
    StoreController();
    WriteWholeFile(Folder("root/c") + "blocker", "a file where the folder should be");
    TheSettings().exportDirectory = "c:\\blocker\\Export";
    document->ExportSrcDestList(0);
    EXPECT_EQ(messages.Texts(),
              std::vector<std::string>{"Could not create Export directory c:\\blocker\\Export.  Check Permissions"});
}

} // namespace
