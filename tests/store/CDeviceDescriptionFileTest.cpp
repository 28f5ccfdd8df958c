#include "CDeviceDescriptionFile.h"
#include "DocumentFixture.h"

class CDeviceDescriptionFileTest : public DocumentFixture
{
protected:
    static void ExpectSameRows(const std::vector<DevInfo>& again, const std::vector<DevInfo>& rows)
    {
        for (size_t i = 0; i < rows.size(); ++i)
        {
            SCOPED_TRACE(rows[i].name);
            EXPECT_EQ(again[i].name, rows[i].name);
            EXPECT_EQ(again[i].model, rows[i].model);
            EXPECT_EQ(again[i].description, rows[i].description);
            EXPECT_EQ(again[i].area, rows[i].area);
            EXPECT_EQ(again[i].updateRequested, rows[i].updateRequested);
            EXPECT_EQ(again[i].updateReason, rows[i].updateReason);
        }
    }
};

TEST_F(CDeviceDescriptionFileTest, TheListFileEqualsItsGolden)
{
    TheAppData().deviceDescriptions = {{0, "P1", "kor32", "Camera, left", "Studio A", 1, 2},
                                       {0, "ZEB", "ZEB-64", "", "", 0, 0}};
    document->SaveDeviceDescriptions();
    const std::string expected =
        std::string(131, '#') +
        "\r\n# Device description Lists\r\n\r\n[DEVICE_DESC_LIST]\r\n\r\n#                      \r\n"
        "# DEVICE NAME, DESCRIPTION, MODEL, AREA, UPDATE_REQUESTED?,    REASON WHY UPDATE?\r\n"
        "# -------------------------------------------------------------------------------\r\n"
        "   \"P1\",  \"Camera, left\",   kor32,  Studio A,    Yes, 2\r\n"
        "  \"ZEB\",      \"\",  ZEB-64,        ,     No, 0\r\n"
        "\r\n\r\n\r\n[END_LIST]\r\n\r\n\r\n";
    EXPECT_EQ(ReadWholeFile(ResolvePath(document->DeviceDescriptionsPath())), expected);
}

TEST_F(CDeviceDescriptionFileTest, PathsKeepTheDoubledSeparator)
{
    document->dataStore.OpenStore("c:\\qvl\\temp\\varcdatastore", "varcdatastore", 3);
    EXPECT_EQ(document->DeviceDescriptionsPath(), "c:\\qvl\\temp\\\\varcdatastore\\devDescList.txt");
    document->dataStore.OpenStore("c:\\qvl\\temp\\varcdatastore\\", "varcdatastore", 3);
    EXPECT_EQ(document->DeviceDescriptionsPath(), "c:\\qvl\\temp\\varcdatastore\\\\varcdatastore\\devDescList.txt");
}

TEST_F(CDeviceDescriptionFileTest, RowsReadBackWholeAndShortLinesArePassedOver)
{
    const std::vector<DevInfo> rows =
        CDeviceDescriptionFile::ReadText("[OTHER]\n \"X\", \"x\", m, a, Yes, 1\n[DEVICE_DESC_LIST]\n"
                                         "# comment\n \"P1\",  \"Camera, left\",  kor32,  Studio A,    yes, 2\n"
                                         " \"P2\", \"d\", m, a, Yes\n \"P3\", \"d\", m, a, Yes, many\n",
                                         9);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].name, "P1");
    EXPECT_EQ(rows[0].description, "Camera, left");
    EXPECT_EQ(rows[0].area, "Studio A");
    EXPECT_EQ(rows[0].updateRequested, 0) << "only \"Yes\" requests an update";
    EXPECT_EQ(rows[0].updateReason, 2);
    EXPECT_EQ(rows[0].key, 9);
    EXPECT_EQ(rows[1].name, "P3");
    EXPECT_EQ(rows[1].updateRequested, 1);
    EXPECT_EQ(rows[1].updateReason, 0);
}

// Texts with commas and double quotes anywhere: written and read back, every
// row comes back whole; texts without them keep the bytes of the golden.
TEST_F(CDeviceDescriptionFileTest, EveryTextReadsBackByteForByte)
{
    const std::vector<DevInfo> rows = {
        {0, "P1", "kor32", "Camera, left", "Studio A, left", 1, 2},
        {0, "P2", "kor\"32", "12\" monitor", "Area \"B\"", 1, 3},
        {0, "P3", "\"", "\"quoted\"", "\"\"", 0, 0},
        {0, "P4", "m,\"x", "a\"\",b", ",", 1, 1},
    };
    const std::string path = dir.File("list.txt");
    ASSERT_TRUE(CDeviceDescriptionFile::Write(path, rows));
    std::vector<DevInfo> again;
    ASSERT_TRUE(CDeviceDescriptionFile::Read(path, 0, again));
    ASSERT_EQ(again.size(), rows.size()) << ReadWholeFile(path);
    ExpectSameRows(again, rows);
}

// The file of a model text holding a quote (first byte of the input is the
// harness's file selector) kept its row only until it was written again.
TEST_F(CDeviceDescriptionFileTest, AModelWithAQuoteKeepsItsRowThroughAWrite)
{
    const std::string text =
        ReadWholeFile(std::string(varc_build::kFixturesDir) + "/store/desclist-quote-in-model.txt");
    const std::vector<DevInfo> first = CDeviceDescriptionFile::ReadText(text, 0);
    ASSERT_EQ(first.size(), 2u);
    const std::string path = dir.File("list.txt");
    ASSERT_TRUE(CDeviceDescriptionFile::Write(path, first));
    std::vector<DevInfo> again;
    ASSERT_TRUE(CDeviceDescriptionFile::Read(path, 0, again));
    ASSERT_EQ(again.size(), 2u);
    EXPECT_EQ(again[1].model, first[1].model);
    EXPECT_EQ(again[1].area, first[1].area);
}

// A zero byte in a field of the file ends the field, as it ends the text
// when the row is written again.
TEST_F(CDeviceDescriptionFileTest, AZeroByteEndsItsFieldAndTheRowSurvivesAWrite)
{
    using namespace std::string_literals;
    const std::string line = " \"P1\0x\",  \"Camera\",  kor\0x,  Studio A,  Yes, 2\n"s;
    const std::vector<DevInfo> first = CDeviceDescriptionFile::ReadText("[DEVICE_DESC_LIST]\n" + line, 0);
    ASSERT_EQ(first.size(), 1u);
    EXPECT_EQ(first[0].name, "P1");
    EXPECT_EQ(first[0].model, "kor");
    const std::string path = dir.File("list.txt");
    ASSERT_TRUE(CDeviceDescriptionFile::Write(path, first));
    std::vector<DevInfo> again;
    ASSERT_TRUE(CDeviceDescriptionFile::Read(path, 0, again));
    ASSERT_EQ(again.size(), 1u);
    EXPECT_EQ(again[0].name, "P1");
    EXPECT_EQ(again[0].model, "kor");
    EXPECT_EQ(again[0].area, "Studio A");
}

TEST_F(CDeviceDescriptionFileTest, TypedTextsTheFileCannotHoldAreRefusedByTheirCharacter)
{
    using Field = CDeviceDescriptionFile::Field;
    EXPECT_EQ(CDeviceDescriptionFile::Refusal(Field::Area, "Studio A, left"), "The area cannot contain a comma (,).");
    EXPECT_EQ(CDeviceDescriptionFile::Refusal(Field::Area, "Area \"B\""),
              "The area cannot contain a double quote (\").");
    EXPECT_EQ(CDeviceDescriptionFile::Refusal(Field::Description, "12\" monitor"),
              "The description cannot contain a double quote (\").");
    EXPECT_EQ(CDeviceDescriptionFile::Refusal(Field::Description, "Camera, left"), "");
    EXPECT_EQ(CDeviceDescriptionFile::Refusal(Field::Area, "Studio A"), "");
}

// A row read stays, with its texts as read, while the store has an object
// of its name whose type matches its model (a model text or the type text
// itself); a row whose object is gone, or of a QJ layout, goes. Every other
// object with a type and without such a row gets one under the store's type
// text, the device lists', chassis table's and edit copies' objects too;
// objects of the device-list and layout types get none.
TEST_F(CDeviceDescriptionFileTest, LoadingReconcilesTheRowsWithTheStore)
{
    document->dataStore.AddDevice("KEPT", "KOR-32");
    document->dataStore.AddDevice("NEWONE", "ZEB-64");
    document->dataStore.AddDevice("TYPED", "KOR-2");
    document->dataStore.CreateStoreObject("LISTS", "rostedit");
    document->dataStore.CreateStoreObject("QJLAYOUT", "ZEBQJLayoutEditor");
    document->dataStore.CreateStoreObject("KEPT___________$", "kor32");
    TheAppData().deviceDescriptions = {{0, "KEPT", "KOR-32", "desk", "A", 0, 0},
                                       {0, "GONE", "KOR-32", "old", "B", 0, 0},
                                       {0, "TYPED", "kor2", "by type", "C", 0, 0},
                                       {0, "LAYOUT", "ZEBQJLayoutEditor", "", "", 0, 0}};
    document->SaveDeviceDescriptions();
    ASSERT_EQ(document->LoadDeviceDescriptions(), 1);
    std::map<std::string, std::string> models;
    for (const DevInfo& row : TheAppData().deviceDescriptions)
        models[row.name] = row.model;
    const std::map<std::string, std::string> expected{{"KEPT", "KOR-32"},
                                                      {"TYPED", "kor2"},
                                                      {"NEWONE", "zeb64"},
                                                      {"KEPT___________$", "kor32"},
                                                      {"rostedit", "logicalSourceDevices"},
                                                      {"JR4HWProfile", "logicalSourceDevices"},
                                                      {"logicalDestDevices", "logicalSourceDevices"}};
    EXPECT_EQ(models, expected);
    const std::vector<DevInfo>& rows = TheAppData().deviceDescriptions;
    EXPECT_EQ(rows[0].description, "desk");
    EXPECT_EQ(rows[1].description, "by type");
    EXPECT_EQ(ReadWholeFile(ResolvePath(document->DeviceDescriptionsPath())).find("GONE"), std::string::npos);
}

TEST_F(CDeviceDescriptionFileTest, WithoutTheFileTheRowsComeFromTheStoreAndNoFileIsWritten)
{
    document->dataStore.AddDevice("NEWONE", "ZEB-64");
    std::filesystem::remove(ResolvePath(document->DeviceDescriptionsPath()));
    EXPECT_EQ(document->LoadDeviceDescriptions(), 0);
    EXPECT_FALSE(Exists(document->DeviceDescriptionsPath()));
    const std::vector<DevInfo>& rows = TheAppData().deviceDescriptions;
    EXPECT_NE(std::find_if(rows.begin(), rows.end(), [](const DevInfo& row) { return row.name == "NEWONE"; }),
              rows.end());
}

TEST_F(CDeviceDescriptionFileTest, TheLaunchLogHoldsOnlyTheLastEntry)
{
    const std::string log = dir.File("program/varc.log");
    const std::string head = std::string(66, '#') + "[VARC_LOG]\r\n# ----------------------------\r\n";
    CVarcDoc::WriteLog("first");
    CVarcDoc::WriteLog("VarcED.exe -f x");
    EXPECT_EQ(ReadWholeFile(log), head + " VarcED.exe -f x\r\n\r\n");
    CVarcDoc::WriteLog("");
    EXPECT_EQ(ReadWholeFile(log), head + "   \r\n\r\n");
    CVarcDoc::WriteLog("a");
    EXPECT_EQ(ReadWholeFile(log), head + "  a\r\n\r\n");
}

TEST_F(CDeviceDescriptionFileTest, TheVersionFileStampsTheDate)
{
    SavedInstallation();
    EXPECT_EQ(ReadWholeFile(Folder("plant/varcdatastore") + "VarcVersion.txt"),
              "03/12/2026\r\n\r\nVARC  Version 4.7.12\r\n");
}

// A run of zero bytes inside a quoted field, with more rows after it on
// the same buffer, was read one way from memory and another from the file.
TEST_F(CDeviceDescriptionFileTest, ARowWithZeroBytesInAQuotedFieldReadsAlikeAfterAWrite)
{
    const std::string text =
        ReadWholeFile(std::string(varc_build::kFixturesDir) + "/store/desclist-zero-run-in-description.txt");
    const std::vector<DevInfo> first = CDeviceDescriptionFile::ReadText(text, 0);
    const std::string path = dir.File("list.txt");
    ASSERT_TRUE(CDeviceDescriptionFile::Write(path, first));
    std::vector<DevInfo> again;
    ASSERT_TRUE(CDeviceDescriptionFile::Read(path, 0, again));
    ASSERT_EQ(again.size(), first.size()) << ReadWholeFile(path);
    ExpectSameRows(again, first);
}
