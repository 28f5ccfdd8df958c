#include "CDeviceDescriptionFile.h"
#include "CDocumentLock.h"
#include "CSampleInstallation.h"
#include "CStoreFolders.h"
#include "CVarcDoc.h"
#include "DocumentLifeModel.h"
#include "DrivenEditor.h"
#include "FolderSnapshots.h"
#include "InstallationOnDisk.h"
#include "MessageBox.h"
#include "PathMapping.h"
#include "PluginProgramFolder.h"
#include "ProgramFolder.h"
#include "TestFiles.h"
#include "TestTempDir.h"
#include "VarcBuildPaths.h"

#include <gtest/gtest.h>

#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <random>
#include <set>

namespace
{

namespace fs = std::filesystem;

using Answer = DocumentLifeModel::Answer;
using Reply = DrivenEditor::Reply;
using Outcome = DrivenEditor::Outcome;

constexpr const char* kLockedMessage = "The DataStore File is locked by";
constexpr const char* kListFailure = "The device description list ";
constexpr const char* kListFailed = " could not be written: Is a directory.\nIts update requests are kept and written "
                                    "again at the next Save.";
// No to the revert question backs the saved state up first, and tells
// where (a folder named for the folder, the time and the kind).
constexpr const char* kRecoveryBackupMade = "Backup completed succesfully in: <backup folder>";
// Every start tells that it serves no transfer folder: the walk's
// editors run without a file server. Where another run's file server
// exports another folder on this machine, the start says that instead.
constexpr std::array<const char*, 2> kFileServerNotices{"No NFS server serves the transfer folder ",
                                                        "This PC's NFS server exports "};
// A store write that fails on a full disk, as the store tells it: the
// write itself, or the taking of the object for it.
constexpr std::array<const char*, 2> kCrosspointsFailed{
    "Write to data store failed for device CROSSPOINTLISTS",
    "While trying to save data for device CROSSPOINTLISTS, could not get ownership for update"};
constexpr const char* kClearListQuestion = "WARNING...\n Are you sure you want to clear the list?";
constexpr const char* kPanelSessionQuestion = "Edit session for KOR32_Panel still active. Save?";
constexpr std::array<const char*, DocumentLifeModel::kDocuments> kDocuments{CSampleInstallation::kDocumentName,
                                                                            "Other.vrc"};
// Every write past this size fails, as on a full disk: the first write of
// a save or of a stop's kept work fails.
constexpr int kFullDisk = 16;
// A disk that fills while a save writes: the new document and the store's
// small files fit, the working copy's record file does not.
constexpr int kDiskFullPartway = 32768;
// A save changes the disk with about this many calls: a kill at one of them
// falls inside it.
constexpr int kSaveCalls = 80;
// A stop must end the editor within this time, whatever it shows.
constexpr std::chrono::seconds kStopLimit{3};

std::string Named(Answer answer)
{
    switch (answer)
    {
    case Answer::kYes:
        return "Yes";
    case Answer::kNo:
        return "No";
    case Answer::kCancel:
        return "Cancel";
    default:
        return "a stop";
    }
}

// A box the step expects, in its order, and what the test does with it.
struct ExpectedBox
{
    std::string text;
    Reply reply;
    // Done while the box is up, before the reply.
    std::function<void()> meanwhile = {};
    // The box's text starts with the text (it names a time or a host).
    bool opening = false;
};

// Random walks through a document's life, each from a fresh sample
// installation with two documents: after every step every file of the
// folder must hold the bytes of the snapshot the rule's model names for it
// (and the content the model gives new snapshots), and the boxes the step
// showed the ones the rule asks for, each answered or stopped as the step
// says. A failure names the seed and the steps that led to it.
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
        // A folder another editor holds while Save As tries it.
        fs::copy(folder, dir_.Path() / "held", fs::copy_options::recursive);
        fs::copy_file(folder / kDocuments[0], folder / kDocuments[1]);
        const std::array<std::string, 2> documents{kDocuments[0], kDocuments[1]};
        disk_ = std::make_unique<InstallationOnDisk>(folder, documents, dir_.Path() / "scratch");
        snapshots_ = std::make_unique<FolderSnapshots>(folder, documents);
        model_ = std::make_unique<DocumentLifeModel>(disk_->Read(), [this](int one, int other)
                                                     { return snapshots_->Same(one, other); });
        snapshots_->TakeNew(model_->Named());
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

    int StopSignal() { return Pick({SIGTERM, SIGHUP, SIGINT}); }

    // A button for the answer, or a stop signal while the box is up.
    Reply ReplyFor(Answer answer)
    {
        switch (answer)
        {
        case Answer::kYes:
            return {'Y', 0};
        case Answer::kNo:
            return {'N', 0};
        case Answer::kCancel:
            return {'C', 0};
        default:
            return {'D', StopSignal()};
        }
    }

    static bool IsFileServerNotice(const std::string& text)
    {
        return std::any_of(kFileServerNotices.begin(), kFileServerNotices.end(),
                           [&text](const char* notice) { return text.starts_with(notice); });
    }

    // A stop while the revert question is up closes it as No does: the
    // open goes on, and its boxes come up and close while the editor stops.
    void ExpectStopAtRevert(const DocumentLifeModel& model, int document)
    {
        expectedDuringStop_ = {kRecoveryBackupMade};
        if (model.OnDisk().kept[static_cast<size_t>(document)])
            expectedDuringStop_.push_back(KeptWorkNotice(document));
    }

    // Answers the boxes as the step expects them; a box it does not expect
    // (or expects elsewhere) is noted and gets its default button.
    DrivenEditor::Answerer AnswerAs(const std::vector<ExpectedBox>& expected)
    {
        shown_.clear();
        fileServerNotices_ = 0;
        return [this, expected](const DrivenEditor::Box& box)
        {
            if (IsFileServerNotice(box.text))
            {
                ++fileServerNotices_;
                return Reply{'O', 0};
            }
            shown_.push_back(WithoutBackupFolder(box.text));
            const size_t at = shown_.size() - 1;
            if (at < expected.size() && expected[at].opening && shown_[at].starts_with(expected[at].text))
                shown_[at] = expected[at].text;
            if (at < expected.size() && shown_[at] == expected[at].text)
            {
                if (expected[at].text.starts_with(CVarcDoc::kRevertQuestion))
                {
                    EXPECT_EQ(box.type & MB_DEFBUTTON2, MB_DEFBUTTON2) << "No, which loses nothing, is the default";
                }
                if (expected[at].meanwhile)
                    expected[at].meanwhile();
                return expected[at].reply;
            }
            return Reply{};
        };
    }

    static std::vector<std::string> TextsOf(const std::vector<ExpectedBox>& boxes)
    {
        std::vector<std::string> texts;
        for (const ExpectedBox& box : boxes)
            texts.push_back(box.text);
        return texts;
    }

    // The boxes shown must be the expected ones, in their order, and a
    // start's notice about the file server comes at starts only.
    void ExpectShown(const std::string& step, const std::vector<ExpectedBox>& expected, bool start = false)
    {
        EXPECT_EQ(shown_, TextsOf(expected)) << step;
        EXPECT_EQ(fileServerNotices_ > 0, start) << step << ": the file server's notice";
        EXPECT_LE(fileServerNotices_, 1) << step;
    }

    static std::unique_ptr<DrivenEditor> StartEditor(const std::string& document, const std::string& root,
                                                     const DrivenEditor::Answerer& answerer)
    {
        return std::make_unique<DrivenEditor>(std::string(varc_build::kTestBinDir) + "/DocumentLifeEditor", document,
                                              root, answerer);
    }

    // The revert question as the rule has it: naming the documents whose
    // kept work Yes throws away.
    static std::string ExpectedRevertQuestion(const DocumentLifeModel& model)
    {
        std::set<std::string> keeping;
        for (const int document : model.KeepingWork())
            keeping.insert(kDocuments[static_cast<size_t>(document)]);
        std::string named;
        for (auto name = keeping.begin(); name != keeping.end(); ++name)
            named += (name == keeping.begin() ? "" : std::next(name) == keeping.end() ? " and " : ", ") + *name;
        return std::string(CVarcDoc::kRevertQuestion) + "\n\n" +
               (named.empty() ? "Yes discards the changes made in the data store since the last save; No keeps them."
                              : "Yes discards the work kept for " + named +
                                    " and the changes made in the data store since the last save; No keeps them.");
    }

    // The notice of the document's kept work read back.
    std::string KeptWorkNotice(int document) const
    {
        const std::string path = disk_->DocumentPath(document);
        return "The changes that were not saved when the editor was ended have been kept: the devices and settings "
               "of the installation from " +
               PathOnThisComputer(CVarcDoc::UnsavedDocumentPath(path)) +
               ", their configurations in the data store beside it. Save to keep them in " + PathOnThisComputer(path) +
               ".";
    }

    // The boxes of an open of the document in the folder as the model has
    // it, with the answer to the revert question when the rule asks it.
    std::vector<ExpectedBox> OpenBoxes(const DocumentLifeModel& model, int document, Answer answer)
    {
        std::vector<ExpectedBox> boxes;
        if (!model.AsksToRevert(document))
            return boxes;
        boxes.push_back({ExpectedRevertQuestion(model), ReplyFor(answer)});
        if (answer == Answer::kNo)
            boxes.push_back({kRecoveryBackupMade, {'O', 0}});
        if (answer == Answer::kNo && model.OnDisk().kept[static_cast<size_t>(document)])
            boxes.push_back({KeptWorkNotice(document), {'O', 0}});
        return boxes;
    }

    Answer RevertAnswer() { return Pick({Answer::kYes, Answer::kNo, Answer::kNo, Answer::kStop}); }
    Answer SaveAnswer() { return Pick({Answer::kYes, Answer::kNo, Answer::kCancel, Answer::kStop}); }
    // No to the panel's session question leaves its edit on the panel's
    // face, where the next save finds it again; the walk does not take it.
    Answer SessionAnswer() { return Pick({Answer::kYes, Answer::kYes, Answer::kStop}); }

    void Start() { StartOn(Pick({0, 0, 1})); }

    void StartOn(int document)
    {
        const Answer answer = RevertAnswer();
        const bool asked = model_->AsksToRevert(document);
        Note("start " + std::string(kDocuments[static_cast<size_t>(document)]) +
             (asked ? ", " + Named(answer) + " to the revert question" : ""));
        const std::vector<ExpectedBox> expected = OpenBoxes(*model_, document, answer);
        if (asked && answer == Answer::kStop)
            ExpectStopAtRevert(*model_, document);
        editor_ = StartEditor(disk_->DocumentPath(document), Root(), AnswerAs(expected));
        const bool running = model_->Start(document, answer, asked);
        // A stop may end the start before the file server's check told.
        ExpectShown("the start", expected, running);
        EXPECT_EQ(editor_->StartOutcome(), running ? Outcome::kDone : Outcome::kEnded) << "the start";
        if (!running)
            Ended();
    }

    // A second editor, of another root, on a document of the folder the
    // first holds: told who holds it, and it changes nothing there.
    void StartSecondEditor()
    {
        const int document = Pick({0, 1});
        Note("second editor on " + std::string(kDocuments[static_cast<size_t>(document)]));
        const std::unique_ptr<DrivenEditor> second =
            StartEditor(disk_->DocumentPath(document), MadeFolder("root3"), AnswerAs({}));
        ASSERT_EQ(shown_.size(), 1u) << "the second editor shows one box of its own";
        EXPECT_TRUE(shown_.front().starts_with(kLockedMessage)) << shown_.front();
        EXPECT_LE(fileServerNotices_, 1);
        if (second->StartOutcome() == Outcome::kDone)
        {
            EXPECT_TRUE(second->EndBySignal(SIGTERM));
        }
    }

    // Another PC that carries this host's name holds the folder: its lock
    // names its own address and a process this PC does not run. A start is
    // refused with who holds it, the lock is not taken over and nothing of
    // the folder changes; then that PC lets the folder go.
    void StartWhileAnotherPcHolds()
    {
        const int document = Pick({0, 1});
        Note("start " + std::string(kDocuments[static_cast<size_t>(document)]) +
             " while another PC of this host's name holds the folder");
        const fs::path lock = dir_.Path() / "installation" / CDocumentLock::kFileName;
        const std::string held = AnotherPcsLock();
        WriteWholeFile(lock.string(), held);
        const std::unique_ptr<DrivenEditor> refused = StartEditor(disk_->DocumentPath(document), Root(), AnswerAs({}));
        ASSERT_EQ(shown_.size(), 1u) << "the start shows one box of its own: " << ::testing::PrintToString(shown_);
        EXPECT_TRUE(shown_.front().starts_with(kLockedMessage)) << shown_.front();
        if (refused->StartOutcome() == Outcome::kDone)
        {
            EXPECT_TRUE(refused->EndBySignal(SIGTERM));
        }
        EXPECT_EQ(ReadWholeFile(lock.string()), held) << "the other PC's lock is not taken over";
        fs::remove(lock);
    }

    // The lock's seven lines name an address of no interface of this PC (no
    // packet goes there); its process line this host's name and a process
    // that does not run here (this one's id with another start time).
    static std::string AnotherPcsLock()
    {
        char host[256] = {};
        gethostname(host, sizeof host - 1);
        return "[IP ADDRESS]\n192.0.2.7\n[DNS NAME]\n" + std::string(host) +
               " \n[DATE TIME]\nDecember 17 2026 @ 09:00:00  \n[END]\n[PROCESS]\n" + host + " " +
               std::to_string(getpid()) + " 1\n";
    }

    // A signal at rest, or with a window left open that only the stop
    // closes.
    void EndBy(int signal, const char* leftOpen)
    {
        Note("signal " + std::to_string(signal) + (*leftOpen == 0 ? "" : std::string(" with ") + leftOpen + " open"));
        if (*leftOpen != 0)
            Command(leftOpen, {});
        EXPECT_TRUE(editor_->EndBySignal(signal)) << "the editor ended";
        EXPECT_LE(editor_->StopTook(), kStopLimit);
        model_->Stop();
        Ended();
    }

    // The editor ended by itself, as a program ends, and a stop closed the
    // boxes it met without showing others.
    void Ended()
    {
        EXPECT_TRUE(editor_->Ended());
        EXPECT_EQ(editor_->HowItEnded(), "exit code 0");
        std::vector<std::string> shownDuringStop;
        for (const DrivenEditor::Box& box : editor_->ShownDuringStop())
            if (!IsFileServerNotice(box.text))
                shownDuringStop.push_back(WithoutBackupFolder(box.text));
        EXPECT_EQ(shownDuringStop, std::exchange(expectedDuringStop_, {}))
            << "the boxes shown while the editor stopped";
        editor_.reset();
    }

    // "Save changes?" when there is unsaved work, and for Yes the save's
    // own boxes.
    std::vector<ExpectedBox> CloseBoxes(Answer answer, Answer sessionAnswer)
    {
        if (!model_->Changed())
            return {};
        std::vector<ExpectedBox> boxes{{SaveQuestion(), ReplyFor(answer)}};
        if (answer == Answer::kYes)
            for (const ExpectedBox& box : SaveBoxes(sessionAnswer))
                boxes.push_back(box);
        return boxes;
    }

    // The answers the note of a step names.
    std::string Answered(Answer answer, Answer sessionAnswer) const
    {
        if (!model_->Changed())
            return "";
        return ", " + Named(answer) + " to Save changes?" +
               (answer == Answer::kYes && model_->PanelEdited()
                    ? ", " + Named(sessionAnswer) + " to the panel's session"
                    : "");
    }

    // File > Exit, or the window closed.
    void Exit(const std::string& command)
    {
        const Answer answer = SaveAnswer();
        const Answer sessionAnswer = SessionAnswer();
        Note(command + Answered(answer, sessionAnswer));
        const Outcome outcome = Command(command, CloseBoxes(answer, sessionAnswer));
        model_->Exit(answer, sessionAnswer);
        AfterCommand(command, outcome);
    }

    void New()
    {
        const Answer answer = SaveAnswer();
        const Answer sessionAnswer = SessionAnswer();
        Note("new" + Answered(answer, sessionAnswer));
        const Outcome outcome = Command("new", CloseBoxes(answer, sessionAnswer));
        model_->New(answer, sessionAnswer);
        AfterCommand("new", outcome);
    }

    // File > Open of the folder's other document (of either one after
    // File > New).
    void Open()
    {
        const int open = model_->OpenDocument();
        const int document = open == DocumentLifeModel::kUntitled ? Pick({0, 1}) : 1 - open;
        const Answer answer = SaveAnswer();
        const Answer sessionAnswer = SessionAnswer();
        const Answer revertAnswer = RevertAnswer();
        std::vector<ExpectedBox> expected = CloseBoxes(answer, sessionAnswer);
        // The revert question is asked of the folder the close leaves.
        const std::optional<DocumentLifeModel> closed = model_->Closed(answer, sessionAnswer);
        const bool asked = closed && closed->AsksToRevert(document);
        if (closed)
            for (const ExpectedBox& box : OpenBoxes(*closed, document, revertAnswer))
                expected.push_back(box);
        if (asked && revertAnswer == Answer::kStop)
            ExpectStopAtRevert(*closed, document);
        Note("open " + std::string(kDocuments[static_cast<size_t>(document)]) + Answered(answer, sessionAnswer) +
             (asked ? ", " + Named(revertAnswer) + " to the revert question" : ""));
        const Outcome outcome = Command("open " + disk_->DocumentPath(document), expected);
        model_->Open(document, answer, sessionAnswer, revertAnswer, asked);
        AfterCommand("open", outcome);
    }

    // File > Open of a document's kept work, typed into the file dialog: its
    // listing offers the documents and no kept file, the name typed in is
    // refused, and nothing changes.
    void OpenKeptFile()
    {
        const int document = Pick({model_->KeepingWork().front(), model_->KeepingWork().back()});
        const std::string kept = CVarcDoc::UnsavedDocumentPath(disk_->DocumentPath(document));
        // File > Open works on the overview's tab.
        model_->ShowOverview();
        Note("open " + FolderSnapshots::KeptName(kDocuments[static_cast<size_t>(document)]));
        const std::string name = kDocuments[static_cast<size_t>(document)];
        const std::string refusal =
            PathOnThisComputer(kept) + " holds work kept for " + name + "; open " + name + " to get it back.";
        EXPECT_EQ(Command("typeopen " + kept, {{refusal, {'O', 0}}}), Outcome::kFailed);
        const std::string listed = "|" + editor_->Listed() + "|";
        EXPECT_EQ(listed.find("|" + std::string(CVarcDoc::kUnsavedDocumentPrefix)), std::string::npos)
            << "File > Open lists " << listed;
        for (const char* document : kDocuments)
        {
            EXPECT_NE(listed.find("|" + std::string(document) + "|"), std::string::npos)
                << "File > Open lists " << listed;
        }
    }

    // The editor runs on when the model says so, else it ended.
    void AfterCommand(const std::string& command, Outcome outcome)
    {
        if (model_->Running())
        {
            EXPECT_NE(outcome, Outcome::kEnded) << command << " ended the editor";
            return;
        }
        EXPECT_TRUE(editor_->WaitForEnd()) << command << " ended the editor";
        EXPECT_LE(editor_->StopTook(), kStopLimit);
        Ended();
    }

    // The boxes the command shows must be the expected ones, in their
    // order, each answered as expected.
    Outcome Command(const std::string& line, const std::vector<ExpectedBox>& expected)
    {
        const Outcome outcome = editor_->Command(line, AnswerAs(expected));
        EXPECT_NE(outcome, Outcome::kSilent) << line;
        ExpectShown(line, expected);
        return outcome;
    }

    // A backup's box names its folder, which the expected text leaves out:
    // it must be a folder made in one of the roots' backup folders.
    static std::string WithoutBackupFolder(const std::string& text)
    {
        const std::string backupMade = "Backup completed succesfully in: ";
        if (!text.starts_with(backupMade))
            return text;
        const fs::path folder = text.substr(backupMade.size());
        EXPECT_EQ(folder.parent_path().filename(), "Backup") << text;
        EXPECT_TRUE(fs::is_directory(folder)) << text;
        return kRecoveryBackupMade;
    }

    // The failure of the description list's write, naming the list.
    std::string ListFailure() const
    {
        return kListFailure + PathOnThisComputer(disk_->DescriptionListPath().string()) + kListFailed;
    }

    std::string SaveQuestion() const
    {
        const std::string question =
            "Save changes to " + std::string(kDocuments[static_cast<size_t>(model_->OpenDocument())]) + "?";
        return model_->PanelEdited() ? question + "\n\nThe edits of KOR32_Panel are not stored yet." : question;
    }

    // A save asks about the panel's edit left on its tab.
    std::vector<ExpectedBox> SaveBoxes(Answer sessionAnswer)
    {
        if (!model_->PanelEdited())
            return {};
        return {{kPanelSessionQuestion, ReplyFor(sessionAnswer)}};
    }

    void AddPanel()
    {
        const std::string name = Panel();
        Note("panel " + name);
        EXPECT_EQ(Command("panel " + name, {}), Outcome::kDone);
        model_->AddPanel(name);
    }

    // An added panel the overview shows, picked at random.
    std::string ShownPanel()
    {
        const DocumentLifeModel::Panels& shown = model_->Shown();
        std::uniform_int_distribution<size_t> pick(0, shown.size() - 1);
        return *std::next(shown.begin(), static_cast<std::ptrdiff_t>(pick(random_)));
    }

    void DeletePanel()
    {
        const std::string name = ShownPanel();
        Note("delete " + name);
        EXPECT_EQ(Command("delete " + name, {}), Outcome::kDone);
        model_->DeletePanel(name);
    }

    void RenamePanel()
    {
        const std::string name = ShownPanel();
        const std::string newName = Panel();
        Note("rename " + name + " to " + newName);
        EXPECT_EQ(Command("rename " + name + " " + newName, {}), Outcome::kDone);
        model_->RenamePanel(name, newName);
    }

    void CopyAndPaste()
    {
        const std::string name = ShownPanel();
        Note("copy " + std::string(CSampleInstallation::kKorPanel) + ", paste onto " + name);
        EXPECT_EQ(Command("copy " + std::string(CSampleInstallation::kKorPanel), {}), Outcome::kDone);
        EXPECT_EQ(Command("paste " + name, {}), Outcome::kDone);
        model_->PasteOntoAddedPanel();
    }

    void DuplicatePanel()
    {
        const std::string name = Panel();
        Note("duplicate " + std::string(CSampleInstallation::kKorPanel) + " as " + name);
        EXPECT_EQ(Command("duplicate " + std::string(CSampleInstallation::kKorPanel) + " " + name, {}), Outcome::kDone);
        model_->AddPanel(name);
    }

    void DescribePanel()
    {
        const std::string name = ShownPanel();
        const std::string description = "Desk " + std::to_string(++descriptions_);
        Note("description of " + name + ": " + description);
        EXPECT_EQ(Command("describe " + name + " " + description, {}), Outcome::kDone);
        model_->DescribeAddedPanel();
    }

    // A list of a few rows, other ones each time.
    void ImportCrosspoints()
    {
        const int rows = ++crosspointImports_ % 5 + 1;
        const fs::path file = dir_.Path() / "crosspoints.csv";
        std::string text;
        for (int row = 1; row <= rows; ++row)
            text += "CAM " + std::to_string(row) + "," + std::to_string(crosspointImports_ + row) + "\n";
        WriteWholeFile(file.string(), text);
        Note("import a source crosspoint list of " + std::to_string(rows) + " rows");
        EXPECT_EQ(Command("crosspoints " + file.string(), {}), Outcome::kDone);
        model_->ChangeCrosspoints();
    }

    void ClearCrosspoints()
    {
        Note("clear the source crosspoint list");
        EXPECT_EQ(Command("clearcrosspoints", {{kClearListQuestion, {'Y', 0}}}), Outcome::kDone);
        model_->ChangeCrosspoints();
    }

    void PutCameraOnAKey()
    {
        Note("camera on a key");
        EXPECT_EQ(Command("key", {}), Outcome::kDone);
        model_->PutCameraOnAKey();
    }

    // Now and then the description list cannot be written during the
    // page's Save (a folder stands in its place), and is writable again
    // after it; a stop may come while its failure is told.
    void RenameFirstSource()
    {
        const int number = sourceRenames_++ % 99 + 1;
        const std::string name = "CAM  1" + std::string(number < 10 ? "0" : "") + std::to_string(number);
        const bool blocked = Chance(30);
        const bool stopped = blocked && Chance(20);
        Note("page save " + name + (blocked ? " with the description list unwritable" : "") +
             (stopped ? ", a stop while that is told" : ""));
        const fs::path list = disk_->DescriptionListPath();
        if (blocked)
        {
            fs::remove(list);
            fs::create_directory(list);
        }
        const auto unblock = [list]
        {
            if (fs::is_directory(list))
                fs::remove(list);
        };
        // A stop's retry finds the list writable again.
        const ExpectedBox told =
            stopped ? ExpectedBox{ListFailure(), {'D', StopSignal()}, unblock} : ExpectedBox{ListFailure(), {'O', 0}};
        const Outcome outcome =
            Command("page " + name, blocked ? std::vector<ExpectedBox>{told} : std::vector<ExpectedBox>{});
        if (blocked)
            unblock();
        model_->RenameFirstSource(number, blocked);
        if (stopped)
            model_->Stop();
        AfterCommand("page", outcome);
    }

    // A value other than the one the controller holds.
    void StoreControllerEdit()
    {
        const int held = model_->OnDisk().store.maxInputs;
        const int maxInputs = 64 + (held - 63) % 64;
        Note("controller's own save " + std::to_string(maxInputs));
        EXPECT_EQ(Command("controller " + std::to_string(maxInputs), {}), Outcome::kDone);
        model_->StoreControllerEdit(maxInputs);
    }

    void Save()
    {
        const Answer sessionAnswer = SessionAnswer();
        Note(std::string("save") +
             (model_->PanelEdited() ? ", " + Named(sessionAnswer) + " to the panel's session" : ""));
        const Outcome outcome = Command("save", SaveBoxes(sessionAnswer));
        model_->Save(sessionAnswer);
        AfterCommand("save", outcome);
    }

    // File > Save As into a new folder: the document and the store go
    // there, and the folder it came from is left as a close leaves it. The
    // editor then ends, so that the walk goes on in its folder.
    void SaveAsElsewhere()
    {
        const fs::path folder = MadeFolder("elsewhere" + std::to_string(++saveAsFolders_));
        const std::string path = (folder / kDocuments[static_cast<size_t>(model_->OpenDocument())]).string();
        Note("save as " + path + ", then exit");
        EXPECT_EQ(Command("saveas " + path, {}), Outcome::kDone);
        EXPECT_EQ(InstallationOnDisk::PanelsOfDocument(path), model_->Shown()) << "the document saved elsewhere";
        EXPECT_EQ(disk_->StoreIn(folder).panels, model_->OnDisk().store.panels) << "the store saved elsewhere";
        model_->SaveAsElsewhere();
        EXPECT_EQ(Command("exit", {}), Outcome::kDone);
        AfterCommand("exit", Outcome::kDone);
        fs::remove_all(folder);
    }

    // File > Save As into a folder another editor holds: refused before
    // anything is written, and the editor keeps its document.
    void SaveAsIntoHeldFolder()
    {
        Note("save as into a folder another editor holds");
        const fs::path held = dir_.Path() / "held";
        const std::unique_ptr<DrivenEditor> holder =
            StartEditor((held / CSampleInstallation::kDocumentName).string(), MadeFolder("root3"), AnswerAs({}));
        ASSERT_EQ(holder->StartOutcome(), Outcome::kDone);
        EXPECT_EQ(Command("saveas " + (held / "Held.vrc").string(), {{kLockedMessage, {'O', 0}, {}, true}}),
                  Outcome::kFailed);
        EXPECT_FALSE(fs::exists(held / "Held.vrc"));
        model_->SaveBegun();
        EXPECT_TRUE(holder->EndBySignal(SIGTERM));
    }

    // File > Save with the disk full from the start, or filling once the
    // save has written its document and the store's own files: told at
    // once, the old document and working copy stay the saved state (a later
    // close without saving puts that copy back) and the document stays as
    // changed as it was.
    void SaveOnFullDisk()
    {
        const int size = Pick({kFullDisk, kDiskFullPartway});
        Note(size == kFullDisk ? "save with the disk full" : "save with the disk filling while it writes");
        model_->SaveBegun();
        EXPECT_EQ(Command("disk " + std::to_string(size), {}), Outcome::kDone);
        // The walk's full disk is a file size limit: every failed write,
        // the working copy's included, is told with the limit's own reason.
        const std::string told =
            PathOnThisComputer(disk_->DocumentPath(model_->OpenDocument())) + " could not be saved: File too large.";
        std::vector<ExpectedBox> expected{{told, {'O', 0}}};
        // Filling partway, the crosspoint lists' write into the store's
        // record file fails first where their blocks lie past the limit.
        const Outcome outcome = editor_->Command("save", AnswerAs(expected));
        if (size == kDiskFullPartway && shown_.size() == 2 &&
            std::find(kCrosspointsFailed.begin(), kCrosspointsFailed.end(), shown_.front()) != kCrosspointsFailed.end())
            expected.insert(expected.begin(), {shown_.front(), {'O', 0}});
        ExpectShown("save", expected);
        EXPECT_EQ(outcome, model_->Changed() ? Outcome::kFailed : Outcome::kDone) << "the document stays changed";
        EXPECT_EQ(Command("disk 0", {}), Outcome::kDone);
        if (size == kDiskFullPartway)
            model_->SaveFailedPartway();
    }

    // A stop with the disk full: the kept document cannot be written, and
    // the store keeps its part of the work. The stop says so on its
    // terminal; the disk holds no note of it for the next start, which
    // shows no box about it.
    void StopOnFullDisk()
    {
        Note("signal with the disk full");
        model_->ShowOverview();
        EXPECT_EQ(Command("disk " + std::to_string(kFullDisk), {}), Outcome::kDone);
        EXPECT_TRUE(editor_->EndBySignal(StopSignal())) << "the editor ended";
        EXPECT_LE(editor_->StopTook(), kStopLimit);
        model_->Stop(true);
        Ended();
    }

    // A kill at a call of File > Save that changes the disk: the next start
    // finds the old saved state whole, or the new one.
    void KillDuringSave()
    {
        const int document = model_->OpenDocument();
        const int call = std::uniform_int_distribution<int>(1, kSaveCalls)(random_);
        Note("kill -9 at the save's call " + std::to_string(call) + " that changes the disk");
        model_->ShowOverview();
        DocumentLifeModel saved = *model_;
        saved.Save(Answer::kYes);
        const Outcome outcome = Command("savekill " + std::to_string(call), {});
        editor_->Kill();
        editor_.reset();
        const std::string path = disk_->DocumentPath(document);
        const bool newGeneration = outcome != Outcome::kEnded || fs::exists(path + ".saving") ||
                                   ReadWholeFile(path) != snapshots_->FileOf(model_->Named().saved[document]);
        if (newGeneration)
            *model_ = saved;
        model_->Kill();
        if (outcome != Outcome::kEnded)
            return;
        if (!newGeneration)
        {
            // Leaving the device's tab may have written the store before
            // the save began, and the save its own files before its record:
            // the store is as the kill left it, and the saved state whole
            // beside it.
            Note("the save was not made");
            DocumentLifeModel written = *model_;
            written.SaveFailedPartway();
            if (disk_->Read().store == written.OnDisk().store)
                *model_ = written;
            snapshots_->TakeStore(model_->Named().store);
            Start();
            return;
        }
        // The store as the kill left it is what the open makes the working
        // copy of, byte for byte.
        Note("the save was made");
        snapshots_->TakeStore(model_->Named().store);
        StartOn(document);
        model_->StoreFinishedByOpen();
    }

    void Kill()
    {
        Note("kill -9");
        editor_->Kill();
        model_->Kill();
        editor_.reset();
    }

    // A step: its weight among the steps, and what it does.
    struct Step
    {
        int weight;
        void (DocumentLifeModelTest::*take)();
    };

    // What the editor does not yet count as unsaved work: the walk leaves
    // these steps out (DOCUMENT_LIFE_ALL_STEPS=1 takes them too), and does
    // not compare the store with its working copy while the model says that
    // the store was written uncounted, until it does.
    static constexpr std::array kNotYetCountedAsUnsaved{
        &DocumentLifeModelTest::DuplicatePanel, &DocumentLifeModelTest::CopyAndPaste,
        &DocumentLifeModelTest::DescribePanel, &DocumentLifeModelTest::ImportCrosspoints,
        &DocumentLifeModelTest::ClearCrosspoints};
    static constexpr bool kUncountedWritesCompared = false;

    static bool AllSteps()
    {
        const char* all = std::getenv("DOCUMENT_LIFE_ALL_STEPS");
        return all != nullptr && std::string(all) == "1";
    }

    static bool LeftOut(const Step& step)
    {
        return !AllSteps() && std::find(kNotYetCountedAsUnsaved.begin(), kNotYetCountedAsUnsaved.end(), step.take) !=
                                  kNotYetCountedAsUnsaved.end();
    }

    void TakeOneOf(const std::vector<Step>& steps)
    {
        int total = 0;
        for (const Step& step : steps)
            total += LeftOut(step) ? 0 : step.weight;
        int roll = std::uniform_int_distribution<int>(1, total)(random_);
        for (const Step& step : steps)
        {
            roll -= LeftOut(step) ? 0 : step.weight;
            if (roll <= 0)
            {
                (this->*step.take)();
                return;
            }
        }
    }

    void ExitByMenu() { Exit("exit"); }
    void CloseWindow() { Exit("close"); }
    void StopWithAnythingOpen() { EndBy(StopSignal(), Pick({"", "", "", "box", "menu", "dialog"})); }
    void StopUntitled() { EndBy(StopSignal(), Pick({"", "box"})); }

    void StepOnDocument()
    {
        using Test = DocumentLifeModelTest;
        const bool edited = model_->PanelEdited();
        const int panels = model_->Shown().empty() ? 0 : 1;
        TakeOneOf({{16, &Test::AddPanel},
                   {panels * 4, &Test::DeletePanel},
                   {panels * 4, &Test::RenamePanel},
                   {panels * 4, &Test::CopyAndPaste},
                   {3, &Test::DuplicatePanel},
                   {panels * 3, &Test::DescribePanel},
                   {3, &Test::ImportCrosspoints},
                   {2, &Test::ClearCrosspoints},
                   {8, &Test::PutCameraOnAKey},
                   {7, &Test::RenameFirstSource},
                   {6, &Test::StoreControllerEdit},
                   {9, &Test::Save},
                   {6, &Test::ExitByMenu},
                   {4, &Test::CloseWindow},
                   {4, &Test::New},
                   {7, &Test::Open},
                   {model_->KeepingWork().empty() ? 0 : 3, &Test::OpenKeptFile},
                   {edited ? 0 : 3, &Test::SaveAsElsewhere},
                   {edited ? 0 : 1, &Test::SaveAsIntoHeldFolder},
                   {12, &Test::StopWithAnythingOpen},
                   {edited ? 0 : 3, &Test::SaveOnFullDisk},
                   {edited || model_->ListUnwritten() ? 0 : 3, &Test::StopOnFullDisk},
                   {edited ? 0 : 4, &Test::KillDuringSave},
                   {8, &Test::Kill},
                   {6, &Test::StartSecondEditor}});
    }

    // An untitled document holds nothing of the folder.
    void StepOnUntitled()
    {
        using Test = DocumentLifeModelTest;
        TakeOneOf({{50, &Test::Open},
                   {5, &Test::ExitByMenu},
                   {5, &Test::CloseWindow},
                   {20, &Test::StopUntitled},
                   {20, &Test::Kill}});
    }

    std::string Panel()
    {
        char name[8];
        std::snprintf(name, sizeof name, "P%03d", ++panels_ % 1000);
        return name;
    }

    // The steps with the seconds since the walk began, so that a slow one
    // shows.
    void Note(const std::string& step)
    {
        const auto seconds =
            std::chrono::duration_cast<std::chrono::seconds>(std::chrono::steady_clock::now() - walkStart_).count();
        steps_ += "\n  " + std::to_string(seconds) + " s: " + step;
        lastStep_ = step;
    }

    // The backups in the roots' backup folders: the walk's settings make
    // none on events, so all are crash-recovery backups.
    std::vector<std::string> Backups() const
    {
        std::vector<std::string> backups;
        for (const char* root : {"root1", "root2"})
        {
            const fs::path folder = dir_.Path() / root / "c/qvl/temp/varcdatastore/Backup";
            if (fs::is_directory(folder))
                for (const fs::directory_entry& backup : fs::directory_iterator(folder))
                    backups.push_back(backup.path().string());
        }
        return backups;
    }

    // Every file of the folder as the model names it; a lock written by
    // this step must name the editor that holds it.
    std::string FolderDifferences()
    {
        for (const DocumentLifeModel::Image image : snapshots_->TakeNew(model_->Named()))
        {
            if (model_->Named().lock == image && editor_ != nullptr)
            {
                EXPECT_NE(snapshots_->FileOf(image).find(" " + std::to_string(editor_->Pid()) + " "), std::string::npos)
                    << "the lock names its holder:\n"
                    << snapshots_->FileOf(image);
            }
        }
        return FolderSnapshots::Differences(snapshots_->Expected(model_->Named()), snapshots_->Found());
    }

    // When the editor says nothing is unsaved, the live store and the lists
    // the editor holds are the saved generation, byte for byte: what
    // differs, or nothing.
    std::string UnsavedButNotTold()
    {
        if (editor_ == nullptr || model_->OpenDocument() == DocumentLifeModel::kUntitled ||
            !fs::is_directory(dir_.Path() / "installation" / CStoreFolders::kWorkingCopyName))
            return "";
        const fs::path lists = MadeFolder("lists");
        const Outcome outcome = editor_->Command("state " + lists.string(), AnswerAs({}));
        ExpectShown("the question whether anything is unsaved", {});
        if (outcome != Outcome::kFailed)
            return "";
        if (!kUncountedWritesCompared && model_->WrittenUncounted())
            return "";
        std::string differences = snapshots_->StoreUnlikeWorkingCopy();
        const std::string list = CDeviceDescriptionFile::kFileName;
        if (ReadWholeFile((lists / list).string()) !=
            ReadWholeFile((dir_.Path() / "installation" / CStoreFolders::kWorkingCopyName / list).string()))
            differences += "\n    the description list the editor holds";
        if (ReadWholeFile((lists / "crosspoints").string()) != disk_->SavedCrosspoints())
            differences += "\n    the crosspoint lists the editor holds";
        return differences;
    }

    // Walks the steps; false after the first step whose outcome differs
    // from the model's.
    bool Walk(unsigned seed, int steps)
    {
        random_.seed(seed);
        walkStart_ = std::chrono::steady_clock::now();
        for (int step = 0; step < steps; ++step)
        {
            if (!model_->Running() && !model_->Named().lock && Chance(8))
                StartWhileAnotherPcHolds();
            else if (!model_->Running())
                Start();
            else if (model_->OpenDocument() == DocumentLifeModel::kUntitled)
                StepOnUntitled();
            else
                StepOnDocument();
            const DocumentLifeModel::Disk found = disk_->Read();
            const std::string differences = FolderDifferences();
            const std::string unsaved = UnsavedButNotTold();
            EXPECT_EQ(Backups().size(), static_cast<size_t>(model_->Backups()))
                << "the crash-recovery backups: " << ::testing::PrintToString(Backups());
            if (::testing::Test::HasFailure() || found != model_->OnDisk() || !differences.empty() || !unsaved.empty())
            {
                ADD_FAILURE() << "seed " << seed << ", step " << step << ":" << steps_
                              << "\nmodel: " << InstallationOnDisk::Describe(model_->OnDisk())
                              << "\ndisk:  " << InstallationOnDisk::Describe(found)
                              << "\nfiles not as the model names them:" << differences
                              << (unsaved.empty() ? ""
                                                  : "\nthe editor says nothing is unsaved after \"" + lastStep_ +
                                                        "\", but the saved generation differs:" + unsaved);
                return false;
            }
        }
        return true;
    }

    TestTempDir dir_;
    std::string sharedRoot_;
    std::unique_ptr<InstallationOnDisk> disk_;
    std::unique_ptr<FolderSnapshots> snapshots_;
    std::unique_ptr<DocumentLifeModel> model_;
    std::unique_ptr<DrivenEditor> editor_;
    std::mt19937 random_;
    std::chrono::steady_clock::time_point walkStart_;
    std::string steps_;
    std::string lastStep_;
    // The texts of the boxes the last command or start showed, but for the
    // file server's notices, which are counted.
    std::vector<std::string> shown_;
    // The boxes the step expects while the editor stops.
    std::vector<std::string> expectedDuringStop_;
    int fileServerNotices_ = 0;
    int panels_ = 0;
    int sourceRenames_ = 0;
    int saveAsFolders_ = 0;
    int descriptions_ = 0;
    int crosspointImports_ = 0;
};

// The seeds of a longer run, "5-24", from DOCUMENT_LIFE_SEEDS; none in the
// test command.
std::vector<unsigned> LongRunSeeds()
{
    const char* range = std::getenv("DOCUMENT_LIFE_SEEDS");
    unsigned first = 0;
    unsigned last = 0;
    std::vector<unsigned> seeds;
    if (range != nullptr && std::sscanf(range, "%u-%u", &first, &last) == 2)
        for (unsigned seed = first; seed <= last; ++seed)
            seeds.push_back(seed);
    return seeds;
}

} // namespace

TEST_P(DocumentLifeModelTest, TheFilesOnDiskFollowTheRule)
{
    EXPECT_TRUE(Walk(GetParam(), 200));
}

// One suite a seed: each walk is a test process of its own and stays well
// inside the per-test time limit on a busy machine.
INSTANTIATE_TEST_SUITE_P(Seed1, DocumentLifeModelTest, ::testing::Values(1u));
INSTANTIATE_TEST_SUITE_P(Seed2, DocumentLifeModelTest, ::testing::Values(2u));
INSTANTIATE_TEST_SUITE_P(Seed3, DocumentLifeModelTest, ::testing::Values(3u));
INSTANTIATE_TEST_SUITE_P(Seed4, DocumentLifeModelTest, ::testing::Values(4u));
INSTANTIATE_TEST_SUITE_P(LongRun, DocumentLifeModelTest, ::testing::ValuesIn(LongRunSeeds()));
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(DocumentLifeModelTest);
