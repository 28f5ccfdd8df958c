#include "CDeviceInfoDlg.h"
#include "CDeviceNameDlg.h"
#include "CJR4EditDlg.h"
#include "CKor32Editor.h"
#include "CKORNewPanelTypeSelDlg.h"
#include "CFENButton.h"
#include "CMainFrame.h"
#include "CSampleInstallation.h"
#include "CStandardButtons.h"
#include "CVarcDoc.h"
#include "CVarcApp.h"
#include "CWorkingView.h"
#include "CWorkingViewPage.h"
#include "CZEBQJDlg.h"
#include "DataStoreTree.h"
#include "DeviceMenuRules.h"
#include "DialogProbe.h"
#include "EditorJourney.h"
#include "MessageBox.h"
#include "QJMenuCells.h"

#include <QPushButton>

#include <gtest/gtest.h>

namespace
{

constexpr const char* kDym = "DYM1";
constexpr int kPanelAddCommand = 32804; // Panel > Add Panel
constexpr int kUserRequested = 1;

class ExitQuestionSteps : public ::testing::Test
{
public:
    EditorJourney journey;

    // The sample installation with a DYM panel added, waiting to be
    // programmed, and saved: nothing is left to ask about.
    void SetUp() override
    {
        ASSERT_FALSE(journey.StartedOn().empty()) << journey.MessageTexts();
        ASSERT_TRUE(journey.AddPanel(kDym, "DYM-16160")) << journey.MessageTexts();
        journey.App().AddDeviceDescription(kDym, "DYM-16160", "", "", 1, kUserRequested);
        journey.App().UpdateDeviceDescription(kDym, 1, kUserRequested);
        journey.Press(QKeySequence("Ctrl+S"));
        ASSERT_FALSE(journey.Document().IsModified()) << journey.MessageTexts();
    }

    // The shown OK or Cancel of the device's editor: a panel editor's
    // picture button, or the controller's dialog button; null when none
    // shows.
    QPushButton* EditorButton(int standard)
    {
        QPushButton& picture = journey.View().StandardButton(standard);
        if (picture.isVisible())
            return &picture;
        return journey.ViewButton(standard == CStandardButtons::kOk ? "OK" : "Cancel");
    }

    void Open(const char* device)
    {
        ASSERT_TRUE(journey.DoubleClickDevice(device));
        ASSERT_TRUE(journey.Settle([&] { return EditorButton(CStandardButtons::kCancel) != nullptr; })) << device;
    }

    void Press(int standard)
    {
        QPushButton* button = EditorButton(standard);
        ASSERT_NE(button, nullptr) << standard;
        button->click();
        journey.Settle();
    }

    void OpenAndPress(const char* device, int standard)
    {
        ASSERT_NO_FATAL_FAILURE(Open(device));
        ASSERT_NO_FATAL_FAILURE(Press(standard));
    }

    void OpenAndLeave(const char* device)
    {
        ASSERT_NO_FATAL_FAILURE(Open(device));
        journey.ChooseTab("System");
    }

    // The QJ panel's first menu renamed in its menus grid.
    void ChangeQJPanel()
    {
        ASSERT_NO_FATAL_FAILURE(Open(CSampleInstallation::kPanel));
        CZEBQJDlg* dialog = journey.View().QJPanelDialog();
        ASSERT_NE(dialog, nullptr);
        ASSERT_EQ(dialog->MenusGrid().GetItemText(1, 1), "Main");
        EditQJMenuCell(*dialog, 1, 1, "Studio");
    }

    // "Max Inputs" typed on the controller's tab and not confirmed.
    void ChangeController()
    {
        ASSERT_NO_FATAL_FAILURE(Open(CSampleInstallation::kController));
        CJR4EditDlg* shown = nullptr;
        for (CJR4EditDlg* dialog : journey.View().findChildren<CJR4EditDlg*>())
            if (dialog->isVisible())
                shown = dialog;
        ASSERT_NE(shown, nullptr);
        DialogProbe(*shown).Edit(CJR4EditDlg::kMaxInputs, "96");
    }

    // Another destination dragged from its pane onto the panel's
    // default-destination box.
    void ChangePanel()
    {
        ASSERT_NO_FATAL_FAILURE(Open(CSampleInstallation::kKorPanel));
        auto* panel = dynamic_cast<CKor32Editor*>(journey.View().CurrentEditor());
        ASSERT_NE(panel, nullptr);
        QTreeWidgetItem* destination =
            journey.PaneItem(CPaneVisibility::kDestinations, {"Destinations", "VTR    2  (V  2)"});
        ASSERT_NE(destination, nullptr);
        journey.Drag(CPaneVisibility::kDestinations, destination,
                     journey.View().StandardButton(CStandardButtons::kDefaultDestination).geometry().center());
        ASSERT_EQ(panel->DefaultDestination(), "VTR    2");
    }

    // The name prompt of a new panel answered with the name and OK, or
    // Cancel; after OK the model chooser is cancelled.
    static void CancelNewPanel(bool nameGiven)
    {
        DialogProbe::WhenModalShown(
            [nameGiven](DialogProbe& prompt)
            {
                if (!nameGiven)
                {
                    prompt.Click(IDCANCEL);
                    return;
                }
                prompt.Edit(CDeviceNameDlg::kName, "DESK1");
                DialogProbe::ClickWhenShown(IDCANCEL);
                prompt.Click(IDOK);
            });
    }

    void DragNewPanel(bool nameGiven)
    {
        QTreeWidgetItem* item =
            journey.PaneItem(CPaneVisibility::kDataStoreDevices,
                             {DataStoreTree::kRoot, DataStoreTree::kCreateNew, DataStoreTree::kNewPanel});
        ASSERT_NE(item, nullptr);
        CancelNewPanel(nameGiven);
        journey.Drag(CPaneVisibility::kDataStoreDevices, item, QPoint(200, 450));
        ASSERT_LT(journey.Document().dataStore.FindDevice("DESK1"), 0);
    }

    // The devices that ask to be programmed, the DYM panel among them, are
    // not on line: each is refused with its message.
    void ProgramChangedDevices()
    {
        journey.ChooseTab("Devices Info");
        CWorkingViewPage* page = journey.View().PageForMode("viewdevicesinfo");
        ASSERT_NE(page, nullptr);
        const size_t shown = journey.Messages().Texts().size();
        DialogProbe(*page->Window()).Click(CDeviceInfoDlg::kProgramChanged);
        journey.Settle();
        const std::vector<std::string> texts = journey.Messages().Texts();
        ASSERT_GT(texts.size(), shown) << "some device asks to be programmed";
        for (size_t text = shown; text < texts.size(); ++text)
            EXPECT_NE(texts[text].find("cannot be program.It's offline"), std::string::npos) << texts[text];
        journey.ChooseTab("System");
    }

    // File > Exit; a save question is answered Cancel, so that the window
    // stays. The texts of what Exit asked.
    std::vector<std::string> ExitQuestions()
    {
        const size_t shown = journey.Messages().Texts().size();
        journey.Messages().Push(IDCANCEL);
        journey.Click(CMainFrame::ID_APP_EXIT);
        const std::vector<std::string> texts = journey.Messages().Texts();
        return {texts.begin() + static_cast<std::ptrdiff_t>(shown), texts.end()};
    }
};

// What the user does since the installation was last saved, and whether
// that changed it.
struct UserActions
{
    const char* name;
    void (*run)(ExitQuestionSteps& test);
    bool changes;
};

const UserActions kActions[] = {
    {"DymOpenedAndCancelled", [](ExitQuestionSteps& test) { test.OpenAndPress(kDym, CStandardButtons::kCancel); },
     false},
    {"KorOpenedAndCancelled",
     [](ExitQuestionSteps& test) { test.OpenAndPress(CSampleInstallation::kKorPanel, CStandardButtons::kCancel); },
     false},
    {"ZebOpenedAndCancelled",
     [](ExitQuestionSteps& test) { test.OpenAndPress(CSampleInstallation::kZebPanel, CStandardButtons::kCancel); },
     false},
    {"ControllerOpenedAndCancelled",
     [](ExitQuestionSteps& test) { test.OpenAndPress(CSampleInstallation::kController, CStandardButtons::kCancel); },
     false},
    {"KorEditedFromTheDeviceMenuAndCancelled",
     [](ExitQuestionSteps& test)
     {
         ASSERT_TRUE(test.journey.UseDeviceMenu(CSampleInstallation::kKorPanel, DeviceMenuRules::ID_EDIT));
         ASSERT_NO_FATAL_FAILURE(test.Press(CStandardButtons::kCancel));
     },
     false},
    {"KorConfirmedUntouched",
     [](ExitQuestionSteps& test) { test.OpenAndPress(CSampleInstallation::kKorPanel, CStandardButtons::kOk); }, false},
    {"SourcesTabVisitedAndLeft",
     [](ExitQuestionSteps& test)
     {
         test.journey.ChooseTab("Sources");
         test.journey.ChooseTab("System");
     },
     false},
    {"KorLeftUntouchedOnItsTab", [](ExitQuestionSteps& test) { test.OpenAndLeave(CSampleInstallation::kKorPanel); },
     false},
    {"QJLeftUntouchedOnItsTab", [](ExitQuestionSteps& test) { test.OpenAndLeave(CSampleInstallation::kPanel); }, false},
    {"QJOpenedAndCancelled",
     [](ExitQuestionSteps& test) { test.OpenAndPress(CSampleInstallation::kPanel, CStandardButtons::kCancel); }, false},
    {"QJConfirmedUntouched",
     [](ExitQuestionSteps& test) { test.OpenAndPress(CSampleInstallation::kPanel, CStandardButtons::kOk); }, false},
    {"ControllerLeftUntouchedOnItsTab",
     [](ExitQuestionSteps& test) { test.OpenAndLeave(CSampleInstallation::kController); }, false},
    {"NewPanelDraggedAndItsNameCancelled", [](ExitQuestionSteps& test) { test.DragNewPanel(false); }, false},
    {"NewPanelDraggedAndItsModelCancelled", [](ExitQuestionSteps& test) { test.DragNewPanel(true); }, false},
    {"AddPanelNameCancelled",
     [](ExitQuestionSteps& test)
     {
         ExitQuestionSteps::CancelNewPanel(false);
         ASSERT_TRUE(test.journey.Click(kPanelAddCommand));
     },
     false},
    {"ProgramChangedDevicesAllRefused", [](ExitQuestionSteps& test) { test.ProgramChangedDevices(); }, false},
    {"ControllerChangeLeftOnItsTab",
     [](ExitQuestionSteps& test)
     {
         ASSERT_NO_FATAL_FAILURE(test.ChangeController());
         test.journey.ChooseTab("System");
     },
     true},
    {"ControllerChangeConfirmed",
     [](ExitQuestionSteps& test)
     {
         ASSERT_NO_FATAL_FAILURE(test.ChangeController());
         ASSERT_NO_FATAL_FAILURE(test.Press(CStandardButtons::kOk));
     },
     true},
    {"PanelChangeLeftOnItsTab",
     [](ExitQuestionSteps& test)
     {
         ASSERT_NO_FATAL_FAILURE(test.ChangePanel());
         test.journey.ChooseTab("System");
     },
     true},
    {"QJChangeLeftOnItsTab",
     [](ExitQuestionSteps& test)
     {
         ASSERT_NO_FATAL_FAILURE(test.ChangeQJPanel());
         test.journey.ChooseTab("System");
     },
     true},
    {"QJChangeConfirmed",
     [](ExitQuestionSteps& test)
     {
         ASSERT_NO_FATAL_FAILURE(test.ChangeQJPanel());
         ASSERT_NO_FATAL_FAILURE(test.Press(CStandardButtons::kOk));
     },
     true},
    {"PanelChangeConfirmed",
     [](ExitQuestionSteps& test)
     {
         ASSERT_NO_FATAL_FAILURE(test.ChangePanel());
         ASSERT_NO_FATAL_FAILURE(test.Press(CStandardButtons::kOk));
     },
     true},
};

class ExitQuestionJourney : public ExitQuestionSteps, public ::testing::WithParamInterface<UserActions>
{
};

// Only a change marks the installation modified: after actions that change
// nothing Exit closes without a question; after a change saved by a device
// editor, or left unsaved on a device's tab, Exit asks whether to save.
TEST_P(ExitQuestionJourney, ExitAsksToSaveOnlyAfterAChange)
{
    ASSERT_NO_FATAL_FAILURE(GetParam().run(*this));
    EXPECT_EQ(journey.Document().IsModified(), GetParam().changes) << journey.MessageTexts();

    const std::vector<std::string> asked = ExitQuestions();

    if (GetParam().changes)
        EXPECT_EQ(asked, std::vector<std::string>{"Save changes to Sample.vrc?"});
    else
        EXPECT_TRUE(asked.empty()) << journey.MessageTexts();
    EXPECT_EQ(journey.Frame().isVisible(), GetParam().changes) << "Exit closes the window unless it was cancelled";
}

INSTANTIATE_TEST_SUITE_P(Actions, ExitQuestionJourney, testing::ValuesIn(kActions),
                         [](const testing::TestParamInfo<UserActions>& info) { return std::string(info.param.name); });

} // namespace
