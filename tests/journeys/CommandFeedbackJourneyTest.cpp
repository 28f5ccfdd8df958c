#include "CAboutDlg.h"
#include "CChassisTableList.h"
#include "CDeviceInfoDlg.h"
#include "CDeviceInfoListCtrl.h"
#include "CJR4EditDlg.h"
#include "CMainFrame.h"
#include "CPrgPanelsByAreaDlg.h"
#include "CSampleInstallation.h"
#include "CVarcApp.h"
#include "CWorkingView.h"
#include "CWorkingViewPage.h"
#include "DeviceInfoTable.h"
#include "DialogProbe.h"
#include "EditorJourney.h"
#include "MessageBox.h"
#include "ProgramFolder.h"
#include "StandInDesktop.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <filesystem>

namespace
{

// Commands that used to end without a word: each now answers the user.
class CommandFeedbackJourney : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_FALSE(journey.StartedOn().empty()) << journey.MessageTexts(); }

    static void ClickOn(QWidget* widget)
    {
        ASSERT_NE(widget, nullptr);
        QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center());
    }

    // The texts shown since the count given.
    std::vector<std::string> ShownSince(size_t shown)
    {
        const std::vector<std::string> texts = journey.Messages().Texts();
        return std::vector<std::string>(texts.begin() + static_cast<std::ptrdiff_t>(shown), texts.end());
    }

    EditorJourney journey;
};

// Help > About, then the "VARC V4 Help" link: without help pages beside
// the program the click says so and where they were looked for: in the
// program's folder, whatever folder the program was started in.
TEST_F(CommandFeedbackJourney, TheHelpLinkSaysWhenNoHelpIsInstalled)
{
    journey.ShowDialogs();
    const size_t shown = journey.Messages().Texts().size();
    DialogProbe::WhenModalShown(
        [](DialogProbe& about)
        {
            auto* link = about.Find<QLabel>(CAboutDlg::kHelpLink);
            ASSERT_NE(link, nullptr);
            const int linkMiddle = link->fontMetrics().horizontalAdvance("VARC V4 Help") / 2;
            QTest::mouseClick(link, Qt::LeftButton, {}, QPoint(linkMiddle, link->height() / 2));
            ClickOn(about.Find<QPushButton>(IDOK));
        });

    ASSERT_TRUE(journey.Click(CMainFrame::ID_APP_ABOUT));

    const std::filesystem::path looked = std::filesystem::path(ProgramFolder::Path()) / "HTML" / "index.html";
    EXPECT_EQ(ShownSince(shown),
              std::vector<std::string>{"No help is installed: " + looked.string() + " was not found."});
}

// Help > Help Topics and F1 look for the page the About box's link leads
// to, and say which file they looked for.
TEST_F(CommandFeedbackJourney, HelpTopicsAndF1NameTheHelpPageTheyLookedFor)
{
    const std::filesystem::path looked = std::filesystem::path(ProgramFolder::Path()) / "HTML" / "index.html";
    const std::string missing = "No help is installed: " + looked.string() + " was not found.";
    const size_t shown = journey.Messages().Texts().size();

    ASSERT_TRUE(journey.Click(CMainFrame::ID_HELP_INDEX));
    journey.Press(QKeySequence(Qt::Key_F1));

    EXPECT_EQ(ShownSince(shown), (std::vector<std::string>{missing, missing}));
}

// File > Text Editor opens the installation's notes file with the
// desktop's opener; without one it says which file and why.
TEST_F(CommandFeedbackJourney, TextEditorOpensTheNotesFileOrSaysWhyNot)
{
    constexpr int kTextEditor = 32812;
    const std::string notes = (journey.Folder().Path() / "sample" / "varcdatastore" / "VarcNotes.txt").string();
    StandInDesktop desktop(journey.Folder().Path() / "desktop");
    const size_t shown = journey.Messages().Texts().size();

    ASSERT_TRUE(journey.Click(kTextEditor));
    EXPECT_EQ(ShownSince(shown), std::vector<std::string>{"The notes file " + notes +
                                                          " cannot be opened: xdg-open is not installed, and "
                                                          "neither VISUAL nor EDITOR names a text editor."});

    desktop.Install("xdg-open");
    ASSERT_TRUE(journey.Click(kTextEditor));
    ASSERT_TRUE(journey.Settle([&] { return desktop.ArgumentsOf("xdg-open").has_value(); }));
    EXPECT_EQ(desktop.ArgumentsOf("xdg-open"), std::vector<std::string>{notes});
    EXPECT_TRUE(std::filesystem::exists(notes));
    EXPECT_EQ(ShownSince(shown).size(), 1u) << journey.MessageTexts();
}

// The controller's Hardware Profile, Save with no chassis in the table:
// the dialog stays open, so a word says the empty profile was stored.
TEST_F(CommandFeedbackJourney, SavingAnEmptyHardwareProfileSaysItWasSaved)
{
    ASSERT_TRUE(journey.DoubleClickDevice(CSampleInstallation::kController));
    CJR4EditDlg* controller = nullptr;
    for (CJR4EditDlg* dialog : journey.View().findChildren<CJR4EditDlg*>())
        controller = dialog->isVisible() ? dialog : controller;
    ASSERT_NE(controller, nullptr);
    const size_t shown = journey.Messages().Texts().size();
    int rows = -1;
    DialogProbe::WhenModalShown(
        [&rows](DialogProbe& profile)
        {
            rows = profile.Find<QTableWidget>(CChassisTableList::kList)->rowCount();
            ClickOn(profile.Find<QPushButton>(CChassisTableList::kSave));
            ClickOn(profile.Find<QPushButton>(CChassisTableList::kCancel));
        });

    ClickOn(controller->findChild<QPushButton*>(DialogProbe::Name(CJR4EditDlg::kHardwareProfile)));

    ASSERT_EQ(rows, 0) << "the sample has no chassis";
    EXPECT_EQ(ShownSince(shown), std::vector<std::string>{"The hardware profile was saved with no chassis."});
}

// Devices Info, a device chosen, "Set Select. Devices Area": the area
// field is a list of the known areas, and typing the start of one picks
// it, so a typed area is never refused at Ok.
TEST_F(CommandFeedbackJourney, TypingAKnownAreaInTheAreaChooserSetsIt)
{
    journey.App().SetDescriptionDetails(CSampleInstallation::kKorPanel, "", "STUDIO", 0, 0);
    journey.Frame().resize(1100, 600);
    CDeviceInfoDlg* panel = journey.ShownDevicesInfo();
    ASSERT_NE(panel, nullptr);
    CDeviceInfoListCtrl& list = panel->List();
    int row = 0;
    while (row < list.rowCount() && list.CellText(row, DeviceInfoTable::kName) != CSampleInstallation::kZebPanel)
        ++row;
    ASSERT_LT(row, list.rowCount());
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {},
                      list.visualItemRect(list.item(row, DeviceInfoTable::kName)).center());
    const size_t shown = journey.Messages().Texts().size();
    bool pickOnly = false;
    DialogProbe::WhenModalShown(
        [&pickOnly](DialogProbe& chooser)
        {
            auto* area = chooser.Find<QComboBox>(CPrgPanelsByAreaDlg::kArea);
            ASSERT_NE(area, nullptr);
            area->setFocus();
            QTest::keyClicks(area, "ST");
            pickOnly = !area->isEditable();
            ClickOn(chooser.Find<QPushButton>(IDOK));
        });

    ClickOn(panel->findChild<QPushButton*>(DialogProbe::Name(CDeviceInfoDlg::kSetArea)));

    EXPECT_EQ(ShownSince(shown), std::vector<std::string>{}) << journey.MessageTexts();
    EXPECT_EQ(list.CellText(row, DeviceInfoTable::kArea), "STUDIO");
    EXPECT_TRUE(pickOnly) << "a typed name that is no area would only be refused";
}

} // namespace
