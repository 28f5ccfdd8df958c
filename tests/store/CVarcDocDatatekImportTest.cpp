/*
 * Tests the import of a router configuration in the Datatek text format into the tables of a
 * document's JR-4 controller. Most tests write a configuration to the import folder, queue its
 * path as the answer to the file dialog and run the import command, then look at the message
 * texts, the stored model or the log file. One test calls the parser directly, to see the model
 * before it is stored. StoreController has to run before the command, since a document without a
 * controller is turned away before the dialog opens.
 */
#include "ExportModelFixture.h"

#include "CVarcDoc.h"
#include "FileOpenArgs.h"
#include "PickedFiles.h"

namespace
{

// The log's name carries the time of the import, so this fixed path is right only while the
// fixture's clock stands at that moment.
constexpr const char* kLogPath = "root/c/qvl/temp/varcdatastore/LOGS/20260312_143005_LOG.txt";

class CVarcDocDatatekImportTest : public ExportModelFixture
{
protected:
    void SetUp() override
    {
        ExportModelFixture::SetUp();
        // Replaces the whole list, so these two pairs are the rules a test starts with: GONZ is
        // left out of the import and OLDZ comes in as NEWZ.
        TheSettings().excludeList = {{"GONZ", ""}, {"OLDZ", "NEWZ"}};
    }

    std::string WriteConfiguration(const std::string& text)
    {
        const std::string path = Folder("import") + "router.cfg";
        WriteWholeFile(path, text);
        return path;
    }

    void ChooseFile(const std::string& path)
    {
        // The lambda keeps its own copy of the path, because it runs when the command opens the
        // dialog, after this method has returned and a temporary passed as the argument is gone.
        dialogs.Answer<FileOpenArgs>(
            [path](FileOpenArgs& args)
            {
                args.path = path;
                return IDOK;
            });
    }

    void LoadStored(CJR4Editor& model) { model.LoadByName("Router"); }

    // The stored tables keep names filled to eight characters.
    static const CSrcDestDeviceDef* Named(const CSrcDestDeviceList& list, const std::string& name)
    {
        // A name that is not in the list has to end as a null pointer here, which the tests use to
        // show that a device was left out.
        return list.GetDeviceByKey(list.FindKeyByTrimmedName(name));
    }

    static std::string Sample()
    {
        // The seventeenth level and the 150-letter name further down are there to run past the
        // limits that LongAndWideLinesStayInsideTheRecord checks.
        std::string many = "MANYLEVS";
        for (int level = 1; level <= 17; ++level)
            many += "," + std::to_string(level);
        return "; exported by the other system\r\n"
               "TITLE, not a device\r\n"
               "CONFIGURATION FILE    DESTINATIONS FIRST\r\n"
               "12,0012/0003,5;D41\r\n"
               "XYZ,ABC,7;S8\r\n"
               ",,,,\r\n"
               "=====  SOURCES\r\n"
               "7,3\r\n"
               "CAMR-1-2,4;S9\r\n"
               "GONZ,1\r\n"
               "OLDZ,2\r\n" +
               many + "\r\n" + std::string(150, 'Q') + ",1\r\n";
    }
};

TEST_F(CVarcDocDatatekImportTest, DevicesOfBothBlocksReplaceTheControllersTables)
{
    StoreController();
    ChooseFile(WriteConfiguration(Sample()));
    document->ImportDatatekCommand();
    EXPECT_EQ(messages.Texts().back(), "Datatek File Imported");
    CJR4Editor model;
    LoadStored(model);
    // In 12,0012/0003,5;D41 the bare number 12 becomes XOUT 12, D41 gives the key, and the levels
    // are 12, from before the slash, and 5.
    const CSrcDestDeviceDef* out12 = Named(model.Destinations(), "XOUT 12");
    ASSERT_NE(out12, nullptr);
    EXPECT_EQ(out12->key, 41);
    EXPECT_EQ(out12->levels[0], 12);
    EXPECT_EQ(out12->levels[1], 5);
    const CSrcDestDeviceDef* xyz = Named(model.Destinations(), "XYZ");
    ASSERT_NE(xyz, nullptr);
    // ABC is no number, so the first level is -1, while the 7 after it still lands in the second.
    EXPECT_EQ(xyz->levels[0], -1);
    EXPECT_EQ(xyz->levels[1], 7);
    EXPECT_NE(xyz->key, 41);
    // The title, the comment and the line of bare commas add no device, which leaves XOUT 12 and
    // XYZ.
    EXPECT_EQ(model.Destinations().GetUsedCount(), 2);
    EXPECT_NE(Named(model.Sources(), "XIN 7"), nullptr);
    // The name rules drop the second dash of CAMR-1-2, and S9 gives the key.
    EXPECT_EQ(Named(model.Sources(), "CAMR-12")->key, 9);
    EXPECT_EQ(Named(model.Sources(), "NEWZ")->levels[0], 2);
    EXPECT_EQ(Named(model.Sources(), "GONZ"), nullptr);
}

TEST_F(CVarcDocDatatekImportTest, LongAndWideLinesStayInsideTheRecord)
{
    CJR4Editor model;
    ASSERT_EQ(document->ParseDatatekFile(WriteConfiguration(Sample()), model, 0), 1);
    // Levels count from index 0, so the sixteenth sits in levels[15] and the seventeenth has no
    // place.
    EXPECT_EQ(model.Sources().GetDeviceByName("MANYLEVS")->levels[15], 16);
    EXPECT_NE(model.Sources().GetDeviceByName(std::string(100, 'Q')), nullptr);
    // Six source lines give five devices, as GONZ is excluded.
    EXPECT_EQ(model.Sources().GetUsedCount(), 5);
    EXPECT_EQ(document->logEntries.size(), 3u);
}

TEST_F(CVarcDocDatatekImportTest, LogListsNameRulesAndDeviceEvents)
{
    StoreController();
    ChooseFile(WriteConfiguration(Sample()));
    document->ImportDatatekCommand();
    const std::string log = ReadWholeFile((dir.Path() / kLogPath).string());
    const std::string expected = Fixture("datatek_LOG.txt");
    // The expected text has a six-character placeholder where the log names the imported file. The
    // real path is put in its place, as it depends on the test's folder, and the rest has to match
    // exactly.
    EXPECT_EQ(log, expected.substr(0, expected.find("<PATH>")) + Folder("import") + "router.cfg" +
                       expected.substr(expected.find("<PATH>") + 6));
}

// A name that begins with "#" or "[" after the name rules would begin its
// lines of the panel texts and come back as a comment or a section header,
// one that the exclusion list gives a comma would be split there, and a
// QJ panel's configuration text would end one at a double quote: the device
// is left out, logged as refused and told in one message that says what is
// wrong with each name, and the exclusion list can still give such a name a
// readable replacement.
TEST_F(CVarcDocDatatekImportTest, NamesThatCannotBeDeviceNamesAreLeftOutLoggedAndTold)
{
    // #FIXZ shows that a replacement is made before the name is checked, and COMZ that the check
    // reads the replaced name, which now has a comma.
    TheSettings().excludeList.push_back({"#FIXZ", "FIXEDZ"});
    TheSettings().excludeList.push_back({"COMZ", "CO,MZ"});
    StoreController();
    ChooseFile(WriteConfiguration("CONFIGURATION FILE    DESTINATIONS FIRST\r\n"
                                  "GOODZ,1\r\n#BADZ,2\r\n[BADZ,3\r\n#FIXZ,4\r\nCOMZ,5\r\nVI\"DZ,6\r\n"
                                  "=====  SOURCES\r\n"
                                  "SRCZ,5\r\n"));
    document->ImportDatatekCommand();
    CJR4Editor model;
    LoadStored(model);
    EXPECT_NE(Named(model.Destinations(), "GOODZ"), nullptr);
    EXPECT_EQ(Named(model.Destinations(), "FIXEDZ")->levels[0], 4);
    // Of the six destination lines, GOODZ and FIXEDZ are the two that pass.
    EXPECT_EQ(model.Destinations().GetUsedCount(), 2);
    EXPECT_NE(Named(model.Sources(), "SRCZ"), nullptr);
    EXPECT_EQ(messages.Texts(),
              (std::vector<std::string>{
                  "4 devices of the file were not imported, as their names cannot be device names:\n"
                  "\nDestination #BADZ: The 8 character device name cannot start with a number sign (#)."
                  "\nDestination [BADZ: The 8 character device name cannot start with an opening bracket ([)."
                  "\nDestination CO,MZ: The 8 character device name cannot contain a comma (,)."
                  "\nDestination VI\"DZ: The 8 character device name cannot contain a double quote (\").",
                  "Datatek File Imported"}));
    const std::string log = ReadWholeFile((dir.Path() / kLogPath).string());
    EXPECT_NE(log.find(" Destination,    \"#BADZ\",          \"\",   Refused\r\n"), std::string::npos) << log;
    EXPECT_NE(log.find(" Destination,    \"[BADZ\",          \"\",   Refused\r\n"), std::string::npos) << log;
}

// A pick that is no configuration of the other vendor's router is said to
// be none, with what it is, and changes neither the controller nor the log.
TEST_F(CVarcDocDatatekImportTest, AFileThatIsNoConfigurationChangesNothing)
{
    StoreController();
    const std::string before = Data("Router");
    const PickedFiles picked(Folder("import"), "cfg");
    const std::string missing = Folder("import") + "missing.cfg";
    const std::string list = Folder("import") + "list.cfg";
    WriteWholeFile(list, "CAM 7, 1, 2\r\n");
    std::vector<std::pair<std::string, std::string>> cases = picked.WithRefusals("a Datatek configuration");
    // The two added cases are a readable text without the required heading line and a path where
    // no file stands.
    cases.insert(cases.end(), {{list, list + " is not a Datatek configuration: no line says \"CONFIGURATION FILE    "
                                             "DESTINATIONS FIRST\"."},
                               {missing, missing + " cannot be read: No such file or directory."}});
    for (const auto& [path, said] : cases)
    {
        // Messages pile up over the loop, so the count before the command marks where this case's
        // own texts begin.
        const size_t shown = messages.Texts().size();
        ChooseFile(path);

        document->ImportDatatekCommand();

        const std::vector<std::string> texts = messages.Texts();
        EXPECT_EQ(std::vector<std::string>(texts.begin() + static_cast<std::ptrdiff_t>(shown), texts.end()),
                  (std::vector<std::string>{said, "Configuration file " + path + " could not be opened"}));
        // The stored data is compared as a whole, so a partly applied import would show as well.
        EXPECT_EQ(Data("Router"), before) << path;
    }
    EXPECT_FALSE(std::filesystem::exists(dir.Path() / kLogPath));
}

TEST_F(CVarcDocDatatekImportTest, DocumentWithoutControllerIsRefusedBeforeAnyDialog)
{
    // StoreController is not called here, so the document has no controller, and the zero dialog
    // calls show that this is checked first.
    document->ImportDatatekCommand();
    EXPECT_EQ(dialogs.CallCount(), 0u);
    EXPECT_EQ(messages.Texts(), std::vector<std::string>{
                                    "A Datatek configuration can only be added to a document that has a JR-4 defined"});
}

TEST_F(CVarcDocDatatekImportTest, FilterDropsRepeatedSeparatorsAfterTheFirst)
{
    // Dashes and underscores are counted apart: A-B-C_D_E keeps its first dash and its first
    // underscore and becomes A-BC_DE.
    const std::pair<std::string, std::string> cases[] = {
        {"CAM-1", "CAM-1"}, {"CAM-1-2", "CAM-12"}, {"A_B_C", "A_BC"}, {"A-B-C_D_E", "A-BC_DE"}, {"PLAIN", "PLAIN"}};
    for (const auto& [name, filtered] : cases)
    {
        // FilterName edits its argument in place and returns 1 if it changed something, so it gets
        // a copy and the pair stays intact for the comparison.
        std::string text = name;
        EXPECT_EQ(CVarcDoc::FilterName(text), name != filtered ? 1 : 0) << name;
        EXPECT_EQ(text, filtered);
    }
}

} // namespace
