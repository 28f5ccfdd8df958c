#include "CSampleInstallation.h"
#include "CVarcDoc.h"
#include "DocumentLifeModel.h"
#include "DrivenEditor.h"
#include "InstallationOnDisk.h"
#include "MessageBox.h"
#include "PluginProgramFolder.h"
#include "ProgramFolder.h"
#include "TestFiles.h"
#include "TestTempDir.h"
#include "VarcBuildPaths.h"

#include <gtest/gtest.h>

#include <signal.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <random>
#include <set>

namespace
{

namespace fs = std::filesystem;

using Answer = DocumentLifeModel::Answer;

constexpr const char* kLockedMessage = "The DataStore File is locked by";
constexpr const char* kListFailure = "The device description list ";
constexpr const char* kListFailed = " could not be written: Is a directory.\nIts update requests are kept and written "
                                    "again at the next Save.";
constexpr const char* kPanelSessionQuestion = "Edit session for KOR32_Panel still active. Save?";
constexpr std::array<const char*, DocumentLifeModel::kDocuments> kDocuments{CSampleInstallation::kDocumentName,
                                                                            "Other.vrc"};

char LetterOf(Answer answer)
{
    switch (answer)
    {
    case Answer::kYes:
        return 'Y';
    case Answer::kNo:
        return 'N';
    case Answer::kCancel:
        return 'C';
    default:
        return 'S';
    }
}

// Random walks through a document's life, each from a fresh sample
// installation with two documents: after every step the files on disk must
// be what the rule's model says, and the boxes the step showed the ones
// the rule asks for. A failure names the seed and the steps that led to
// it.
class DocumentLifeModelTest : public ::testing::TestWithParam<unsigned>
{
protected:
    // The sample is made in a root of the test's own: the temporary store
    // under the shared test root would be another walk's at the same time.
    void SetUp() override
    {
        setenv("TMPDIR", MadeFolder("tmp").c_str(), 1);
        const char* root = std::getenv("VARC_ROOT");
        sharedRoot_ = root == nullptr ? "" : root;
        setenv("VARC_ROOT", MadeFolder("root0").c_str(), 1);
        UsePluginProgramFolder(dir_.Path() / "program");
        const std::string text = ReadWholeFile(std::string(varc_build::kSourceDir) + "/data/sample/controller.txt");
        ASSERT_TRUE(CSampleInstallation::Make(MadeFolder("installation"), text));
        ProgramFolder::Override("");
        const fs::path folder = dir_.Path() / "installation";
        // The installation was made here, not by an editor that holds it.
        fs::remove(folder / "varc.lock");
        fs::copy_file(folder / kDocuments[0], folder / kDocuments[1]);
        disk_ = std::make_unique<InstallationOnDisk>(folder, std::array<std::string, 2>{kDocuments[0], kDocuments[1]},
                                                     dir_.Path() / "scratch");
        model_ = std::make_unique<DocumentLifeModel>(disk_->Read());
    }

    void TearDown() override
    {
        editor_.reset();
        unsetenv("TMPDIR");
        if (sharedRoot_.empty())
            unsetenv("VARC_ROOT");
        else
            setenv("VARC_ROOT", sharedRoot_.c_str(), 1);
    }

    std::string MadeFolder(const std::string& name)
    {
        fs::create_directories(dir_.Path() / name);
        return (dir_.Path() / name).string();
    }

    template <class Choice>
    Choice Pick(std::initializer_list<Choice> choices)
    {
        std::uniform_int_distribution<size_t> pick(0, choices.size() - 1);
        return *(choices.begin() + static_cast<std::ptrdiff_t>(pick(random_)));
    }

    bool Chance(int percent) { return std::uniform_int_distribution<int>(1, 100)(random_) <= percent; }

    std::string Root() { return MadeFolder(Pick({"root1", "root2"})); }

    static std::unique_ptr<DrivenEditor> StartEditor(const std::string& document, const std::string& root,
                                                     const std::string& answers)
    {
        return std::make_unique<DrivenEditor>(std::string(varc_build::kTestBinDir) + "/DocumentLifeEditor", document,
                                              root, answers);
    }

    // The revert question as the rule has it: naming the documents whose
    // kept work Yes throws away.
    std::string ExpectedRevertQuestion() const
    {
        std::set<std::string> keeping;
        for (const int document : model_->KeepingWork())
            keeping.insert(kDocuments[static_cast<size_t>(document)]);
        std::string named;
        for (auto name = keeping.begin(); name != keeping.end(); ++name)
            named += (name == keeping.begin() ? "" : std::next(name) == keeping.end() ? " and " : ", ") + *name;
        return std::string(CVarcDoc::kRevertQuestion) + "\n\n" +
               (named.empty() ? "Yes discards the changes made in the data store since the last save; No keeps them."
                              : "Yes discards the work kept for " + named +
                                    " and the changes made in the data store since the last save; No keeps them.");
    }

    void Start()
    {
        const int document = Pick({0, 0, 1});
        const bool asked = model_->AsksToRevert(document);
        // A stop while the question is up needs the question.
        const Answer picked = Pick({Answer::kYes, Answer::kNo, Answer::kNo, Answer::kStop});
        const Answer answer = picked == Answer::kStop && !asked ? Answer::kNo : picked;
        Note("start " + std::string(kDocuments[static_cast<size_t>(document)]) + " answering " + LetterOf(answer));
        const std::string question = ExpectedRevertQuestion();
        editor_ = StartEditor(disk_->DocumentPath(document), Root(), std::string(1, LetterOf(answer)));
        const bool started = editor_->Started();
        const std::vector<DrivenEditor::Box> boxes = editor_->TakeBoxes();
        const auto revert =
            std::find_if(boxes.begin(), boxes.end(),
                         [](const DrivenEditor::Box& box) { return box.text.starts_with(CVarcDoc::kRevertQuestion); });
        const bool wasAsked = revert != boxes.end();
        EXPECT_EQ(wasAsked, asked) << "the revert question";
        if (wasAsked)
        {
            EXPECT_EQ(revert->text, question);
            EXPECT_EQ(revert->type & MB_DEFBUTTON2, MB_DEFBUTTON2) << "No, which loses nothing, is the default";
        }
        if (model_->Start(document, answer, wasAsked))
        {
            EXPECT_TRUE(started);
            return;
        }
        EXPECT_TRUE(editor_->WaitForEnd()) << "the stop during the start ended the editor";
        editor_.reset();
    }

    // A second editor, of another root, on a document of the folder the
    // first holds: told who holds it, and it changes nothing there.
    void StartSecondEditor()
    {
        const int document = Pick({0, 1});
        Note("second editor on " + std::string(kDocuments[static_cast<size_t>(document)]));
        const std::unique_ptr<DrivenEditor> second =
            StartEditor(disk_->DocumentPath(document), MadeFolder("root3"), "N");
        if (second->Started())
        {
            EXPECT_TRUE(second->EndBySignal(SIGTERM));
        }
        const std::vector<DrivenEditor::Box> boxes = second->TakeBoxes();
        EXPECT_TRUE(std::any_of(boxes.begin(), boxes.end(),
                                [](const DrivenEditor::Box& box) { return box.text.starts_with(kLockedMessage); }))
            << "the second editor is told the folder is held";
        EXPECT_FALSE(std::any_of(boxes.begin(), boxes.end(),
                                 [](const DrivenEditor::Box& box)
                                 { return box.text.starts_with(CVarcDoc::kRevertQuestion); }));
    }

    void EndBy(int signal, const char* leftOpen)
    {
        Note("signal " + std::to_string(signal) + (*leftOpen == 0 ? "" : std::string(" with ") + leftOpen + " open"));
        if (*leftOpen != 0)
        {
            Command(leftOpen);
        }
        EXPECT_TRUE(editor_->EndBySignal(signal)) << "the editor ended";
        model_->Stop();
        editor_.reset();
    }

    void Exit()
    {
        const Answer answer = Pick({Answer::kYes, Answer::kNo, Answer::kCancel});
        Note(std::string("exit answering ") + LetterOf(answer));
        std::vector<std::string> boxes;
        if (model_->Changed())
            boxes.push_back(SaveQuestion());
        if (model_->Changed() && answer == Answer::kYes)
            for (const std::string& box : SaveBoxes())
                boxes.push_back(box);
        Command(std::string("exit ") + LetterOf(answer), boxes);
        model_->Exit(answer);
        if (model_->Running())
            return;
        EXPECT_TRUE(editor_->WaitForEnd()) << "Exit ended the editor";
        editor_.reset();
    }

    // The boxes the command shows must be the expected ones, in their
    // order; a failing command names the boxes it showed.
    void Command(const std::string& line, const std::vector<std::string>& expected = {})
    {
        const bool done = editor_->Command(line);
        std::vector<std::string> shown;
        for (const DrivenEditor::Box& box : editor_->TakeBoxes())
            shown.push_back(WithoutListPath(box.text));
        EXPECT_TRUE(done) << line << ::testing::PrintToString(shown);
        EXPECT_EQ(shown, expected) << line;
    }

    // The failure of the description list's write names the list's path,
    // which the expected text leaves out.
    static std::string WithoutListPath(const std::string& text)
    {
        const size_t failed = text.find(" could not be written");
        if (!text.starts_with(kListFailure) || failed == std::string::npos)
            return text;
        return kListFailure + text.substr(failed);
    }

    std::string SaveQuestion() const
    {
        const std::string question =
            "Save changes to " + std::string(kDocuments[static_cast<size_t>(model_->OpenDocument())]) + "?";
        return model_->PanelEdited() ? question + "\n\nThe edits of KOR32_Panel are not stored yet." : question;
    }

    // A save asks about the panel's edit left on its tab.
    std::vector<std::string> SaveBoxes() const
    {
        return model_->PanelEdited() ? std::vector<std::string>{kPanelSessionQuestion} : std::vector<std::string>{};
    }

    void AddPanel()
    {
        const std::string name = Panel();
        Note("panel " + name);
        Command("panel " + name);
        model_->AddPanel(name);
    }

    void PutCameraOnAKey()
    {
        Note("camera on a key");
        Command("key");
        model_->PutCameraOnAKey();
    }

    // Now and then the description list cannot be written during the
    // page's Save (a folder stands in its place), and is writable again
    // after it.
    void RenameFirstSource()
    {
        const int number = sourceRenames_++ % 99 + 1;
        const std::string name = "CAM  1" + std::string(number < 10 ? "0" : "") + std::to_string(number);
        const bool blocked = Chance(30);
        Note("page save " + name + (blocked ? " with the description list unwritable" : ""));
        const fs::path list = disk_->DescriptionListPath();
        if (blocked)
        {
            fs::remove(list);
            fs::create_directory(list);
        }
        Command("page " + name, blocked ? std::vector<std::string>{std::string(kListFailure) + kListFailed}
                                        : std::vector<std::string>{});
        if (blocked)
            fs::remove(list);
        model_->RenameFirstSource(number, blocked);
    }

    // A value other than the one the controller holds.
    void StoreControllerEdit()
    {
        const int held = model_->OnDisk().store.maxInputs;
        const int maxInputs = 64 + (held - 63) % 64;
        Note("controller's own save " + std::to_string(maxInputs));
        Command("controller " + std::to_string(maxInputs));
        model_->StoreControllerEdit(maxInputs);
    }

    void Save()
    {
        Note("save");
        Command("save", SaveBoxes());
        model_->Save();
    }

    void Kill()
    {
        Note("kill -9");
        editor_->Kill();
        model_->Kill();
        editor_.reset();
    }

    void StepWhileRunning()
    {
        const int roll = std::uniform_int_distribution<int>(1, 100)(random_);
        if (roll <= 20)
            AddPanel();
        else if (roll <= 29)
            PutCameraOnAKey();
        else if (roll <= 37)
            RenameFirstSource();
        else if (roll <= 44)
            StoreControllerEdit();
        else if (roll <= 55)
            Save();
        else if (roll <= 68)
            Exit();
        else if (roll <= 83)
            EndBy(Pick({SIGTERM, SIGHUP, SIGINT}), Pick({"", "", "", "box", "menu"}));
        else if (roll <= 91)
            Kill();
        else
            StartSecondEditor();
    }

    std::string Panel()
    {
        char name[8];
        std::snprintf(name, sizeof name, "P%03d", ++panels_ % 1000);
        return name;
    }

    void Note(const std::string& step) { steps_ += "\n  " + step; }

    // Walks the steps; false after the first step whose outcome differs
    // from the model's.
    bool Walk(unsigned seed, int steps)
    {
        random_.seed(seed);
        for (int step = 0; step < steps; ++step)
        {
            if (model_->Running())
                StepWhileRunning();
            else
                Start();
            const DocumentLifeModel::Disk found = disk_->Read();
            if (::testing::Test::HasFailure() || found != model_->OnDisk())
            {
                ADD_FAILURE() << "seed " << seed << ", step " << step << ":" << steps_
                              << "\nmodel: " << InstallationOnDisk::Describe(model_->OnDisk())
                              << "\ndisk:  " << InstallationOnDisk::Describe(found);
                return false;
            }
        }
        return true;
    }

    TestTempDir dir_;
    std::string sharedRoot_;
    std::unique_ptr<InstallationOnDisk> disk_;
    std::unique_ptr<DocumentLifeModel> model_;
    std::unique_ptr<DrivenEditor> editor_;
    std::mt19937 random_;
    std::string steps_;
    int panels_ = 0;
    int sourceRenames_ = 0;
};

} // namespace

TEST_P(DocumentLifeModelTest, TheFilesOnDiskFollowTheRule)
{
    EXPECT_TRUE(Walk(GetParam(), 300));
}

// One suite a seed: each walk is a test process of its own and stays well
// inside the per-test time limit on a busy machine.
INSTANTIATE_TEST_SUITE_P(Seed1, DocumentLifeModelTest, ::testing::Values(1u));
INSTANTIATE_TEST_SUITE_P(Seed2, DocumentLifeModelTest, ::testing::Values(2u));
INSTANTIATE_TEST_SUITE_P(Seed3, DocumentLifeModelTest, ::testing::Values(3u));
INSTANTIATE_TEST_SUITE_P(Seed4, DocumentLifeModelTest, ::testing::Values(4u));
