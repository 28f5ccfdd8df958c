/*
 * Runs the document's two imports, ImportControllerConf() and ImportPdkDeviceList(), on files
 * written to a temporary import folder. Each test scripts the file dialog, and for a configuration
 * the name dialog too, before it calls the import. It then checks the return value, the message
 * boxes and what the data store holds. Refused input must leave the store as it was, so several
 * tests look for a missing controller or compare its text before and after.
 */
#include "ExportModelFixture.h"

#include "CVarcAppData.h"
#include "CVarcDoc.h"
#include "FileOpenArgs.h"
#include "JR4NameArgs.h"
#include "PickedFiles.h"

namespace
{

class CVarcDocControllerImportTest : public ExportModelFixture
{
protected:
    void TearDown() override
    {
        // The flag sits in the shared application data and would otherwise still be set when the
        // next test starts.
        TheAppData().controllerImported = false;
        ExportModelFixture::TearDown();
    }

    void ChooseFile(const std::string& path)
    {
        // Scripts the file dialog in advance. The path is captured by value because the answer
        // runs later, inside the import, when the caller's string may be gone.
        dialogs.Answer<FileOpenArgs>(
            [path](FileOpenArgs& args)
            {
                args.path = path;
                return IDOK;
            });
    }

    void NameController(const std::string& name)
    {
        dialogs.Answer<JR4NameArgs>(
            [name](JR4NameArgs& args)
            {
                args.name = name;
                return IDOK;
            });
    }
};

TEST_F(CVarcDocControllerImportTest, ControllerTextIsStoredWithLineFeedsOnly)
{
    const std::string path = Folder("import") + "router.conf";
    WriteWholeFile(path, "[JR4]\r\nrouters\r\n");
    ChooseFile(path);
    // The leading blanks are deliberate: the controller is looked up below as "Core", so the name
    // is trimmed before it is stored.
    NameController("  Core");
    EXPECT_EQ(document->ImportControllerConf(), 1);
    EXPECT_EQ(Data("Core"), "[JR4]\nrouters\n");
    EXPECT_EQ(document->dataStore.GetDeviceModel("Core"), "JR4-REV-02");
    EXPECT_TRUE(TheAppData().controllerImported);
}

TEST_F(CVarcDocControllerImportTest, DocumentWithAControllerIsRefusedBeforeAnyDialog)
{
    StoreController();
    EXPECT_EQ(document->ImportControllerConf(), 0);
    // No dialog was scripted and none may be shown: the check for an existing controller comes
    // before the user is asked for a file.
    EXPECT_EQ(dialogs.CallCount(), 0u);
    EXPECT_EQ(messages.Texts(), std::vector<std::string>{
                                    "An JR-4 configuration can only be added to a document that has no JR-4 defined"});
}

// A pick that is no controller configuration is said to be none, with what
// it is, and leaves no controller behind.
TEST_F(CVarcDocControllerImportTest, AFileThatIsNoConfigurationLeavesNoController)
{
    const PickedFiles picked(Folder("import"), "conf");
    const std::string missing = Folder("import") + "missing.conf";
    const std::string list = Folder("import") + "list.conf";
    // Readable text, but without a line that begins a section, so it is refused for its content;
    // missing.conf is never written and is refused because it cannot be read.
    WriteWholeFile(list, "CAM1,12\r\nVTR,3\r\n");
    std::vector<std::pair<std::string, std::string>> cases = picked.WithRefusals("a JR-4 configuration");
    cases.insert(cases.end(),
                 {{list, list + " is not a JR-4 configuration: no line begins a section such as [ROUTER_TABLE]."},
                  {missing, missing + " cannot be read: No such file or directory."}});
    for (const auto& [path, said] : cases)
    {
        ChooseFile(path);
        NameController("Core");

        EXPECT_EQ(document->ImportControllerConf(), 0);

        EXPECT_EQ(messages.Texts().back(), "Configuration file " + path + " could not be opened\n" + said);
        // Looks in both places a half-finished import could leave traces: the editor's search for
        // a controller, and the device list, where a negative index means not found.
        EXPECT_TRUE(CJR4Editor().FindControllerName().empty()) << path;
        EXPECT_LT(document->dataStore.FindDevice("Core"), 0) << path;
    }
    EXPECT_FALSE(TheAppData().controllerImported);
}

// A list of the older software that is no text is refused, with what it is,
// before the controller takes any of it.
TEST_F(CVarcDocControllerImportTest, PdkListThatIsNoTextChangesNothing)
{
    StoreController();
    const std::string before = Data("Router");
    const PickedFiles picked(Folder("import"), "qsm");
    for (const auto& [path, said] : picked.WithRefusals("a PDK list"))
    {
        ChooseFile(path);

        EXPECT_EQ(document->ImportPdkDeviceList(), 0);

        // Here the refusal is the whole message, without the "could not be opened" line that the
        // configuration import puts in front.
        EXPECT_EQ(messages.Texts().back(), said);
        EXPECT_EQ(Data("Router"), before) << path;
    }
}

TEST_F(CVarcDocControllerImportTest, BlankNameIsRefused)
{
    ChooseFile(Folder("import") + "router.conf");
    NameController("   ");
    EXPECT_EQ(document->ImportControllerConf(), 0);
    // This test writes no router.conf, and the only message is about the name, so the name is
    // checked before the file is read.
    EXPECT_EQ(messages.Texts(), std::vector<std::string>{"Jr-4 name can not be blank"});
}

TEST_F(CVarcDocControllerImportTest, PdkListOfAnUnknownExtensionStillStoresTheController)
{
    StoreController();
    const std::string path = Folder("import") + "LIST.QDM";
    WriteWholeFile(path, "CAM 1,5\r\n");
    ChooseFile(path);
    EXPECT_EQ(document->ImportPdkDeviceList(), 1);
    // A fresh editor loaded by name shows what reached the store, not what the import held in
    // memory.
    CJR4Editor model;
    model.LoadByName("Router");
    EXPECT_EQ(model.Destinations().GetUsedCount(), 2);
}

TEST_F(CVarcDocControllerImportTest, PdkListAddsDevicesOnceAndNeedsAController)
{
    // No file has been picked here, and the result is 0. With a file picked but still no
    // controller it is 2, and with both it is 1.
    EXPECT_EQ(document->ImportPdkDeviceList(), 0);
    const std::string path = Folder("import") + "list.qsm";
    WriteWholeFile(path, "CAM 7, 1, 2\r\n");
    ChooseFile(path);
    EXPECT_EQ(document->ImportPdkDeviceList(), 2);
    EXPECT_EQ(messages.Texts().back(), "PDK file can only be loaded to a document that has a JR-4 defined");
    StoreController();
    // The same list is imported twice. Both runs report 1, but the count of 4 below is reached
    // once: the second run finds the name and adds no further source.
    for (int run = 0; run < 2; ++run)
    {
        ChooseFile(path);
        EXPECT_EQ(document->ImportPdkDeviceList(), 1);
    }
    CJR4Editor model;
    model.LoadByName("Router");
    EXPECT_EQ(model.Sources().GetUsedCount(), 4);
    // Names are padded to 8 characters with the number at the right, so "CAM 7" becomes CAM, four
    // blanks and 7. The row's second number, 2, lands in levels[1].
    EXPECT_EQ(model.Sources().GetDeviceByName("CAM    7")->levels[1], 2);
}

// The rows whose names the panel texts could not read back are left out
// and told in one message; the good row is stored as before.
TEST_F(CVarcDocControllerImportTest, PdkRowsWithUnreadableNamesAreLeftOutAndToldOnce)
{
    StoreController();
    const std::string path = Folder("import") + "list.qsm";
    WriteWholeFile(path, "CAM 7, 1\r\n#CAM 8, 2\r\n[CAM 9, 3\r\n");
    ChooseFile(path);
    // Still 1, the result of a stored list, although two of the three rows are left out.
    EXPECT_EQ(document->ImportPdkDeviceList(), 1);
    CJR4Editor model;
    model.LoadByName("Router");
    EXPECT_NE(model.Sources().GetDeviceByName("CAM    7"), nullptr);
    EXPECT_EQ(model.Sources().GetDeviceByName("#CAM   8"), nullptr);
    EXPECT_EQ(model.Sources().GetDeviceByName("[CAM   9"), nullptr);
    const std::vector<std::string> texts = messages.Texts();
    // Exactly one message, so both rejected rows must be named in the same text, each under its
    // padded name and with its own reason.
    ASSERT_EQ(texts.size(), 1u);
    const std::string& message = texts[0];
    EXPECT_NE(message.find("2 devices of the file were not imported"), std::string::npos) << message;
    EXPECT_NE(message.find("#CAM   8: The 8 character device name cannot start with a number sign (#)."),
              std::string::npos)
        << message;
    EXPECT_NE(message.find("[CAM   9: The 8 character device name cannot start with an opening bracket ([)."),
              std::string::npos)
        << message;
}

} // namespace
