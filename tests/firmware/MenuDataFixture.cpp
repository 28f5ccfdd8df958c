/*
 * Writes configuration texts for the tests and turns them into menu data inside the test process.
 * Build stores the text as panel.conf, has the configuration program process it in the temporary
 * folder, and hands over to BuildFromFolder, which loads and verifies the result. The current
 * directory is process-wide, so SetUp moves into the folder and TearDown moves back.
 */
#include "MenuDataFixture.h"

#include "TestFiles.h"
#include "ZebqjProcess.h"

#include "deviceData.h"
#include "flashdata.h"
#include "panelConfig.h"

#include <cstdio>
#include <sstream>

std::string ConfText(const std::vector<ConfObject>& objects)
{
    std::ostringstream text;
    text << "[CONFIG_DATA_START]\n";
    for (const ConfObject& object : objects)
    {
        // The labels go in unquoted, so ConfObject::labels must bring its own quotes and commas.
        text << "[OBJECT_START]\n{HEADER}\nNAME,\"Object " << object.id << "\"\nBUTTON_LABEL, " << object.labels
             << "\nUNIQID, " << object.id << "\nREV, 1\nTYPE, " << object.type << "\n{HEADER_END}\n{DATA}\n";
        for (const std::string& line : object.lines)
            text << line << "\n";
        text << "{DATA_END}\n[OBJECT_END]\n";
    }
    text << "[CONFIG_DATA_END]\n";
    return text.str();
}

std::string DeviceLine(bool source, int varcIndex, const std::string& name, uint32_t levels, int group)
{
    char line[160];
    // Levels are written in hex without a prefix, so 0x1a becomes 1a. The short label wraps at
    // 100: index 105 gives "T5".
    std::snprintf(line, sizeof line, "%s, %d, \"%s\", \"T%d\", %x, 0, 1, %d",
                  source ? "SOURCE_LINE" : "CONFIG_LINE_DESTINATION", varcIndex, name.c_str(), varcIndex % 100, levels,
                  group);
    return line;
}

std::vector<ConfObject> BaseObjects()
{
    return {
        {2, 10, {DeviceLine(true, 1, "CAM1", 0x3, 0)}},
        {3, 11, {DeviceLine(false, 5, "MON1", 0x1, 0)}},
        {9, 17, {"CONFIG_LINE_LEVEL_ENTRY, 1, \"VIDEO\", 0"}},
        {8, 16, {"CONFIG_LINE_GROUPNAME_ENTRY, 0, \"CAMERAS\", 0"}},
        {7, 12, {"CONFIG_LINE_PANELMENU_LIST_ENTRY, 0, 100"}},
        {6,
         100,
         {"CONFIG_LINE_PANELMENU_PANELMAP, 300", "CONFIG_LINE_PANELMENU_ENTRY, 0, 200"},
         "\"MAIN\", \"\", \"MENU\""},
        {5, 200, {"CONFIG_LINE_LMENU_REGION, 0, 400"}},
        {4, 400, {"CONFIG_LINE_LMENU_ENTRY, 0, -1, 1, 2, 5, 5, -1, -1, -1, -1, -1, 0, 0"}},
        {1, 300, {"MAPDATA_LINE, 0, 0, 0, 0, 0"}},
    };
}

void MenuDataTest::SetUp()
{
    previous_ = std::filesystem::current_path();
    std::filesystem::current_path(folder_.Path());
    PanelConfig_ReadDataStructure();
}

void MenuDataTest::TearDown()
{
    // Shut down before leaving the folder the data was built in.
    if (built_)
        MenuDataShutdown();
    std::filesystem::current_path(previous_);
}

int MenuDataTest::Build(const std::string& text, uint32_t panelType)
{
    WriteWholeFile(folder_.File("panel.conf"), text);
    ZebqjProcess config(folder_.Path());
    EXPECT_EQ(config.Configure({"program", "panel.conf"}), 0);
    return BuildFromFolder(panelType);
}

int MenuDataTest::BuildFromFolder(uint32_t panelType)
{
    // A test may build several times; the previous menu data is released before new arrays are
    // allocated.
    if (built_)
        MenuDataShutdown();
    built_ = true;
    testing::internal::CaptureStdout();
    FlashInitStage0();
    PanelConfig_SetFrontPanelType(panelType, 0);
    MenuDataArraysAllocate();
    verifyBits_ = MenuDataVerify();
    // The comma expression builds the default menu and then yields 1, so that path returns the
    // same value as a good MenuDataInit.
    int result = verifyBits_ != 0 ? (MenuDataDefaultMenuBuild(), 1) : MenuDataInit();
    // Flush first, or text still in the C buffer would be absent from output_.
    std::fflush(stdout);
    output_ = testing::internal::GetCapturedStdout();
    return result;
}
