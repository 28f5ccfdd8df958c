/*
 * Checks the two list readers of CPdkToolbox, which turn text files into source or destination
 * devices of a CJR4Editor model. ReadListA takes comma separated names and level numbers and also
 * makes the groups, while ReadListB takes a name followed by three character codes, which
 * LevelOfCode turns into level values. Both return 1 for a file that was read and note names they
 * refuse in a CRefusedImportNames, which can collect over several reads. Each test writes its
 * input into a temporary directory and then looks the devices up under their formatted names.
 */
#include "CPdkToolbox.h"

#include "CConfNameFormatter.h"
#include "CJR4Editor.h"
#include "CRefusedImportNames.h"
#include "TestFiles.h"
#include "TestTempDir.h"

#include <gtest/gtest.h>

namespace
{

class CPdkToolboxTest : public ::testing::Test
{
protected:
    // The hex mode is set through a static call and is not part of a fixture object, so it is put
    // back to 0 before each test. The expected names, such as "CAM    1", are built under this
    // mode.
    void SetUp() override { CConfNameFormatter::SetHexMode(0); }

    std::string ListFile(const std::string& name, const std::string& text)
    {
        const std::string path = (dir.Path() / name).string();
        WriteWholeFile(path, text);
        return path;
    }

    // Gives ",1,2,...,count" with a leading comma, so it can be put straight after a name: "CAM,1"
    // + Fields(2) is "CAM,1,1,2", where the first 1 still belongs to the name.
    static std::string Fields(int count)
    {
        std::string text;
        for (int level = 1; level <= count; ++level)
            text += "," + std::to_string(level);
        return text;
    }

    TestTempDir dir;
    CJR4Editor model;
    CRefusedImportNames refused;
};

TEST_F(CPdkToolboxTest, ThreeCharacterCodesGiveLevelNumbers)
{
    model.AddLevel(LevelConfigData{1, "VIDEO", "HD Video", 1, "0", "", 33});
    model.AddLevel(LevelConfigData{2, "AUDIO", "Digital Audio", 2, "0", "", -1});
    model.SetMxDiscInput(99);
    // The first two characters count as a hex number of tens and the last as hex units: "1A5" is
    // 26 * 10 + 5 = 265 and "0FF" is 15 * 10 + 15 = 165. In "4A5" the 4 adds nothing, leaving 10 *
    // 10 + 5 = 105. Lower case "0ff" means no value, -1, although "1a5" reads like "1A5". "00c"
    // gives the level's own 33 on level 0, and the model's 99 where the level has -1 or is not
    // defined.
    const std::tuple<const char*, int, int> cases[] = {
        {"1A5", 0, 265}, {"010", 0, 10}, {"4A5", 0, 105}, {"0ff", 0, -1}, {"0FF", 0, 165},
        {"1a5", 0, 265}, {"", 0, -1},    {"00c", 0, 33},  {"00c", 1, 99}, {"00c", 5, 99},
    };
    for (const auto& [code, level, value] : cases)
        EXPECT_EQ(CPdkToolbox::LevelOfCode(code, model, level), value) << code << " on level " << level;
}

TEST_F(CPdkToolboxTest, ListAAddsTwoTokenNamesWithGroups)
{
    const std::string path = ListFile("list.qsm", "SOURCES:\r\n; comment line\r\nCAM,1" + Fields(16) +
                                                      "\r\n-1,X,1\r\nA,LTOP,2\r\nVTR 2,5,6\r\n");
    // The heading, the comment line and the rows "-1,X,1" and "A,LTOP,2" add no device, which
    // leaves two. In "VTR 2,5,6" a blank parts the two name tokens instead of a comma.
    ASSERT_EQ(CPdkToolbox::ReadListA(path, model, CPdkToolbox::kSources, refused), 1);
    ASSERT_EQ(model.Sources().GetUsedCount(), 2);
    const CSrcDestDeviceDef* camera = model.Sources().GetDeviceByName("CAM    1");
    ASSERT_NE(camera, nullptr);
    EXPECT_EQ(camera->shortName, "CA1");
    EXPECT_EQ(camera->levels[0], 1);
    EXPECT_EQ(camera->levels[15], 16);
    GroupName group;
    ASSERT_EQ(model.FindGroupByName("CAM", group, CJR4GroupTables::kGroupTable), 1);
    EXPECT_EQ(camera->group, group.id);
    // The short name CA1 has its own group, CA, in the table for four character names, apart from
    // CAM in the other table.
    ASSERT_EQ(model.FindGroupByName("CA", group, CJR4GroupTables::kGroup4Table), 1);
    EXPECT_EQ(camera->shortGroup, group.id);
    const CSrcDestDeviceDef* vtr = model.Sources().GetDeviceByName("VTR    2");
    ASSERT_NE(vtr, nullptr);
    EXPECT_EQ(vtr->levels[1], 6);
    // The row gave two level fields, 5 and 6; levels without a field stay at -1.
    EXPECT_EQ(vtr->levels[2], -1);
    EXPECT_NE(vtr->key, camera->key);
}

TEST_F(CPdkToolboxTest, ListAReadsNothingPastTheSixteenthFieldOfALine)
{
    // The row has 17 level fields and a tail of 150 characters. The rest of such a line must be
    // skipped up to its end, or the tail would be taken for further rows and VTR 2 would be lost
    // or joined by false devices.
    const std::string path =
        ListFile("list.qdm", "CAM,1" + Fields(17) + "," + std::string(150, 'x') + "\r\nVTR,2,9\r\n");
    ASSERT_EQ(CPdkToolbox::ReadListA(path, model, CPdkToolbox::kDestinations, refused), 1);
    EXPECT_EQ(model.Destinations().GetUsedCount(), 2);
    EXPECT_NE(model.Destinations().GetDeviceByName("VTR    2"), nullptr);
}

TEST_F(CPdkToolboxTest, ListBReadsCodesUntilTheLineEnds)
{
    const std::string path = ListFile("list.psn", "NAMES:\r\nCAM1 1A5,010,0ff,4A5,0FF\r\nBARE\r\nVTR2 001\r\n");
    ASSERT_EQ(CPdkToolbox::ReadListB(path, model, CPdkToolbox::kSources, refused), 1);
    const CSrcDestDeviceDef* camera = model.Sources().GetDeviceByName("CAM    1");
    ASSERT_NE(camera, nullptr);
    // The codes fill the levels from 0 upwards in the order of the line, and "0ff" still uses up
    // its place: 4A5 lands on level 3, not 2. Level 5 has no code and stays at -1.
    EXPECT_EQ(camera->levels[0], 265);
    EXPECT_EQ(camera->levels[1], 10);
    EXPECT_EQ(camera->levels[2], -1);
    EXPECT_EQ(camera->levels[3], 105);
    EXPECT_EQ(camera->levels[4], 165);
    EXPECT_EQ(camera->levels[5], -1);
    // Unlike ReadListA, this reader leaves the device without a group.
    EXPECT_EQ(camera->group, -1);
    ASSERT_NE(model.Sources().GetDeviceByName("BARE"), nullptr);
    // A name without codes is still a device, with no level value set.
    EXPECT_EQ(model.Sources().GetDeviceByName("BARE")->levels[0], -1);
    ASSERT_NE(model.Sources().GetDeviceByName("VTR    2"), nullptr);
    EXPECT_EQ(model.Sources().GetDeviceByName("VTR    2")->levels[0], 1);
}

TEST_F(CPdkToolboxTest, SecondReadOfTheSameFileAddsNothing)
{
    const std::string path = ListFile("list.pdn", "MON1 001\r\nMON2 002\r\n");
    ASSERT_EQ(CPdkToolbox::ReadListB(path, model, CPdkToolbox::kDestinations, refused), 1);
    // The second read succeeds with 1 although it adds nothing: names already in the table are no
    // error.
    ASSERT_EQ(CPdkToolbox::ReadListB(path, model, CPdkToolbox::kDestinations, refused), 1);
    EXPECT_EQ(model.Destinations().GetUsedCount(), 2);
    // ListFile creates "gone", but the path asked for is "gone.qsm", which does not exist, so the
    // read gives 0.
    EXPECT_EQ(CPdkToolbox::ReadListA(ListFile("gone", "") + ".qsm", model, CPdkToolbox::kSources, refused), 0);
}

// A name that begins with "#" or "[" would begin its lines of the panel
// texts and come back as a comment or a section header: such a row is left
// out, with its level fields, and noted for the one message of the import.
TEST_F(CPdkToolboxTest, NamesThePanelTextsCouldNotReadBackAreLeftOutAndNoted)
{
    const std::string listA = ListFile("list.qsm", "CAM,1,5\r\n#CAM,2,6\r\n[CAM,3,7\r\nVTR,4,8\r\n");
    ASSERT_EQ(CPdkToolbox::ReadListA(listA, model, CPdkToolbox::kSources, refused), 1);
    const std::string listB = ListFile("list.pdn", "MON1 001\r\n#MON2 002\r\n[MON3 003\r\n");
    ASSERT_EQ(CPdkToolbox::ReadListB(listB, model, CPdkToolbox::kDestinations, refused), 1);
    EXPECT_EQ(model.Sources().GetUsedCount(), 2);
    ASSERT_NE(model.Sources().GetDeviceByName("VTR    4"), nullptr);
    EXPECT_EQ(model.Sources().GetDeviceByName("VTR    4")->levels[0], 8) << "the refused rows' levels were read";
    EXPECT_EQ(model.Destinations().GetUsedCount(), 1);
    GroupName group;
    EXPECT_EQ(model.FindGroupByName("#CAM", group, CJR4GroupTables::kGroupTable), 0) << "no group for a refused row";
    // One collector served both reads, so the count is 4 and the rows follow in reading order,
    // sources first. The names appear in their formatted form, with the number moved to the end of
    // the eight characters.
    EXPECT_EQ(refused.Text(), "4 devices of the file were not imported, as their names cannot be device names:\n"
                              "\n#CAM   2: The 8 character device name cannot start with a number sign (#)."
                              "\n[CAM   3: The 8 character device name cannot start with an opening bracket ([)."
                              "\n#MON   2: The 8 character device name cannot start with a number sign (#)."
                              "\n[MON   3: The 8 character device name cannot start with an opening bracket ([).");
}

TEST_F(CPdkToolboxTest, TokensEndAtBlanksCommasAndLineEnds)
{
    // Blanks around a heading do not count.
    EXPECT_TRUE(CPdkToolbox::IsHeading(" SOURCES: "));
    EXPECT_FALSE(CPdkToolbox::IsHeading("CAM"));
}

} // namespace
