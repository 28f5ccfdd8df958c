/*
 * Drives the panel dialog through saving a panel as a template and loading one back, with file
 * choosers and message boxes answered in advance. Each answer is queued before SaveAsTemplate or
 * LoadTemplate is called, because those calls ask while they run. The outcome is then read from
 * the grids, the model, the files on disk and the recorded message texts.
 */
#include "CZEBQJDlg.h"

#include "CGridCtrl.h"
#include "FileSaveArgs.h"
#include "PickedFiles.h"
#include "PluginProgramFolder.h"
#include "QJPanelFixture.h"
#include "QJTemplateFiles.h"
#include "ScriptedDialogResponder.h"
#include "TestFiles.h"

#include <gtest/gtest.h>

#include <fstream>

namespace
{

class CZEBQJDlgTemplatesTest : public QJPanelFixture
{
protected:
    void SetUp() override
    {
        QJPanelFixture::SetUp();
        CreateFixturePanel();
        // The chooser for saving starts in TEMPLATES below the program folder, so that folder is
        // moved into the test's own one before the dialog is created.
        UsePluginProgramFolder(folder.Path() / "program");
        dialog.SetLayoutCatalogue(&catalogue);
        dialog.Model().SetStore(&store);
        dialog.Create();
    }
    void TearDown() override
    {
        // The program folder is set without an object and would outlast this test, so it is set
        // anew before the base fixture is torn down.
        ProgramFolder::Override("");
        QJPanelFixture::TearDown();
    }
    void AnswerSave(const std::string& path)
    {
        // The callback runs later, when the chooser is asked for, so it holds its own copy of the
        // path.
        dialogs.Answer<FileSaveArgs>(
            [path](FileSaveArgs& args)
            {
                args.path = path;
                return IDOK;
            });
    }
    void AnswerOpen(const std::string& path)
    {
        dialogs.Answer<FileOpenArgs>(
            [path](FileOpenArgs& args)
            {
                args.path = path;
                return IDOK;
            });
    }
    CCfgControls& Key(int menu, int slot)
    {
        // Menus and slots count from zero here while grid rows count from one: Key(0, 0) is row 1
        // of the buttons grid. The key is looked up anew at each call, so it is also right after a
        // template was loaded.
        return *dialog.Model().GetFirstPanel()->Menu(menu)->Partition(0)->Control(slot);
    }

    ScriptedDialogResponder dialogs;
    CZEBQJDlg dialog;
};

TEST_F(CZEBQJDlgTemplatesTest, ATemplateCarriesThePanelWithoutItsDevicesIntoAnotherPanel)
{
    dialog.InitDevice("QJFIX", "ZEB-QJ32", CZEBQJDlg::kStoredOnly);
    const std::string file = folder.File("studio.tmp");
    AnswerSave(file);
    dialog.SaveAsTemplate();
    ASSERT_TRUE(std::filesystem::exists(file));
    EXPECT_EQ(Key(0, 0).deviceKey, 7) << "the open panel keeps its devices";
    EXPECT_EQ(dialogs.Calls<FileSaveArgs>().front().path, ProgramFolder::Path() + "/TEMPLATES/QJFIX");

    CreatePanel("QJNEW", "ZEB-QJ32");
    dialog.InitDevice("QJNEW", "ZEB-QJ32", CZEBQJDlg::kStoredOnly);
    // The new panel starts without a menu name, so MAIN can later have come from the template
    // alone.
    EXPECT_EQ(dialog.MenusGrid().GetItemText(1, 1), "");
    AnswerOpen(file);
    messages.Push(IDYES);
    dialog.LoadTemplate();

    EXPECT_EQ(dialog.MenusGrid().GetItemText(1, 1), "MAIN");
    EXPECT_EQ(dialog.MenusGrid().GetItemText(2, 1), "EXIST");
    EXPECT_EQ(dialog.ButtonsGrid().GetItemText(1, 1), "Fixed Router Source");
    EXPECT_EQ(Key(0, 0).function, 5);
    // Function, label and partition choice travel with the template, the device does not: key 7 of
    // QJFIX arrives as -1.
    EXPECT_EQ(Key(0, 0).deviceKey, -1);
    EXPECT_EQ(Key(0, 0).attributes.primaryText, " CAM7 ");
    EXPECT_EQ(Key(0, 1).attributes.partitionChoice, 0x1A);
    // Save refuses incomplete menus, so the second menu gets a top label first.
    dialog.Model().GetFirstPanel()->Menu(1)->topLabel = "EX";
    ASSERT_TRUE(dialog.Save());
    // A second editor reads the panel from the store, which shows that the name was stored and not
    // merely kept in the dialog.
    CCfgQJ32Editor stored;
    Attach(stored);
    ASSERT_EQ(stored.LoadPanel("QJNEW", CZEBQJDlg::kStoredOnly), 1);
    EXPECT_EQ(stored.GetFirstPanel()->Menu(0)->name, "MAIN");
}

TEST_F(CZEBQJDlgTemplatesTest, ADeclinedTemplateLeavesThePanelAlone)
{
    dialog.InitDevice("QJFIX", "ZEB-QJ32", CZEBQJDlg::kStoredOnly);
    // The test writes no file of this name: after the answer No the load ends without a complaint
    // about it.
    AnswerOpen(folder.File("any.tmp"));
    messages.Push(IDNO);
    dialog.LoadTemplate();
    // Only one chooser answer was queued, so this second call meets a cancelled chooser.
    dialog.LoadTemplate();

    EXPECT_EQ(dialog.MenusGrid().GetItemText(1, 1), "MAIN");
    EXPECT_EQ(Key(0, 0).deviceKey, 7);
    EXPECT_EQ(messages.Texts(), std::vector<std::string>{QJTemplateFiles::kReplaceQuestion})
        << "the cancelled second chooser asks nothing";
}

// A file that is no template, picked and agreed to, is refused with what
// it is before the panel is given up for it: the panel keeps its menus,
// keys and devices, and what OK would store stays the same.
TEST_F(CZEBQJDlgTemplatesTest, AFileThatIsNoTemplateLeavesThePanelAsItWas)
{
    dialog.InitDevice("QJFIX", "ZEB-QJ32", CZEBQJDlg::kStoredOnly);
    const std::string saved = folder.File("studio.tmp");
    AnswerSave(saved);
    dialog.SaveAsTemplate();
    const std::string whole = ReadWholeFile(saved);
    ASSERT_GT(whole.size(), 2u);
    const PickedFiles picked(folder.Path(), "tmp");
    const std::string list = folder.File("list.tmp");
    WriteWholeFile(list, "CAM1,12\r\nVTR,3\r\n");
    const std::string cut = folder.File("cut.tmp");
    WriteWholeFile(cut, whole.substr(0, whole.size() / 2));
    const std::string longer = folder.File("longer.tmp");
    WriteWholeFile(longer, whole + "x");
    // The stored form is compared after each refusal, as it would also show a change that the grid
    // does not.
    const std::string stored = dialog.Model().StoredForm();
    std::vector<std::pair<std::string, std::string>> cases = picked.WithRefusals("a QJ template");
    // Random bytes and a text fail where their bytes lead the read.
    cases.back().second = picked.random + " is not a QJ template: ";
    cases.insert(cases.end(), {{list, list + " is not a QJ template: "},
                               {cut, cut + " is not a QJ template: it ends within its panel."},
                               {longer, longer + " is not a QJ template: it goes on after its panel."}});
    // Each case pairs a file with the start of its message, so details after that start may
    // differ.
    for (const auto& [path, said] : cases)
    {
        AnswerOpen(path);
        messages.Push(IDYES);

        dialog.LoadTemplate();

        ASSERT_FALSE(messages.Texts().empty());
        EXPECT_TRUE(messages.Texts().back().starts_with(said)) << messages.Texts().back();
        EXPECT_EQ(dialog.MenusGrid().GetItemText(1, 1), "MAIN") << path;
        EXPECT_EQ(Key(0, 0).deviceKey, 7) << path;
        EXPECT_EQ(dialog.Model().StoredForm(), stored) << path;
    }
    // The counterpart to the refusals: the unchanged file goes the same way and is accepted, so
    // the device key goes from 7 to -1.
    AnswerOpen(saved);
    messages.Push(IDYES);
    dialog.LoadTemplate();
    EXPECT_EQ(Key(0, 0).deviceKey, -1) << "the template itself is taken";
}

TEST_F(CZEBQJDlgTemplatesTest, ATemplateThatCannotBeWrittenIsReported)
{
    dialog.InitDevice("QJFIX", "ZEB-QJ32", CZEBQJDlg::kStoredOnly);
    // A plain file stands where the path needs a folder, so the template cannot be created below
    // it, whatever the access rights are.
    const std::string blocker = folder.File("blocker");
    std::ofstream(blocker) << "a file, not a folder";
    AnswerSave(blocker + "/studio.tmp");
    dialog.SaveAsTemplate();
    EXPECT_EQ(messages.Texts(),
              (std::vector<std::string>{"The template " + blocker + "/studio.tmp could not be written"}));
}

// A template named as one of the installation's own files would take that
// file's place, and the next start would find no document or no store
// there: nothing is written and the user is told which file it was.
TEST_F(CZEBQJDlgTemplatesTest, ATemplateIsNeverWrittenOverAFileOfTheInstallation)
{
    dialog.InitDevice("QJFIX", "ZEB-QJ32", CZEBQJDlg::kStoredOnly);
    std::filesystem::create_directories(folder.Path() / "varcdatastore");
    // The last name ends like an ordinary template; the folder it lies in is what gets it refused.
    for (const char* name : {"Sample.vrc", "varc.lock", "varcdatastore/studio.tmp"})
    {
        const std::string file = folder.File(name);
        std::ofstream(file) << "kept";
        // Messages add up over the loop, so the count before the save marks where the new ones
        // begin: in the second pass it is 1 and the comparison starts at the second text.
        const size_t told = messages.Texts().size();
        AnswerSave(file);
        dialog.SaveAsTemplate();
        EXPECT_EQ(ReadWholeFile(file), "kept") << name;
        const std::vector<std::string> texts = messages.Texts();
        EXPECT_EQ(std::vector<std::string>(texts.begin() + static_cast<std::ptrdiff_t>(told), texts.end()),
                  std::vector<std::string>{"The template was not saved: " + file +
                                           " is a file of the open installation. Choose another file to save it in."})
            << name;
    }
}

} // namespace
