#include "CCfgQJ32Editor.h"
#include "CGridCtrl.h"
#include "CGridWidget.h"
#include "CMainFrame.h"
#include "CSampleInstallation.h"
#include "CVarcDoc.h"
#include "CWorkingView.h"
#include "CXPointList.h"
#include "CXPointListDlg.h"
#include "CXPointListEditor.h"
#include "CZEBQJDlg.h"
#include "DialogHands.h"
#include "DialogProbe.h"
#include "EditorJourney.h"
#include "ImportExportCommandRules.h"
#include "PanelCommandRules.h"
#include "PickedFiles.h"
#include "QJTemplateFiles.h"
#include "CSingleDocTemplate.h"
#include "TestFiles.h"

#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <thread>

namespace
{

// Should a pick block the window on a pipe nobody writes to, a writer comes
// and goes after a while, so that the journey fails instead of hanging.
class PipeReleaser
{
public:
    explicit PipeReleaser(std::string pipe) : pipe_(std::move(pipe)), thread_([this] { Run(); }) {}
    ~PipeReleaser()
    {
        {
            std::lock_guard lock(mutex_);
            done_ = true;
        }
        woken_.notify_all();
        thread_.join();
    }
    PipeReleaser(const PipeReleaser&) = delete;
    PipeReleaser& operator=(const PipeReleaser&) = delete;

private:
    void Run()
    {
        std::unique_lock lock(mutex_);
        if (woken_.wait_for(lock, std::chrono::seconds(10), [this] { return done_; }))
            return;
        // Opens only while a reader waits on the pipe's other end.
        if (const int writer = ::open(pipe_.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC); writer != -1)
            ::close(writer);
    }

    std::string pipe_;
    std::mutex mutex_;
    std::condition_variable woken_;
    bool done_ = false;
    std::thread thread_;
};

void ClickWithMouse(QWidget* button)
{
    ASSERT_NE(button, nullptr);
    QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, button->rect().center());
}

class PickedFileJourney : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_FALSE(journey.StartedOn().empty()) << journey.MessageTexts(); }

    std::vector<std::string> ShownSince(size_t shown)
    {
        const std::vector<std::string> texts = journey.Messages().Texts();
        return std::vector<std::string>(texts.begin() + static_cast<std::ptrdiff_t>(shown), texts.end());
    }

    EditorJourney journey;
};

// File > Import Source Crosspoint List, Browse, a named pipe: the window
// stayed blocked until someone wrote to the pipe. The pipe is refused at
// once, and the list the dialog would store stays empty.
TEST_F(PickedFileJourney, APipePickedForACrosspointListIsRefusedAtOnce)
{
    const PickedFiles picked(journey.Folder().Path(), "csv");
    const PipeReleaser releaser(picked.pipe);
    const size_t shown = journey.Messages().Texts().size();
    int rowsAfterThePick = -1;
    DialogProbe::WhenModalShown(
        [&](DialogProbe& list)
        {
            DialogProbe::WhenModalShown(
                [&](DialogProbe& chooser)
                {
                    auto* files = qobject_cast<QFileDialog*>(&chooser.Dialog());
                    ASSERT_NE(files, nullptr) << "a file dialog is shown";
                    files->selectFile(QString::fromStdString(picked.pipe));
                    static_cast<QDialog*>(files)->accept();
                });
            ClickWithMouse(list.Find<QPushButton>(CXPointListDlg::kBrowse));
            rowsAfterThePick = list.Find<QTableWidget>(CXPointListDlg::kList)->rowCount();
            ClickWithMouse(list.Dialog().findChild<QPushButton*>(DialogProbe::Name(IDCANCEL)));
        });

    ASSERT_TRUE(journey.Click(ImportExportCommandRules::kImportSourceCrosspoints));

    EXPECT_EQ(ShownSince(shown),
              std::vector<std::string>{picked.pipe + " is a named pipe, not a file that can be read."});
    EXPECT_EQ(rowsAfterThePick, 0);
    const CXPointListEditor* lists = journey.Document().GetCrosspointLists();
    ASSERT_NE(lists, nullptr);
    EXPECT_EQ(lists->FindList(CXPointList::kSources), nullptr) << "nothing was stored";
}

// Panel > ZEB-QJ32 > QJ32 Load Template of random bytes, Yes: the panel was
// emptied, and OK and File > Save stored it so. The file is refused before
// the panel is given up; OK and a save keep the panel's menus.
TEST_F(PickedFileJourney, RandomBytesPickedAsAQJTemplateLeaveThePanelAsItWas)
{
    const PickedFiles picked(journey.Folder().Path(), "tmp");
    ASSERT_TRUE(journey.OpenPanel(CSampleInstallation::kPanel)) << journey.MessageTexts();
    CZEBQJDlg* dialog = journey.View().QJPanelDialog();
    ASSERT_NE(dialog, nullptr);
    const auto firstMenu = [&]
    {
        return DialogProbe(*dialog).Find<CGridWidget>(CZEBQJDlg::kMenusGrid)->Grid().GetItemText(1, 1);
    };
    ASSERT_EQ(firstMenu(), "Main");
    journey.ShowDialogs();
    const size_t shown = journey.Messages().Texts().size();
    journey.Messages().Push(IDYES);

    EXPECT_FALSE(journey.ClickChoosingFile(PanelCommandRules::kLoadTemplate, picked.random).empty());

    const std::vector<std::string> texts = ShownSince(shown);
    ASSERT_EQ(texts.size(), 2u) << journey.MessageTexts();
    EXPECT_EQ(texts[0], QJTemplateFiles::kReplaceQuestion);
    EXPECT_TRUE(texts[1].starts_with(picked.random + " is not a QJ template: ")) << texts[1];
    EXPECT_EQ(firstMenu(), "Main");
    ClickWithMouse(journey.ViewButton("OK"));
    journey.Settle();
    journey.Press(QKeySequence("Ctrl+S"));
    ASSERT_TRUE(journey.Restart()) << journey.MessageTexts();
    ASSERT_TRUE(journey.OpenPanel(CSampleInstallation::kPanel)) << journey.MessageTexts();
    dialog = journey.View().QJPanelDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(firstMenu(), "Main") << "the stored panel keeps its menus";
}

// File > Open of a file that is no document while the open one held
// unsaved work: "Save changes?" came first, and the file was refused only
// after it. The file is refused before anything is asked, nothing is saved,
// and the work stays unsaved, so that Exit asks for it.
TEST_F(PickedFileJourney, AFileThatIsNoDocumentPickedInFileOpenIsRefusedBeforeTheSaveQuestion)
{
    const PickedFiles picked(journey.Folder().Path(), "vrc");
    ASSERT_TRUE(journey.AddPanel("DESK1", "KOR-32")) << journey.MessageTexts();
    const std::string saved = ReadWholeFile(journey.StartedOn());
    struct Pick
    {
        std::string path;
        std::string why;
        // Its name typed into the name field; else given as a dialog that
        // lists pipes gives it (Qt's own greys its Open for one).
        bool typed;
    };
    // Typed by its name where the dialog opens: beside the open document.
    const std::string random = (std::filesystem::path(journey.StartedOn()).parent_path() / "random.vrc").string();
    WriteWholeFile(random, PickedFiles::RandomBytes(64 * 1024));
    const Pick picks[] = {
        {picked.pipe, picked.pipe + " is a named pipe, not a file that can be read.", false},
        {random, "It is not a document of this program.", true},
    };
    for (const Pick& pick : picks)
    {
        SCOPED_TRACE(pick.path);
        const size_t shown = journey.Messages().Texts().size();
        if (pick.typed)
        {
            DialogProbe::WhenModalShown(
                [&pick](DialogProbe& modal)
                {
                    auto* chooser = qobject_cast<QFileDialog*>(&modal.Dialog());
                    ASSERT_NE(chooser, nullptr) << "a file dialog is shown";
                    const QFileInfo file(QString::fromStdString(pick.path));
                    DialogHands::WhenListed(*chooser, file,
                                            [chooser, file]
                                            {
                                                DialogHands::TypeFileName(*chooser, file.fileName());
                                                if (!chooser->isVisible())
                                                    return;
                                                ADD_FAILURE() << "the file dialog did not take the file";
                                                chooser->reject();
                                            });
                });
            ASSERT_TRUE(journey.Click(CSingleDocTemplate::kFileOpen));
        }
        else
            journey.Open(pick.path);

        EXPECT_EQ(ShownSince(shown),
                  std::vector<std::string>{"Failed to open document " + pick.path + ".\n" + pick.why});
        EXPECT_EQ(journey.Document().GetPathName(), journey.StartedOn());
        EXPECT_TRUE(ReadWholeFile(journey.StartedOn()) == saved) << "nothing was saved";
        EXPECT_GE(journey.Document().dataStore.FindDevice("DESK1"), 0);
    }
    const std::vector<std::string> atExit = journey.ExitQuestionsCancelled();
    ASSERT_FALSE(atExit.empty()) << "Exit asks for the unsaved work";
    const std::string title = std::filesystem::path(journey.StartedOn()).filename().string();
    EXPECT_TRUE(atExit.front().starts_with("Save changes to " + title + "?")) << atExit.front();
}

} // namespace
