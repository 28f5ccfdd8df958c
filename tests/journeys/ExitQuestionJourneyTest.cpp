#include "CBinEditor.h"
#include "CBinNameEditor.h"
#include "CCategoryEditor.h"
#include "CCategoryNameDlg.h"
#include "CDeviceInfoDlg.h"
#include "CDeviceListCtrl.h"
#include "CDeviceNameDlg.h"
#include "CJR4EditDlg.h"
#include "CKor32Editor.h"
#include "CKORNewPanelTypeSelDlg.h"
#include "CFENButton.h"
#include "CMainFrame.h"
#include "CMainWinTab.h"
#include "CSampleInstallation.h"
#include "CStandardButtons.h"
#include "CVarcDoc.h"
#include "CVarcApp.h"
#include "CWorkingView.h"
#include "CWorkingViewPage.h"
#include "CZEBQJDlg.h"
#include "DataStoreTree.h"
#include "DeviceMenuRules.h"
#include "DialogHands.h"
#include "DialogProbe.h"
#include "EditorJourney.h"
#include "ImportExportCommandRules.h"
#include "CMainMenuPropPage.h"
#include "CMenuPropertySheet.h"
#include "CCfgMenu.h"
#include "CCfgPanelQJ32.h"
#include "CCfgQJ32Editor.h"
#include "CGridWidget.h"
#include "CJR4Editor.h"
#include "CDeviceTreePane.h"
#include "CMultiTree.h"
#include "CQtMessageBoxResponder.h"
#include "MessageBox.h"
#include "QJMenuCells.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <ostream>
#include <signal.h>
#include <tuple>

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

    // CAM 2 dragged from the Sources pane onto the panel's first free
    // source key; the panel stays shown, its edit neither confirmed nor left.
    void PutCameraOnAFreeKey()
    {
        ASSERT_NO_FATAL_FAILURE(Open(CSampleInstallation::kKorPanel));
        freeKey = journey.DropSourceOnFreeKey("CAM    2  (C  2)");
        ASSERT_NE(freeKey, -1);
        ASSERT_EQ(journey.View().CurrentEditor()->keyList.GetExtraText(freeKey, 1), kCamera);
    }

    // What the KOR32 panel holds on the key the camera went onto.
    std::string KeyText()
    {
        EXPECT_NE(freeKey, -1);
        CVarcEditor* panel = journey.View().CurrentEditor();
        return panel != nullptr ? panel->keyList.GetExtraText(freeKey, 1) : "<no panel>";
    }

    // A description typed for the QJ panel's first menu, as the user types
    // it into the menu sheet; the panel stays shown.
    void TypeQJMenuDescription()
    {
        journey.Frame().resize(1600, 1000);
        ASSERT_NO_FATAL_FAILURE(Open(CSampleInstallation::kPanel));
        CZEBQJDlg* dialog = journey.View().QJPanelDialog();
        ASSERT_NE(dialog, nullptr);
        auto* menus = DialogProbe(*dialog).Find<CGridWidget>(CZEBQJDlg::kMenusGrid);
        QRect cell;
        ASSERT_TRUE(menus->Grid().GetCellRect(1, 1, cell));
        QTest::mouseClick(menus->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
        journey.Settle();
        auto* description =
            dialog->MenuSheet().findChild<QLineEdit*>(CDialog::ControlName(CMainMenuPropPage::kDescription));
        ASSERT_NE(description, nullptr);
        QTest::mouseClick(description, Qt::LeftButton);
        QTest::keyClicks(description, kDescription);
        journey.Settle();
        ASSERT_EQ(QJMenuDescription(), kDescription);
    }

    // VTR 1 dragged from the Source Devices pane onto the first empty key
    // row of the QJ panel's first menu; the panel stays shown.
    void PutVtrOnAQJRow()
    {
        journey.Frame().resize(1600, 1000);
        ASSERT_NO_FATAL_FAILURE(Open(CSampleInstallation::kPanel));
        CZEBQJDlg* dialog = journey.View().QJPanelDialog();
        ASSERT_NE(dialog, nullptr);
        qjRow = 1;
        while (qjRow < dialog->ButtonsGrid().GetRowCount() && !dialog->ButtonsGrid().GetItemText(qjRow, 1).empty())
            ++qjRow;
        const QList<QTreeWidgetItem*> vtr = journey.Pane(CPaneVisibility::kSourcesChecked)
                                                .Tree()
                                                .findItems(kVtr, Qt::MatchStartsWith | Qt::MatchRecursive);
        ASSERT_FALSE(vtr.isEmpty());
        auto* buttons = DialogProbe(*dialog).Find<CGridWidget>(CZEBQJDlg::kButtonsGrid);
        QRect row;
        ASSERT_TRUE(dialog->ButtonsGrid().GetCellRect(qjRow, 2, row));
        journey.Drag(CPaneVisibility::kSourcesChecked, vtr.front(),
                     buttons->viewport()->mapTo(&journey.View(), row.center()));
        ASSERT_EQ(QJRowSource(), kVtr) << journey.MessageTexts();
    }

    // The source on the QJ panel's key row the VTR went onto.
    std::string QJRowSource()
    {
        CZEBQJDlg* dialog = journey.View().QJPanelDialog();
        return dialog != nullptr ? dialog->ButtonsGrid().GetItemText(qjRow, 2) : "<no dialog>";
    }

    // The description of the QJ panel's first menu as its dialog shows it.
    std::string QJMenuDescription()
    {
        CZEBQJDlg* dialog = journey.View().QJPanelDialog();
        return dialog != nullptr ? dialog->Model().GetFirstPanel()->Menu(0)->description : "<no dialog>";
    }

    // "Max Inputs" typed on the controller's tab, as the user types it.
    void TypeControllerMaxInputs()
    {
        ASSERT_NO_FATAL_FAILURE(Open(CSampleInstallation::kController));
        CJR4EditDlg* shown = journey.ShownController();
        ASSERT_NE(shown, nullptr);
        auto* field = DialogProbe(*shown).Find<QLineEdit>(CJR4EditDlg::kMaxInputs);
        ASSERT_NE(field, nullptr);
        QTest::mouseClick(field, Qt::LeftButton);
        field->selectAll();
        QTest::keyClicks(field, kMaxInputs);
        journey.Settle();
    }

    std::string ControllerMaxInputs()
    {
        CJR4EditDlg* shown = journey.ShownController();
        return shown != nullptr ? DialogProbe(*shown).Text(CJR4EditDlg::kMaxInputs) : "<no controller>";
    }

    // The shown editor's own "Save", which keeps its tab open.
    void ClickOwnSave() { ASSERT_TRUE(journey.ClickOwnSave()); }

    static constexpr const char* kMaxInputs = "96";
    static constexpr const char* kCamera = "CAM    2";
    static constexpr const char* kDescription = "Studio A";
    static constexpr const char* kVtr = "VTR    1";
    int freeKey = -1;
    int qjRow = -1;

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
};

// What the user does since the installation was last saved, and whether
// that changed it.
struct UserActions
{
    const char* name;
    void (*run)(ExitQuestionSteps& test);
    bool changes;
    // The device whose edit is left parked with a change, which the
    // question names.
    const char* parkedEdit = nullptr;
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
    {"DevicesInfoSavedUnchanged",
     [](ExitQuestionSteps& test)
     {
         CDeviceInfoDlg* panel = test.journey.ShownDevicesInfo();
         ASSERT_NE(panel, nullptr);
         DialogHands::Click(*panel, IDOK);
         test.journey.Settle();
         test.journey.ChooseTab("System");
     },
     false},
    {"ControllerImportRefusedThenControllerLookedAt",
     [](ExitQuestionSteps& test)
     {
         ASSERT_TRUE(test.journey.Click(ImportExportCommandRules::kImportControllerConf));
         test.OpenAndLeave(CSampleInstallation::kController);
     },
     false},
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
     true, CSampleInstallation::kController},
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
     true, CSampleInstallation::kKorPanel},
    {"QJChangeLeftOnItsTab",
     [](ExitQuestionSteps& test)
     {
         ASSERT_NO_FATAL_FAILURE(test.ChangeQJPanel());
         test.journey.ChooseTab("System");
     },
     true, CSampleInstallation::kPanel},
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

    const std::vector<std::string> asked = journey.ExitQuestionsCancelled();

    if (GetParam().changes)
    {
        const char* parked = GetParam().parkedEdit;
        EXPECT_EQ(asked, std::vector<std::string>{
                             "Save changes to Sample.vrc?" +
                             (parked != nullptr ? "\n\nThe edits of " + std::string(parked) + " are not stored yet."
                                                : std::string())});
    }
    else
        EXPECT_TRUE(asked.empty()) << journey.MessageTexts();
    EXPECT_EQ(journey.Frame().isVisible(), GetParam().changes) << "Exit closes the window unless it was cancelled";
}

INSTANTIATE_TEST_SUITE_P(Actions, ExitQuestionJourney, testing::ValuesIn(kActions),
                         [](const testing::TestParamInfo<UserActions>& info) { return std::string(info.param.name); });

// An edit on the panel shown when the user chooses File > Exit, never
// confirmed nor left, answered at Exit.
struct ShownEdit
{
    const char* name;
    const char* panel;
    void (ExitQuestionSteps::*make)();
    // What the panel, opened again, holds: the edit or what was saved.
    std::string (ExitQuestionSteps::*held)();
    std::string edited;
    int answer;
};

const ShownEdit kShownEdits[] = {
    {"KorKeyYes", CSampleInstallation::kKorPanel, &ExitQuestionSteps::PutCameraOnAFreeKey, &ExitQuestionSteps::KeyText,
     ExitQuestionSteps::kCamera, IDYES},
    {"KorKeyNo", CSampleInstallation::kKorPanel, &ExitQuestionSteps::PutCameraOnAFreeKey, &ExitQuestionSteps::KeyText,
     ExitQuestionSteps::kCamera, IDNO},
    {"KorKeyCancel", CSampleInstallation::kKorPanel, &ExitQuestionSteps::PutCameraOnAFreeKey,
     &ExitQuestionSteps::KeyText, ExitQuestionSteps::kCamera, IDCANCEL},
    {"QJDescriptionYes", CSampleInstallation::kPanel, &ExitQuestionSteps::TypeQJMenuDescription,
     &ExitQuestionSteps::QJMenuDescription, ExitQuestionSteps::kDescription, IDYES},
    {"QJDescriptionNo", CSampleInstallation::kPanel, &ExitQuestionSteps::TypeQJMenuDescription,
     &ExitQuestionSteps::QJMenuDescription, ExitQuestionSteps::kDescription, IDNO},
    {"QJDescriptionCancel", CSampleInstallation::kPanel, &ExitQuestionSteps::TypeQJMenuDescription,
     &ExitQuestionSteps::QJMenuDescription, ExitQuestionSteps::kDescription, IDCANCEL},
    {"QJRowYes", CSampleInstallation::kPanel, &ExitQuestionSteps::PutVtrOnAQJRow, &ExitQuestionSteps::QJRowSource,
     ExitQuestionSteps::kVtr, IDYES},
    {"QJRowNo", CSampleInstallation::kPanel, &ExitQuestionSteps::PutVtrOnAQJRow, &ExitQuestionSteps::QJRowSource,
     ExitQuestionSteps::kVtr, IDNO},
    {"QJRowCancel", CSampleInstallation::kPanel, &ExitQuestionSteps::PutVtrOnAQJRow, &ExitQuestionSteps::QJRowSource,
     ExitQuestionSteps::kVtr, IDCANCEL},
};

class ShownEditAtExit : public ExitQuestionSteps, public ::testing::WithParamInterface<ShownEdit>
{
};

// The edit on the shown panel is a change of the installation: Exit asks,
// naming the panel; Yes stores it (the edit's own question answered Yes),
// No drops it, Cancel leaves the editor on the panel with the edit.
TEST_P(ShownEditAtExit, ExitAsksNamingThePanelAndTheAnswerDecides)
{
    const ShownEdit& edit = GetParam();
    ASSERT_NO_FATAL_FAILURE((this->*edit.make)());
    const size_t shown = journey.Messages().Texts().size();
    journey.Messages().Push(edit.answer);
    if (edit.answer == IDYES)
        journey.Messages().Push(IDYES);

    journey.Click(CMainFrame::ID_APP_EXIT);

    const std::vector<std::string> texts = journey.Messages().Texts();
    ASSERT_GT(texts.size(), shown) << "Exit asks";
    EXPECT_EQ(texts[shown],
              "Save changes to Sample.vrc?\n\nThe edits of " + std::string(edit.panel) + " are not stored yet.");
    if (edit.answer == IDCANCEL)
    {
        EXPECT_TRUE(journey.Frame().isVisible());
        ASSERT_TRUE(journey.Settle([&] { return (this->*edit.held)() == edit.edited; })) << "the panel shows the edit";
        const CMainWinTab& tabs = journey.Frame().TabStrip();
        EXPECT_EQ(tabs.GetItemText(tabs.CurrentIndex()), edit.panel);
        EXPECT_TRUE(journey.Document().IsModified());
        return;
    }
    EXPECT_FALSE(journey.Frame().isVisible());
    ASSERT_TRUE(journey.Restart()) << journey.MessageTexts();
    ASSERT_NO_FATAL_FAILURE(Open(edit.panel));
    EXPECT_EQ((this->*edit.held)() == edit.edited, edit.answer == IDYES) << (this->*edit.held)();
}

INSTANTIATE_TEST_SUITE_P(Answers, ShownEditAtExit, testing::ValuesIn(kShownEdits),
                         [](const testing::TestParamInfo<ShownEdit>& info) { return std::string(info.param.name); });

// A change stored by the device editor's own Save button, the editor left
// open on its tab.
struct OwnSave
{
    const char* name;
    const char* device;
    void (ExitQuestionSteps::*change)();
    std::string (ExitQuestionSteps::*held)();
    std::string changed;
};

const OwnSave kOwnSaves[] = {
    {"Controller", CSampleInstallation::kController, &ExitQuestionSteps::TypeControllerMaxInputs,
     &ExitQuestionSteps::ControllerMaxInputs, ExitQuestionSteps::kMaxInputs},
    {"QJPanel", CSampleInstallation::kPanel, &ExitQuestionSteps::TypeQJMenuDescription,
     &ExitQuestionSteps::QJMenuDescription, ExitQuestionSteps::kDescription},
};

class OwnSaveThenExit : public ExitQuestionSteps, public ::testing::WithParamInterface<OwnSave>
{
};

// The editor's own Save settled its session: Exit and its Yes store the
// installation with no word about that session, no store key shows in any
// box, and the change is there after a restart.
TEST_P(OwnSaveThenExit, YesStoresWithoutAFalseErrorOrAStoreKey)
{
    const OwnSave& save = GetParam();
    ASSERT_NO_FATAL_FAILURE((this->*save.change)());
    ASSERT_NO_FATAL_FAILURE(ClickOwnSave());
    const size_t shown = journey.Messages().Texts().size();

    journey.Click(CMainFrame::ID_APP_EXIT);

    const std::vector<std::string> texts = journey.Messages().Texts();
    EXPECT_EQ(std::vector<std::string>(texts.begin() + static_cast<std::ptrdiff_t>(shown), texts.end()),
              std::vector<std::string>{"Save changes to Sample.vrc?"});
    EXPECT_FALSE(journey.Frame().isVisible());
    ASSERT_TRUE(journey.Restart()) << journey.MessageTexts();
    ASSERT_NO_FATAL_FAILURE(Open(save.device));
    EXPECT_EQ((this->*save.held)(), save.changed);
}

INSTANTIATE_TEST_SUITE_P(Editors, OwnSaveThenExit, testing::ValuesIn(kOwnSaves),
                         [](const testing::TestParamInfo<OwnSave>& info) { return std::string(info.param.name); });

// Work that a fixed tab holds until the tab is left: a category name or a
// source bin name added with OK in its name editor, a source renamed in its
// row. The tab's own question asks whether to store it.
struct FixedTabWork
{
    const char* name;
    const char* tab;
    const char* question;
    void (*make)(EditorJourney&);
    // Whether the installation's stored controller holds the work.
    bool (*stored)();
};

void PrintTo(const FixedTabWork& work, std::ostream* out)
{
    *out << work.name;
}

void AddWithNameEditor(EditorJourney& journey, const char* tab, const char* mode, int opener, const QString& caption,
                       int nameField, int addButton, const QString& name)
{
    journey.ChooseTab(tab);
    DialogHands::WhenShown(caption,
                           [&](QWidget& names)
                           {
                               DialogHands::Type(names, nameField, name);
                               DialogHands::Click(names, addButton);
                               DialogHands::Click(names, IDOK);
                           });
    DialogHands::Click(*journey.View().PageForMode(mode)->Window(), opener);
    journey.Settle();
}

// The name typed over the first row's; the key ends the edit, none leaves
// the cell's box open.
void TypeFirstSourceName(EditorJourney& journey, const QString& name, std::optional<Qt::Key> end)
{
    constexpr int kName8Column = 2;
    CDeviceListCtrl* list = journey.ShownList("Sources");
    ASSERT_NE(list, nullptr);
    journey.TypeIntoCell(*list, 0, kName8Column, name, end);
}

std::unique_ptr<CJR4Editor> StoredController()
{
    auto stored = std::make_unique<CJR4Editor>();
    EXPECT_EQ(stored->LoadByName(CSampleInstallation::kController), 1);
    return stored;
}

const FixedTabWork kFixedTabWork[] = {
    {"CategoryName", "Categories", "Changes have been made to the Source  Category table.\n\nSAVE?    ",
     [](EditorJourney& journey)
     {
         AddWithNameEditor(journey, "Categories", "categoryeditor", CCategoryEditor::kEditNames, "Edit Category Names",
                           CCategoryNameDlg::kName, CCategoryNameDlg::kAdd, "NEWCAT");
     },
     []
     {
         CategoryName found;
         return StoredController()->FindCategoryByName("NEWCAT", found) != 0;
     }},
    {"SourceBinName", "Bins", "Changes have been made to the Source Bin table.\n\nSAVE?    ",
     [](EditorJourney& journey)
     {
         AddWithNameEditor(journey, "Bins", "bineditor", CBinEditor::kSourceNames, "Source Bin Name Editor",
                           CBinNameEditor::kName, CBinNameEditor::kAdd, "NEWBIN");
     },
     []
     {
         const std::unique_ptr<CJR4Editor> stored = StoredController();
         const auto& bins = stored->SourceBins().Records();
         return std::any_of(bins.begin(), bins.end(), [](const BinSrcName& bin) { return bin.name == "NEWBIN"; });
     }},
    {"SourceRow", "Sources", "Do you want to save the changes?",
     [](EditorJourney& journey) { TypeFirstSourceName(journey, "CAM    7", Qt::Key_Return); },
     []
     {
         return StoredController()->Sources().FindKeyByName("CAM    7") >= 0;
     }},
    {"SourceNameStillTyped", "Sources", "Do you want to save the changes?",
     [](EditorJourney& journey) { TypeFirstSourceName(journey, "CAM    8", std::nullopt); },
     []
     {
         return StoredController()->Sources().FindKeyByName("CAM    8") >= 0;
     }},
};

// Exit leaves the fixed tab first: its question comes before the save's,
// and its answer decides whether the work is there after a restart, and
// whether there is anything left to save.
class FixedTabWorkAtExit : public ExitQuestionSteps, public ::testing::WithParamInterface<std::tuple<FixedTabWork, int>>
{
};

TEST_P(FixedTabWorkAtExit, TheTabsQuestionComesFirstAndDecides)
{
    const auto& [work, answer] = GetParam();
    ASSERT_NO_FATAL_FAILURE(work.make(journey));
    const size_t shown = journey.Messages().Texts().size();
    journey.Messages().Push(answer);

    journey.Click(CMainFrame::ID_APP_EXIT);

    const std::vector<std::string> texts = journey.Messages().Texts();
    ASSERT_GT(texts.size(), shown) << journey.MessageTexts();
    EXPECT_EQ(texts[shown], work.question);
    if (answer == IDYES)
    {
        ASSERT_GT(texts.size(), shown + 1) << journey.MessageTexts();
        EXPECT_EQ(texts[shown + 1], "Save changes to Sample.vrc?");
    }
    else
        EXPECT_EQ(texts.size(), shown + 1)
            << "No stored nothing, so nothing is left to save:" << journey.MessageTexts();
    EXPECT_FALSE(journey.Frame().isVisible());
    ASSERT_TRUE(journey.Restart()) << journey.MessageTexts();
    EXPECT_EQ(work.stored(), answer == IDYES) << journey.MessageTexts();
}

INSTANTIATE_TEST_SUITE_P(Answers, FixedTabWorkAtExit,
                         testing::Combine(testing::ValuesIn(kFixedTabWork), testing::Values(IDYES, IDNO)),
                         [](const testing::TestParamInfo<std::tuple<FixedTabWork, int>>& info) {
                             return std::string(std::get<0>(info.param).name) +
                                    (std::get<1>(info.param) == IDYES ? "Yes" : "No");
                         });

// A stop asks nothing: the tab's question, shown as the program shows it
// and closed by the stop, keeps the work for the next start.
class FixedTabWorkAtAStop : public ExitQuestionSteps, public ::testing::WithParamInterface<FixedTabWork>
{
};

TEST_P(FixedTabWorkAtAStop, IsKept)
{
    ASSERT_NO_FATAL_FAILURE(GetParam().make(journey));
    {
        CQtMessageBoxResponder realBoxes;
        ASSERT_TRUE(journey.EndBySignal(SIGTERM)) << journey.MessageTexts();
    }
    journey.RestartOnAnswering(journey.StartedOn(), IDNO);
    EXPECT_TRUE(GetParam().stored()) << journey.MessageTexts();
}

INSTANTIATE_TEST_SUITE_P(Tabs, FixedTabWorkAtAStop, testing::ValuesIn(kFixedTabWork),
                         [](const testing::TestParamInfo<FixedTabWork>& info) { return std::string(info.param.name); });

} // namespace
