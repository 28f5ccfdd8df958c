/*
 * Runs the hot key setup dialog on a table in which only entry 1 starts disabled, and checks what
 * OK and Cancel leave in the table, the settings and the settings file. The dialog works on the
 * fixture's own table, so results are read from there.
 */
#include "CQJ32PanelHotKeys.h"

#include "CVarcDoc.h"
#include "CVarcSettings.h"
#include "DialogProbe.h"
#include "MessageBox.h"
#include "PluginProgramFolder.h"
#include "ProgramFolder.h"
#include "QJHotKeyTable.h"
#include "TestTempDir.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace
{

class CQJ32PanelHotKeysTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        UsePluginProgramFolder(dir.Path() / "program");
        saved = TheSettings().hotKeyEnables;
        std::array<int, QJHotKeyTable::kCount> enables{};
        enables.fill(1);
        enables[1] = 0;
        table = QJHotKeyTable::Build(enables);
    }
    // The settings and the program folder are shared by the whole process, so both are put back
    // for the tests that follow.
    void TearDown() override
    {
        TheSettings().hotKeyEnables = saved;
        ProgramFolder::Override("");
    }
    std::string SettingsText() const
    {
        std::ifstream file(CVarcDoc::SettingsFilePath());
        std::ostringstream text;
        text << file.rdbuf();
        return text.str();
    }

    TestTempDir dir;
    CVarcDoc document;
    decltype(TheSettings().hotKeyEnables) saved{};
    std::vector<HotKeys> table;
};

TEST_F(CQJ32PanelHotKeysTest, ShowsTheTablesFlagsAndSavesTheToggledOnesIntoTheSettingsFile)
{
    CQJ32PanelHotKeys setup(table);
    setup.Create();
    DialogProbe probe(setup);
    EXPECT_TRUE(probe.IsChecked(32887));
    EXPECT_FALSE(probe.IsChecked(32888));
    EXPECT_EQ(probe.Text(32886), "Cntrl+Shift+Enter");

    probe.Check(32888, true);
    // Control 32888 is entry 1, but 32899 is entry 11 and not 12, so an entry cannot be had from
    // its control id by subtraction alone.
    probe.Check(32899, false);
    probe.Click(IDOK);

    EXPECT_EQ(table[1].enabled, 1);
    EXPECT_EQ(table[11].enabled, 0);
    EXPECT_EQ(TheSettings().hotKeyEnables[11], 0);
    const std::string text = SettingsText();
    // Twelve flags in table order: entry 1 now reads True because it was just checked, and the
    // twelfth, entry 11, reads false.
    const std::string flags = "True,True,True,True,True,True,True,True,True,True,True,false,";
    const size_t section = text.find("[HOTKEY_ENABLES]");
    ASSERT_NE(section, std::string::npos);
    EXPECT_GT(text.find(flags, section), section) << text;
}

TEST_F(CQJ32PanelHotKeysTest, CancelLeavesTableAndSettingsAlone)
{
    CQJ32PanelHotKeys setup(table);
    setup.Create();
    DialogProbe probe(setup);
    probe.Check(32887, false);
    probe.Click(IDCANCEL);
    EXPECT_EQ(table[0].enabled, 1);
    EXPECT_EQ(TheSettings().hotKeyEnables, saved);
}

} // namespace
