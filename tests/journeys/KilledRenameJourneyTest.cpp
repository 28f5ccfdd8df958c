#include "CRenameDeviceDLG.h"
#include "CSampleInstallation.h"
#include "CSingleDocTemplate.h"
#include "CVarcDoc.h"
#include "DeviceMenuRules.h"
#include "DialogProbe.h"
#include "EditorJourney.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace
{

constexpr const char* kRenamed = "JR4_Main";

bool Shows(const std::vector<std::string>& texts, const std::string& start)
{
    return std::any_of(texts.begin(), texts.end(), [&](const std::string& text) { return text.starts_with(start); });
}

std::vector<std::string> DevicesOfDocument(const std::string& path)
{
    std::vector<std::string> devices;
    EXPECT_EQ(CVarcDoc::WhyNotADocument(path, devices), "");
    std::sort(devices.begin(), devices.end());
    return devices;
}

// Overview, right-click the device > Device > Rename, the new name typed
// over the old one, OK clicked.
void RenameInTheOverview(EditorJourney& journey, const std::string& device, const std::string& newName)
{
    journey.ShowDialogs();
    DialogProbe::WhenModalShown(
        [newName](DialogProbe& dialog)
        {
            auto* name = dialog.Find<QComboBox>(CRenameDeviceDLG::kNewName);
            ASSERT_NE(name, nullptr);
            ASSERT_NE(name->lineEdit(), nullptr);
            QTest::mouseClick(name->lineEdit(), Qt::LeftButton);
            QTest::keyClick(name->lineEdit(), Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(name->lineEdit(), QString::fromStdString(newName));
            auto* ok = dialog.Find<QPushButton>(IDOK);
            ASSERT_NE(ok, nullptr);
            QTest::mouseClick(ok, Qt::LeftButton);
        });
    ASSERT_TRUE(journey.UseDeviceMenu(device, DeviceMenuRules::ID_RENAME)) << journey.MessageTexts();
}

} // namespace

// The controller renamed, then the editor killed: No to the revert question
// (the window's default) opens one whole installation, with the controller
// under its new name, and File > Save keeps it in the document.
TEST(KilledRenameJourney, NoKeepsTheRenamedControllerAndSaveKeepsItInTheDocument)
{
    EditorJourney journey;
    ASSERT_FALSE(journey.StartedOn().empty()) << journey.MessageTexts();
    ASSERT_NO_FATAL_FAILURE(RenameInTheOverview(journey, CSampleInstallation::kController, kRenamed));
    ASSERT_TRUE(journey.OverviewShows(kRenamed)) << journey.MessageTexts();

    const std::vector<std::string> shown = journey.KillAndRestartAnswering(IDNO);

    ASSERT_TRUE(Shows(shown, CVarcDoc::kRevertQuestion)) << journey.MessageTexts();
    EXPECT_TRUE(journey.OverviewShows(kRenamed)) << journey.MessageTexts();
    EXPECT_FALSE(journey.OverviewShows(CSampleInstallation::kController));
    ASSERT_TRUE(journey.Click(CSingleDocTemplate::kFileSave)) << journey.MessageTexts();
    const std::vector<std::string> whole{kRenamed, CSampleInstallation::kKorPanel, CSampleInstallation::kPanel,
                                         CSampleInstallation::kZebPanel};
    EXPECT_EQ(DevicesOfDocument(journey.StartedOn()), whole);
}

// After File > Open of a document with fewer devices than the one before,
// an edit copy that leaving a panel's tab parks is catalogued into a slot a
// device of the other document was drawn in. A panel added then is drawn
// at that place: right-click it > Device > Rename renames that panel, not
// the edit copy that is never drawn.
TEST(OverviewRenameJourney, RenamesThePanelDrawnWhereAnotherDocumentsPanelWas)
{
    EditorJourney journey;
    ASSERT_FALSE(journey.StartedOn().empty()) << journey.MessageTexts();
    const std::string other = (std::filesystem::path(journey.StartedOn()).parent_path() / "Other.vrc").string();
    std::filesystem::copy_file(journey.StartedOn(), other);
    ASSERT_TRUE(journey.AddPanel("DESK1", "KOR-32")) << journey.MessageTexts();
    ASSERT_TRUE(journey.Click(CSingleDocTemplate::kFileSave)) << journey.MessageTexts();
    journey.Open(other);
    ASSERT_EQ(journey.Document().GetPathName(), other) << journey.MessageTexts();
    ASSERT_TRUE(journey.OpenPanel(CSampleInstallation::kKorPanel)) << journey.MessageTexts();
    ASSERT_NE(journey.DropSourceOnFreeKey("CAM    2  (C  2)"), -1) << journey.MessageTexts();
    journey.ChooseTab("System");
    ASSERT_TRUE(journey.AddPanel("DESK2", "KOR-32")) << journey.MessageTexts();

    ASSERT_NO_FATAL_FAILURE(RenameInTheOverview(journey, "DESK2", "DESK3"));

    EXPECT_TRUE(journey.OverviewShows("DESK3")) << journey.MessageTexts();
    EXPECT_FALSE(journey.OverviewShows("DESK2"));
    std::string data;
    EXPECT_EQ(journey.Document().dataStore.ReadDeviceData("DESK2", data), 0) << "the old name leaves the store";
}
