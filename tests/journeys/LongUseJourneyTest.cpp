/*
 * Walks one editor through a chain of windows and then checks that a category name can still be
 * added. All steps share the fixture's single journey, so each starts from the tab and state the
 * step before left, and their order is part of what is tested. A modal window holds up the click
 * that opens it, so the helpers first arm a handler for the coming window and then click. The
 * handler sets a flag while the window is up, and the helper reads it once the click has returned.
 */
#include "CAddDevicePropPage.h"
#include "CCategoryEditor.h"
#include "CCategoryNameDlg.h"
#include "CDeviceListCtrl.h"
#include "CGrpNamesDlg.h"
#include "CJR4EditDlg.h"
#include "CQVListCtrl.h"
#include "CSampleInstallation.h"
#include "CWorkingView.h"
#include "CWorkingViewPage.h"
#include "DialogHands.h"
#include "DialogProbe.h"
#include "EditorJourney.h"
#include "ImportExportCommandRules.h"
#include "MessageBox.h"

#include <QApplication>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace
{

constexpr int kMasterControlConfiguration = 32808;
constexpr int kSetupAlternatePort = 32892;

// Closes the next modal window with Escape, as soon as it shows; false
// from `shown` until then.
void EscapeWhenShown(bool& shown)
{
    // Cleared before arming, so a true left from earlier use cannot pass for a window that showed.
    // The handler keeps a reference to the flag, so the caller's variable must live until the
    // window has closed.
    shown = false;
    DialogProbe::WhenModalShown(
        [&shown](DialogProbe& modal)
        {
            shown = true;
            QTest::keyClick(&modal.Dialog(), Qt::Key_Escape);
        });
}

// A long use of the controller's windows before its category names, as a
// user met it: the controller's tab, its tie lines and salvos opened and
// cancelled, the FEN controls, the alternate port and the hardware
// profile's preview closed, a source added and saved, a group name's Add
// cancelled. A category name typed and added then shows in the list, and
// OK keeps it.
class LongUseJourney : public ::testing::Test, protected DialogHands
{
protected:
    // A fatal failure here makes GoogleTest skip the test body, so no step runs on an editor that
    // did not start.
    void SetUp() override
    {
        ASSERT_FALSE(journey.StartedOn().empty()) << journey.MessageTexts();
        journey.ShowDialogs();
    }

    void ClickViewButton(const std::string& caption)
    {
        QPushButton* button = nullptr;
        // The condition stores the button while looking for it, so the click below uses the very
        // pointer that ended the wait.
        ASSERT_TRUE(journey.Settle([&] { return (button = journey.ViewButton(caption)) != nullptr; }))
            << caption << journey.MessageTexts();
        QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, button->rect().center());
    }

    void OpenAndCancelOnController(int button, const QString& caption)
    {
        CJR4EditDlg* controller = journey.ShownController();
        ASSERT_NE(controller, nullptr);
        bool opened = false;
        WhenShown(caption,
                  [&](QWidget& window)
                  {
                      opened = true;
                      Click(window, IDCANCEL);
                  });
        Click(*controller, button);
        EXPECT_TRUE(opened) << caption.toStdString() << journey.MessageTexts();
    }

    void CloseMenuWindow(int command)
    {
        bool shown = false;
        EscapeWhenShown(shown);
        // Two separate expectations tell a command that was not carried out from one that ran
        // without opening a window.
        EXPECT_TRUE(journey.Click(command)) << command;
        EXPECT_TRUE(shown) << command << journey.MessageTexts();
    }

    void AddAndSaveSource()
    {
        journey.ChooseTab("Sources");
        WhenShown("Device Definition",
                  [](QWidget& definition)
                  {
                      Type(definition, CAddDevicePropPage::kGroup8, "CAM");
                      Type(definition, CAddDevicePropPage::kExtension8, "9");
                      Click(definition, IDOK);
                  });
        ASSERT_NO_FATAL_FAILURE(ClickViewButton("Add Device"));
        // Armed before Save because the source was given no 4-character name and saving it asks
        // for its groups; OK accepts what the question proposes.
        WhenShown("Assigning Group Name", [](QWidget& question) { Click(question, IDOK); });
        ASSERT_NO_FATAL_FAILURE(ClickViewButton("Save"));
        journey.Settle();
        CDeviceListCtrl* sources = journey.ShownList("Sources");
        ASSERT_NE(sources, nullptr);
        bool listed = false;
        // The 8-character name is the group, blanks and the extension at the end: CAM, four blanks
        // and 9.
        for (int row = 0; row < sources->model()->rowCount(); ++row)
            listed = listed || sources->CellText(row, kName8Column) == "CAM    9";
        EXPECT_TRUE(listed) << journey.MessageTexts();
    }

    static constexpr int kName8Column = 2;

    void CancelGroupNameAdd()
    {
        journey.ChooseTab("Sources");
        bool cancelled = false;
        WhenShown("Edit Group Names",
                  [&](QWidget& names)
                  {
                      bool addShown = false;
                      // The Add window opens on top of this one, so its handler is armed from
                      // inside the outer handler. The result is copied out because addShown ends
                      // with this lambda.
                      EscapeWhenShown(addShown);
                      Click(names, CGrpNamesDlg::kAdd8);
                      cancelled = addShown;
                      Click(names, IDCANCEL);
                  });
        ASSERT_NO_FATAL_FAILURE(ClickViewButton("Edit Group Names"));
        EXPECT_TRUE(cancelled) << journey.MessageTexts();
    }

    EditorJourney journey;
};

TEST_F(LongUseJourney, ACategoryNameIsAddedAfterTheControllersWindowsWereUsed)
{
    journey.ChooseTab("System");
    ASSERT_TRUE(journey.DoubleClickDevice(CSampleInstallation::kController));
    ASSERT_TRUE(journey.Settle([this] { return journey.ShownController() != nullptr; }));
    ASSERT_NO_FATAL_FAILURE(OpenAndCancelOnController(CJR4EditDlg::kTieLines, "Tielines"));
    ASSERT_NO_FATAL_FAILURE(OpenAndCancelOnController(CJR4EditDlg::kSalvos, "Salvos"));
    ASSERT_NO_FATAL_FAILURE(CloseMenuWindow(kMasterControlConfiguration));
    ASSERT_NO_FATAL_FAILURE(CloseMenuWindow(kSetupAlternatePort));
    ASSERT_NO_FATAL_FAILURE(CloseMenuWindow(ImportExportCommandRules::kPreviewHardwareProfile));
    ASSERT_NO_FATAL_FAILURE(AddAndSaveSource());
    ASSERT_NO_FATAL_FAILURE(CancelGroupNameAdd());

    journey.ChooseTab("Categories");
    // Both start at -1 so that a dialog that never shows fails the last check: added stays -1
    // while rows + 1 is 0.
    int rows = -1;
    int added = -1;
    WhenShown("Edit Category Names",
              [&](QWidget& names)
              {
                  auto& list = Control<CQVListCtrl>(names, CCategoryNameDlg::kList);
                  rows = list.rowCount();
                  Type(names, CCategoryNameDlg::kName, "NEWCAT");
                  Click(names, CCategoryNameDlg::kAdd);
                  added = list.rowCount();
                  // The new name is expected in the last row: with 5 names before, the count
                  // becomes 6 and row 5 is read.
                  EXPECT_EQ(list.CellText(added - 1, 1), "NEWCAT");
                  Click(names, IDOK);
              });
    QWidget* page = journey.View().PageForMode("categoryeditor")->Window();
    Click(*page, CCategoryEditor::kEditNames);
    journey.Settle();
    EXPECT_EQ(added, rows + 1) << journey.MessageTexts();
}

} // namespace
