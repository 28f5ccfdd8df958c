#include "CKor32Editor.h"
#include "CMainFrame.h"
#include "CSampleInstallation.h"
#include "CStandardButtons.h"
#include "CVarcDoc.h"
#include "CSingleDocTemplate.h"
#include "CWorkingView.h"
#include "DialogProbe.h"
#include "EditorJourney.h"
#include "MessageBox.h"
#include "TestFiles.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDockWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <signal.h>

namespace
{

namespace fs = std::filesystem;

constexpr const char* kChangedDestination = "VTR    2";
constexpr const char* kEditSessionQuestion = "Edit session for KOR32_Panel still active. Save?";

// What the user left unsaved in the panel when the editor was ended.
enum class Unsaved
{
    kNothing,
    // The panel's OK wrote it into the store; no save into the document.
    kConfirmedChange,
    // Left on the panel's tab without OK.
    kParkedChange,
    // Still on the panel's shown tab, without OK.
    kShownChange,
};

// A stop signal the user did not send.
struct StopCase
{
    int signal;
    Unsaved unsaved;
};

const char* UnsavedName(Unsaved unsaved)
{
    switch (unsaved)
    {
    case Unsaved::kConfirmedChange:
        return "WithAConfirmedChange";
    case Unsaved::kParkedChange:
        return "WithAChangeLeftOnItsTab";
    case Unsaved::kShownChange:
        return "WithAChangeOnTheShownTab";
    default:
        return "WithNothingUnsaved";
    }
}

std::string CaseName(const StopCase& stop)
{
    return std::string(stop.signal == SIGHUP ? "Hangup" : "Terminate") + UnsavedName(stop.unsaved);
}

void PrintTo(const StopCase& stop, std::ostream* out)
{
    *out << CaseName(stop);
}

class StopSignalSteps : public ::testing::Test
{
public:
    EditorJourney journey;

    fs::path Installation() const { return fs::path(journey.StartedOn()).parent_path(); }

    CKor32Editor* OpenPanel()
    {
        if (!journey.OpenPanel(CSampleInstallation::kKorPanel))
            return nullptr;
        return dynamic_cast<CKor32Editor*>(journey.View().CurrentEditor());
    }

    // Another destination dragged onto the panel's default-destination box,
    // then the panel's OK, another tab or nothing more.
    void ChangePanel(Unsaved how)
    {
        CKor32Editor* panel = OpenPanel();
        ASSERT_NE(panel, nullptr) << journey.MessageTexts();
        QTreeWidgetItem* destination = journey.PaneItem(CPaneVisibility::kDestinations,
                                                        {"Destinations", QString(kChangedDestination) + "  (V  2)"});
        ASSERT_NE(destination, nullptr);
        journey.Drag(CPaneVisibility::kDestinations, destination,
                     journey.View().StandardButton(CStandardButtons::kDefaultDestination).geometry().center());
        ASSERT_EQ(panel->DefaultDestination(), kChangedDestination);
        if (how == Unsaved::kConfirmedChange)
        {
            journey.View().StandardButton(CStandardButtons::kOk).click();
            journey.Settle();
        }
        else if (how == Unsaved::kParkedChange)
        {
            journey.ChooseTab("System");
        }
    }

    // Whether a box since then began with the text.
    bool Asked(const std::string& text, size_t since)
    {
        const std::vector<std::string> texts = journey.Messages().Texts();
        return std::any_of(texts.begin() + static_cast<std::ptrdiff_t>(since), texts.end(),
                           [&text](const std::string& shown) { return shown.starts_with(text); });
    }
};

class StopSignalJourney : public StopSignalSteps, public ::testing::WithParamInterface<StopCase>
{
};

// The lock goes either way; a change the user did not save waits beside
// the last saved state, the next open asks, and No keeps it. Without a
// change the editor ends as an Exit does and the next open asks nothing.
TEST_P(StopSignalJourney, KeepsUnsavedWorkForTheNextOpenToOffer)
{
    ASSERT_FALSE(journey.StartedOn().empty()) << journey.MessageTexts();
    const CKor32Editor* saved = OpenPanel();
    ASSERT_NE(saved, nullptr) << journey.MessageTexts();
    const std::string savedDestination = saved->DefaultDestination();
    ASSERT_NE(savedDestination, kChangedDestination);
    journey.View().StandardButton(CStandardButtons::kCancel).click();
    journey.Settle();
    const bool changed = GetParam().unsaved != Unsaved::kNothing;
    if (changed)
    {
        ASSERT_NO_FATAL_FAILURE(ChangePanel(GetParam().unsaved));
    }

    ASSERT_TRUE(journey.EndBySignal(GetParam().signal));

    EXPECT_FALSE(fs::exists(Installation() / "varc.lock"));
    const size_t shown = journey.Messages().Texts().size();
    journey.Messages().Push(IDNO);
    ASSERT_TRUE(journey.Restart()) << journey.MessageTexts();
    EXPECT_EQ(Asked(CVarcDoc::kRevertQuestion, shown), changed) << journey.MessageTexts();
    const std::vector<std::string> texts = journey.Messages().Texts();
    EXPECT_EQ(std::any_of(texts.begin() + static_cast<std::ptrdiff_t>(shown), texts.end(),
                          [](const std::string& text) { return text.starts_with("The changes that were not saved"); }),
              changed)
        << "the user is told what was kept" << journey.MessageTexts();
    CKor32Editor* panel = OpenPanel();
    ASSERT_NE(panel, nullptr) << journey.MessageTexts();
    EXPECT_EQ(panel->DefaultDestination(), changed ? kChangedDestination : savedDestination);
}

INSTANTIATE_TEST_SUITE_P(Signals, StopSignalJourney,
                         ::testing::Values(StopCase{SIGHUP, Unsaved::kConfirmedChange},
                                           StopCase{SIGTERM, Unsaved::kConfirmedChange},
                                           StopCase{SIGHUP, Unsaved::kParkedChange},
                                           StopCase{SIGTERM, Unsaved::kParkedChange},
                                           StopCase{SIGHUP, Unsaved::kShownChange}, StopCase{SIGHUP, Unsaved::kNothing},
                                           StopCase{SIGTERM, Unsaved::kNothing}),
                         [](const ::testing::TestParamInfo<StopCase>& info) { return CaseName(info.param); });

// A popup menu runs its own event loop, which held up the end for as long
// as the menu stayed open: the stop closes it as Escape does, and the
// editor ends at once with the change kept.
using StopSignalWithAMenuOpen = StopSignalSteps;

TEST_F(StopSignalWithAMenuOpen, EndsWithinThreeSecondsKeepingTheWork)
{
    constexpr std::chrono::milliseconds kPromptEnd{3000};
    ASSERT_FALSE(journey.StartedOn().empty()) << journey.MessageTexts();
    ASSERT_NO_FATAL_FAILURE(ChangePanel(Unsaved::kConfirmedChange));
    bool rightClicked = false;

    ASSERT_TRUE(journey.EndBySignalDuring(
        SIGTERM, [&] { rightClicked = journey.RightClickDevice(CSampleInstallation::kZebPanel); },
        [](QWidget& window) { return qobject_cast<QMenu*>(&window) != nullptr; }))
        << journey.MessageTexts();

    EXPECT_TRUE(rightClicked);
    EXPECT_LT(journey.StopTook(), kPromptEnd);
    EXPECT_FALSE(fs::exists(Installation() / "varc.lock"));
    journey.Messages().Push(IDNO);
    ASSERT_TRUE(journey.Restart()) << journey.MessageTexts();
    CKor32Editor* panel = OpenPanel();
    ASSERT_NE(panel, nullptr) << journey.MessageTexts();
    EXPECT_EQ(panel->DefaultDestination(), kChangedDestination);
}

// How the user comes to "Edit session for KOR32_Panel still active. Save?"
// with CAM 2 dropped on a free key of the panel: File > Save from the
// system overview (the panel's tab left), or Exit from the panel's tab.
struct SaveOfAnEdit
{
    const char* name;
    bool leavesTheTab;
    int command;
    // The answer to "Save changes to Sample.vrc?" on the way, clicked
    // with the mouse; 0 where it is not asked.
    int saveChangesAnswer;
};

class StopDuringTheEditSessionQuestion : public StopSignalSteps, public ::testing::WithParamInterface<SaveOfAnEdit>
{
};

// The stop closes the real box through the real stop watcher: as the
// answer that keeps the edit, the save stops before it writes anything,
// and the stop keeps the work for the next start to offer.
TEST_P(StopDuringTheEditSessionQuestion, KeepsThePanelEditForTheNextStart)
{
    ASSERT_FALSE(journey.StartedOn().empty()) << journey.MessageTexts();
    ASSERT_NE(OpenPanel(), nullptr) << journey.MessageTexts();
    const int key = journey.DropSourceOnFreeKey("CAM    2  (C  2)");
    ASSERT_NE(key, -1);
    if (GetParam().leavesTheTab)
        journey.ChooseTab("System");
    const std::string savedDocument = ReadWholeFile(journey.StartedOn());
    if (GetParam().saveChangesAnswer != 0)
        DialogProbe::WhenModalShown(
            [](DialogProbe& modal)
            {
                auto* box = qobject_cast<QMessageBox*>(&modal.Dialog());
                ASSERT_NE(box, nullptr);
                ASSERT_TRUE(box->text().startsWith("Save changes to Sample.vrc?")) << box->text().toStdString();
                QAbstractButton* yes = box->button(QMessageBox::Yes);
                ASSERT_NE(yes, nullptr);
                QTest::mouseClick(yes, Qt::LeftButton, Qt::NoModifier, yes->rect().center());
            });
    const auto asked = [](QWidget& window)
    {
        auto* box = qobject_cast<QMessageBox*>(&window);
        return box != nullptr && box->text().toStdString() == kEditSessionQuestion;
    };

    ASSERT_TRUE(journey.EndBySignalDuring(
        SIGTERM, [this] { journey.Click(GetParam().command); }, asked))
        << journey.MessageTexts();

    EXPECT_EQ(ReadWholeFile(journey.StartedOn()), savedDocument) << "the save stopped before it wrote";
    EXPECT_FALSE(fs::exists(Installation() / "varc.lock"));
    const size_t shown = journey.Messages().Texts().size();
    journey.Messages().Push(IDNO);
    ASSERT_TRUE(journey.Restart()) << journey.MessageTexts();
    EXPECT_TRUE(Asked(CVarcDoc::kRevertQuestion, shown)) << journey.MessageTexts();
    CKor32Editor* panel = OpenPanel();
    ASSERT_NE(panel, nullptr) << journey.MessageTexts();
    EXPECT_EQ(panel->keyList.GetExtraText(key, 1), "CAM    2");
}

INSTANTIATE_TEST_SUITE_P(Commands, StopDuringTheEditSessionQuestion,
                         ::testing::Values(SaveOfAnEdit{"FileSave", true, CSingleDocTemplate::kFileSave, 0},
                                           SaveOfAnEdit{"ExitAnsweringYes", false, CMainFrame::ID_APP_EXIT, IDYES}),
                         [](const ::testing::TestParamInfo<SaveOfAnEdit>& info)
                         { return std::string(info.param.name); });

// Making the main window is the long step of a start: a stop that comes
// while it is made ends it at its next step, and the window is dropped
// unshown without its working view's pages, menus or panes.
TEST_F(StopSignalSteps, DuringTheMainWindowsMakingEndsItAtItsNextStep)
{
    ASSERT_FALSE(journey.StartedOn().empty()) << journey.MessageTexts();
    const auto windowBegun = []
    {
        const QWidgetList windows = QApplication::topLevelWidgets();
        return std::any_of(windows.begin(), windows.end(),
                           [](const QWidget* window) { return dynamic_cast<const CMainFrame*>(window) != nullptr; });
    };

    EXPECT_FALSE(journey.RestartStoppedWhen(windowBegun));

    CMainFrame& window = journey.Frame();
    EXPECT_EQ(window.WorkingView().PageForMode("KOR-32"), nullptr);
    EXPECT_TRUE(window.menuBar()->actions().isEmpty());
    EXPECT_TRUE(window.findChildren<QDockWidget*>().isEmpty());
    EXPECT_FALSE(window.isVisible());
    EXPECT_FALSE(fs::exists(Installation() / "varc.lock"));
}

} // namespace
