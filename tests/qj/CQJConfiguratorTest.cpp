/*
 * Panels are built in a scratch installation, written out as configuration text, and the text is
 * checked either against a stored golden file or by parsing it again with ConfigTextReadBack. The
 * fixture pins what would change between runs: time zone, clock and root folder. A test saves its
 * panel first, since the writer finds it by name and model, then calls CreateConfigFile and takes
 * the path from GetFileName. The return value alone does not tell whether a file was written, so
 * the tests look at the file name or the disk as well.
 */
#include "CQJConfigurator.h"
#include "ConfigTextReadBack.h"
#include "QJPanelFixture.h"
#include "TestFiles.h"

#include <cstdlib>
#include <ctime>
#include <filesystem>

namespace
{
// Tuesday, 3 March 2026, 14:05:09 UTC.
constexpr std::time_t kFixedTime = 1772546709;

class CQJConfiguratorTest : public QJPanelFixture
{
protected:
    void SetUp() override
    {
        QJPanelFixture::SetUp();
        // The zone has to be fixed along with the clock: the file name carries the time of day, so
        // another zone would turn 140509 into other digits.
        setenv("TZ", "UTC", 1);
        tzset();
        setenv("VARC_ROOT", folder.Path().c_str(), 1);
        writer.SetClock([] { return kFixedTime; });
    }
    void TearDown() override
    {
        unsetenv("VARC_ROOT");
        QJPanelFixture::TearDown();
    }

    // The first menu (id 2100, layout 1) of a new panel of that name.
    CCfgMenu& FirstMenu(CCfgQJ32Editor& model, const std::string& device, const std::string& name)
    {
        // The panel must be added before its menu can be fetched. The returned reference points
        // into the model's own panel, so the model has to outlive it.
        Attach(model);
        model.SetName(device);
        model.AddPanel(device);
        CCfgMenu& menu = *model.GetFirstPanel()->Menu(0);
        SetMenu(menu, 2100, name, 1);
        return menu;
    }

    CQJConfigurator writer;
};

std::string Golden(const std::string& name)
{
    return ReadWholeFile(std::string(varc_build::kFixturesDir) + "/qj/" + name);
}
} // namespace

TEST_F(CQJConfiguratorTest, TheFixturePanelTextMatchesByteForByte)
{
    CreateFixturePanel();
    ASSERT_EQ(writer.CreateConfigFile("QJFIX", "ZEB-QJ32", false), 1);
    EXPECT_EQ(writer.GetFileName(), folder.Path().string() + "/c/qvl/temp/QJFIX_ZEB-QJ32_140509.conf");
    const std::string text = ReadWholeFile(writer.GetFileName());
    const std::string expected = Golden("fixture-panel.conf");
    // On a mismatch the actual text is kept one level above the test's folder for comparison. The
    // check below is a plain true or false, so a failure does not print both whole texts.
    if (text != expected)
        WriteWholeFile(folder.Path().string() + "/../fixture-panel.actual.conf", text);
    EXPECT_TRUE(text == expected) << "differs from tests/fixtures/qj/fixture-panel.conf";
    const std::filesystem::path written(writer.GetFileName());
    // The text must be alone in its folder, so a working file left behind by the writer fails
    // here.
    for (const auto& entry : std::filesystem::directory_iterator(written.parent_path()))
        EXPECT_EQ(entry.path(), written) << "left beside the text";
}

TEST_F(CQJConfiguratorTest, MissingPanelsAndOtherModelsWriteNothing)
{
    EXPECT_EQ(writer.CreateConfigFile("ABSENT", "ZEB-QJ32", false), 0);
    EXPECT_EQ(writer.GetFileName(), "");
    CreatePanel("KOR1", "ZEB-QJ32");
    // An existing panel asked for under another model returns 1, unlike the absent panel's 0, yet
    // still gives no file name.
    EXPECT_EQ(writer.CreateConfigFile("KOR1", "KOR-32", false), 1);
    EXPECT_EQ(writer.GetFileName(), "");
}

TEST_F(CQJConfiguratorTest, ATextBeyondTheReaderIsRefusedWithTheTableNamed)
{
    // Ids 100 to 140 make 41 default colours, set before the panel is created and enough to
    // overrun the reader's colour table.
    for (int id = 0; id < 41; ++id)
        installation.SetDefaultColour(CCfgColorAttrb(100 + id, "C", 1, 2));
    CreatePanel("QJ1", "ZEB-QJ32");
    EXPECT_EQ(writer.CreateConfigFile("QJ1", "ZEB-QJ32", false), CQJConfigurator::kNotWritten);
    ASSERT_EQ(messages.Calls().size(), 1u);
    EXPECT_NE(messages.Calls()[0].text.find("colour table"), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(writer.GetFileName()));
}

// The menus grid and the menu sheet take names and descriptions of any
// length; the text keeps them to the widths of the read-out's records
// (80 and 120 characters), so that no header line runs past the reader's
// line limit and the rest of it is never read as a line of its own.
TEST_F(CQJConfiguratorTest, LongNamesAndDescriptionsAreCutToTheirRecords)
{
    CCfgQJ32Editor model;
    // The name has 96 characters, so its cut at 80 leaves only the letter N. The "Menu: " prefix
    // counts towards the width: 6 + 74 = 80.
    const std::string name = std::string(90, 'N') + "TYPE 9";
    CCfgMenu& menu = FirstMenu(model, "QJLONG", name);
    menu.description = std::string(180, 'D') + "[OBJECT_END]";
    ASSERT_EQ(model.SaveNewPanel("QJLONG", "ZEB-QJ32"), 1);
    ASSERT_EQ(writer.CreateConfigFile("QJLONG", "ZEB-QJ32", false), 1);
    const std::string text = ReadWholeFile(writer.GetFileName());
    EXPECT_NE(text.find("NAME,\"" + name.substr(0, 80) + "\"\r\n"), std::string::npos);
    EXPECT_NE(text.find("DESC,\"" + std::string(120, 'D') + "\"\r\n"), std::string::npos);
    EXPECT_NE(text.find("NAME,\"Menu: " + name.substr(0, 74) + "\"\r\n"), std::string::npos);
    ConfigTextReadBack read;
    ASSERT_TRUE(read.Read(text)) << read.Fault();
    const ConfigTextReadBack::Object* panelMenu = read.Find(CONFIG_OBJECT_TYPE_PANEL_MENU, 2100);
    ASSERT_NE(panelMenu, nullptr) << read.Console();
    EXPECT_EQ(panelMenu->header.type, CONFIG_OBJECT_TYPE_PANEL_MENU);
    // The records read back hold one character less than their width: 119 of the 120 written here,
    // and 6 + 25 = 31 for the key object's name below.
    EXPECT_EQ(std::string(panelMenu->header.description), std::string(119, 'D'));
    const ConfigTextReadBack::Object* keys = read.Find(CONFIG_OBJECT_TYPE_LOGICAL_MENU_CONTROL, 2102);
    ASSERT_NE(keys, nullptr);
    EXPECT_EQ(std::string(keys->header.name), "Menu: " + name.substr(0, 25));
}

// Names stored before commas and double quotes were refused where they are
// typed (older installations, imports) have those characters written as
// blanks, so that the reader still takes the object whole.
TEST_F(CQJConfiguratorTest, StoredCommasAndQuotesAreWrittenAsBlanks)
{
    CCfgQJ32Editor model;
    CCfgMenu& menu = FirstMenu(model, "QJOLD", "NEWS,\"A\"");
    menu.topLabel = "A,B";
    ASSERT_EQ(model.SaveNewPanel("QJOLD", "ZEB-QJ32"), 1);
    ASSERT_EQ(writer.CreateConfigFile("QJOLD", "ZEB-QJ32", false), 1);
    ConfigTextReadBack read;
    ASSERT_TRUE(read.Read(ReadWholeFile(writer.GetFileName()))) << read.Fault();
    const ConfigTextReadBack::Object* panelMenu = read.Find(CONFIG_OBJECT_TYPE_PANEL_MENU, 2100);
    ASSERT_NE(panelMenu, nullptr) << read.Console();
    // Blanks replace characters one for one, so the length stays 8: comma and quote give two
    // blanks before the A, the closing quote one after it.
    EXPECT_EQ(std::string(panelMenu->header.name), "NEWS  A ");
    EXPECT_EQ(std::string(panelMenu->header.buttonLabel[0]), "A B");
}

TEST(CQJConfigurator, SafeFileNames)
{
    EXPECT_EQ(CQJConfigurator::SafeFileName("QJ 1"), "QJ 1");
    // Dots are replaced as well as slashes, so "../" becomes three underscores and the name cannot
    // climb out of its folder. Blanks stay, as the case above shows.
    EXPECT_EQ(CQJConfigurator::SafeFileName("../etc/x"), "___etc_x");
    EXPECT_EQ(CQJConfigurator::SafeFileName("a\\b:c*?\"<>|\x01"), "a_b_c_______");
}
