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
#include "DialogProbe.h"
#include "EditorJourney.h"
#include "ImportExportCommandRules.h"
#include "PanelCommandRules.h"
#include "PickedFiles.h"
#include "QJTemplateFiles.h"
#include "TestFiles.h"

#include <QApplication>
#include <QFileDialog>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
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

} // namespace
