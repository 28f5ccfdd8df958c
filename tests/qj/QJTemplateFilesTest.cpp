/*
 * Checks how template files are chosen for saving and loading: the path each chooser proposes, the
 * folder it works in, and the question asked before a load. Both choosers run against scripted
 * answers, and the program folder is redirected to a temporary one, so TEMPLATES is made there. An
 * empty returned path means that nothing was chosen or the user declined.
 */
#include "QJTemplateFiles.h"

#include "FileSaveArgs.h"
#include "MessageBox.h"
#include "ProgramFolder.h"
#include "ScriptedDialogResponder.h"
#include "ScriptedMessageBoxResponder.h"
#include "TestTempDir.h"

#include <gtest/gtest.h>

#include <fstream>

namespace
{

class QJTemplateFilesTest : public ::testing::Test
{
protected:
    void SetUp() override { ProgramFolder::Override(dir.Path().string()); }
    // Clears the redirect, which would otherwise still name this test's temporary folder in later
    // tests.
    void TearDown() override { ProgramFolder::Override(""); }
    std::string Templates() const { return dir.Path().string() + "/TEMPLATES/"; }
    void Touch(const std::string& path) const { std::ofstream(path) << "x"; }

    TestTempDir dir;
    ScriptedDialogResponder dialogs;
    ScriptedMessageBoxResponder messages;
};

TEST_F(QJTemplateFilesTest, TheSaveChooserProposesOnlyAPlainDeviceNameInTheTemplatesFolder)
{
    // A name with a slash or backslash, or one that is only dots, could lead out of the templates
    // folder, so nothing is proposed for it. Blanks inside a name are fine.
    const std::pair<std::string, std::string> cases[] = {
        {"QJFIX", "/t/QJFIX"},
        {"STUDIO A", "/t/STUDIO A"},
        {"../QJFIX", ""},
        {"a/b", ""},
        {"a\\b", ""},
        {"..", ""},
        {".", ""},
        {"", ""},
    };
    for (const auto& [name, proposed] : cases)
        EXPECT_EQ(QJTemplateFiles::ProposedSavePath("/t/", name), proposed) << name;
    // The folder and 400 letters make 403 characters, which are cut to the limit instead of being
    // refused.
    EXPECT_EQ(QJTemplateFiles::ProposedSavePath("/t/", std::string(400, 'N')).size(),
              QJTemplateFiles::kMaxProposedPath);
}

TEST_F(QJTemplateFilesTest, SavingAsksForAFileInTheTemplatesFolderWhichItCreates)
{
    dialogs.Answer<FileSaveArgs>(
        [](FileSaveArgs& args)
        {
            // The script builds its answer on args.folder, so the returned path also proves which
            // folder the chooser was given.
            args.path = args.folder + "chosen.tmp";
            return IDOK;
        });
    EXPECT_EQ(QJTemplateFiles::ChooseSaveFile("QJFIX"), Templates() + "chosen.tmp");
    EXPECT_TRUE(std::filesystem::is_directory(Templates()));
    const FileSaveArgs asked = dialogs.Calls<FileSaveArgs>().front();
    EXPECT_EQ(asked.filters.front().text, "Template Files");
    EXPECT_EQ(asked.filters.front().pattern, "*.tmp");
    EXPECT_EQ(asked.defaultExtension, "tmp");
    EXPECT_EQ(asked.path, Templates() + "QJFIX");

    // The one scripted answer is used up, so this second chooser counts as cancelled.
    EXPECT_EQ(QJTemplateFiles::ChooseSaveFile("QJFIX"), "") << "cancelled";
}

TEST_F(QJTemplateFilesTest, LoadingProposesTheFirstTemplateAndNeedsAYes)
{
    // A directory that sorts first and has the right extension must still be passed over, as must
    // 0.txt. The extension matches in either case, so a.TMP comes before b.tmp.
    std::filesystem::create_directories(Templates() + "0.tmp");
    Touch(Templates() + "b.tmp");
    Touch(Templates() + "a.TMP");
    Touch(Templates() + "0.txt");
    EXPECT_EQ(QJTemplateFiles::FirstTemplate(Templates()), Templates() + "a.TMP");
    EXPECT_EQ(QJTemplateFiles::FirstTemplate(dir.File("missing")), "");

    for (const int answer : {IDYES, IDNO})
    {
        dialogs.Answer<FileOpenArgs>(
            [](FileOpenArgs& args)
            {
                args.path = args.folder + "b.tmp";
                return IDOK;
            });
        // The chooser's answer and the answer to the question are both queued before the call; the
        // chosen path comes back only on a yes.
        messages.Push(answer);
        EXPECT_EQ(QJTemplateFiles::ChooseTemplateToLoad(), answer == IDYES ? Templates() + "b.tmp" : "");
    }
    const FileOpenArgs asked = dialogs.Calls<FileOpenArgs>().front();
    EXPECT_EQ(asked.title, "Open");
    EXPECT_EQ(asked.filters.front().text, "Template file");
    EXPECT_EQ(asked.path, Templates() + "a.TMP");
    EXPECT_EQ(messages.Calls().front().type, MB_YESNO);
    EXPECT_EQ(messages.Texts(),
              (std::vector<std::string>(2, "Loading this template will replace your current configuration, Do you want "
                                           "to proceed?")));

    // No answer is queued here, so the chooser is cancelled and the message count stays at the two
    // from the loop.
    EXPECT_EQ(QJTemplateFiles::ChooseTemplateToLoad(), "");
    EXPECT_EQ(messages.Calls().size(), 2u) << "a cancelled chooser asks nothing";
}

} // namespace
