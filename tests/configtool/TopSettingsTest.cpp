/*
 * Calls the PanelConfig functions directly, without starting the tool. They share one settings
 * record inside the module and the file flashFilePanelTop.dat in the current folder. SetUp()
 * enters a temporary folder and then loads the record, which creates the default file; the tests
 * change values through setters and compare getters with the bytes on disk. The second argument of
 * a setter decides whether the file is written at once.
 */
#include "panelConfig.h"

#include "HexFixture.h"
#include "InTempFolder.h"
#include "TestFiles.h"

#include <gtest/gtest.h>

#include <string>

namespace
{

class TopSettings : public InTempFolder
{
protected:
    void SetUp() override
    {
        // The folder must be entered first, because the settings file is found relative to it.
        InTempFolder::SetUp();
        PanelConfig_ReadDataStructure();
    }
    std::string TopFile() const { return ReadWholeFile(File("flashFilePanelTop.dat")); }
};

TEST_F(TopSettings, MissingFileIsReplacedByTheDefaults)
{
    EXPECT_EQ(TopFile(), LoadHexFixture(ConfigToolFixturePath("top-default.hex")));
    EXPECT_STREQ(PanelConfig_GetControllerIPAddress(), "192.168.5.230");
    EXPECT_EQ(PanelConfig_GetcontrollerIPPort(), 5001);
    EXPECT_STREQ(PanelConfig_GetRouterConfigTypeText(), "TOV3");
    EXPECT_EQ(std::string(PanelConfig_GetPanelLomaID()), "ZEBQJ_SIMULATOR_#220     ZEB-QJ3");
}

TEST_F(TopSettings, GettersClampWhatTheSettersStoreUnchecked)
{
    // Values outside a getter's range come back as a fallback, which is not always 0: contrast 9
    // reads as 2. The timer accepts 10 to 900, so 5 and 901 both read as 0. The destination clear
    // mode is passed through unchecked, 7 as 7.
    const struct
    {
        int (*set)(uint32_t, uint16_t);
        uint32_t (*get)(void);
        uint32_t stored;
        uint32_t read;
    } cases[] = {
        {PanelConfig_SetFrontPanelType, PanelConfig_GetFrontPanelType, 4, 0},
        {PanelConfig_SetFrontPanelType, PanelConfig_GetFrontPanelType, 3, 3},
        {PanelConfig_SetFrontPanelContrast, PanelConfig_GetFrontPanelContrast, 9, 2},
        {PanelConfig_SetFrontPanelContrast, PanelConfig_GetFrontPanelContrast, 4, 4},
        {PanelConfig_SetFrontPanelIntensity, PanelConfig_GetFrontPanelIntensity, 5, 2},
        {PanelConfig_SetMenuAutoTimeoutTimer, PanelConfig_GetMenuAutoTimeoutTimer, 5, 0},
        {PanelConfig_SetMenuAutoTimeoutTimer, PanelConfig_GetMenuAutoTimeoutTimer, 10, 10},
        {PanelConfig_SetMenuAutoTimeoutTimer, PanelConfig_GetMenuAutoTimeoutTimer, 900, 900},
        {PanelConfig_SetMenuAutoTimeoutTimer, PanelConfig_GetMenuAutoTimeoutTimer, 901, 0},
        {PanelConfig_SetMenuAutoTimeoutAction, PanelConfig_GetMenuAutoTimeoutAction, 3, 0},
        {PanelConfig_SetBPSLevelResetMask, PanelConfig_GetBPSLevelResetMask, 4, 0},
        {PanelConfig_SetDestNameLocationMode, PanelConfig_GetDestNameLocationMode, 3, 0},
        {PanelConfig_SetKELCustom, PanelConfig_GetKELCustom, 5, 2},
        {PanelConfig_SetDestinationClearMode, PanelConfig_GetDestinationClearMode, 7, 7},
    };
    for (const auto& c : cases)
    {
        c.set(c.stored, 0);
        EXPECT_EQ(c.get(), c.read) << c.stored;
    }
}

TEST_F(TopSettings, TestsLookAtTheStoredValues)
{
    // 6 is binary 110, so the test for 2 finds its bit and the test for 1 does not.
    PanelConfig_SetBPSLevelResetMask(6, 0);
    EXPECT_TRUE(PanelConfig_TestBPSLevelResetMask(2));
    EXPECT_FALSE(PanelConfig_TestBPSLevelResetMask(1));
    PanelConfig_SetDestNameLocationMode(7, 0);
    EXPECT_TRUE(PanelConfig_TestDestNameLocationMode(7));
}

TEST_F(TopSettings, FrontPanelTypeFiveIsRefusedButTheFileIsStillWritten)
{
    PanelConfig_SetFrontPanelType(2, 0);
    // The refused type leaves the 2 in memory, but the write flag is still honoured. That write
    // carries the earlier type 2, set without a write, to byte 78 of the file.
    PanelConfig_SetFrontPanelType(5, 1);
    EXPECT_EQ(PanelConfig_GetFrontPanelType(), 2u);
    EXPECT_EQ(TopFile()[78], 2);
}

TEST_F(TopSettings, SettersWithoutWriteThroughWaitForTheNextWrite)
{
    const std::string before = TopFile();
    PanelConfig_SetControllerIPAddress("127.000.000.001", 0);
    EXPECT_EQ(TopFile(), before);
    // Writing the port stores the whole record, so the address that was waiting in memory reaches
    // the file with it.
    PanelConfig_SetControllerIPPort(5002, 1);
    EXPECT_EQ(TopFile().substr(116, 15), "127.000.000.001");
}

TEST_F(TopSettings, InvalidRecordIsRefusedByTheTextWriter)
{
    // A record of the test's own, separate from the one inside the module, so spoiling it cannot
    // affect the settings loaded by SetUp().
    FLASH_STRUCT_TOP record;
    PanelConfig_InitDataStructure(&record);
    EXPECT_EQ(PanelConfig_FileOutput("ok.txt", &record), 0);
    // Clearing dataPresent makes the record invalid. The writer answers -1 for that and -2 for a
    // path it cannot open.
    record.misc.dataPresent = 0;
    EXPECT_EQ(PanelConfig_FileOutput("bad.txt", &record), -1);
    EXPECT_EQ(ReadWholeFile(File("bad.txt")), "");
    EXPECT_EQ(PanelConfig_FileOutput("no/such/folder.txt", &record), -2);
}

TEST_F(TopSettings, TextReaderStartsFromItsOwnDefaults)
{
    // Only the port is a known key in a known section; the odd key and the foreign section are
    // passed over without an error. Settings missing from the text do not keep their loaded
    // values: the type becomes LOMA instead of TOV3, and the address all zeros.
    WriteWholeFile(File("part.txt"), "[FLASH_TOP_ROUTERCOMM]\nControllerPort:\t\t@5005\nOdd:\t@1\n[ELSEWHERE]\nX:@2\n");
    EXPECT_EQ(PanelConfig_FileReadAndProgram("part.txt"), 0);
    EXPECT_EQ(PanelConfig_GetcontrollerIPPort(), 5005);
    EXPECT_EQ(PanelConfig_GetRouterConfigType(), ROUTER_COMTYPE_LOMA);
    EXPECT_STREQ(PanelConfig_GetControllerIPAddress(), "000.000.000.000");
    EXPECT_EQ(PanelConfig_FileReadAndProgram(nullptr), -1);
    EXPECT_EQ(PanelConfig_FileReadAndProgram("missing.txt"), -2);
}

} // namespace
