#include "CSampleInstallation.h"
#include "CVarcSettings.h"
#include "DeviceMenuRules.h"
#include "EditorJourney.h"
#include "PathMapping.h"

#include <QApplication>
#include <QDialog>
#include <QTimer>

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace
{

constexpr int kRestoreFromBackupMenuItem = 32791; // Data Store > Restore DataStore from Backup

// What the menus offer gives something: a window with its content, or the
// reason why there is none, and a window left without a choice leaves
// nothing behind.
class OfferedWindowsJourney : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_FALSE(journey.StartedOn().empty()) << journey.MessageTexts(); }

    // The titles of the windows shown modally while the action runs, each
    // closed as it shows.
    std::vector<std::string> WindowsShownBy(const std::function<void()>& action)
    {
        std::vector<std::string> titles;
        QTimer closer;
        QObject::connect(&closer, &QTimer::timeout, &closer,
                         [&titles]
                         {
                             auto* modal = qobject_cast<QDialog*>(QApplication::activeModalWidget());
                             if (modal == nullptr || !modal->isVisible())
                                 return;
                             titles.push_back(modal->windowTitle().toStdString());
                             modal->reject();
                         });
        closer.start(5);
        action();
        journey.Settle();
        return titles;
    }

    std::vector<std::string> ShownSince(size_t shown)
    {
        const std::vector<std::string> texts = journey.Messages().Texts();
        return {texts.begin() + static_cast<std::ptrdiff_t>(shown), texts.end()};
    }

    EditorJourney journey;
};

// Without the model's picture there is nothing to view: the message says
// so and no empty window follows.
TEST_F(OfferedWindowsJourney, ProductViewOfAModelWithoutAPictureOnlySaysSo)
{
    const size_t shown = journey.Messages().Texts().size();
    const std::vector<std::string> windows = WindowsShownBy(
        [&] { ASSERT_TRUE(journey.UseDeviceMenu(CSampleInstallation::kKorPanel, DeviceMenuRules::ID_PRODUCT_VIEW)); });

    EXPECT_EQ(ShownSince(shown), std::vector<std::string>{"Sorry, no Image exists for this MODEL -> KOR-32"});
    EXPECT_EQ(windows, std::vector<std::string>{});
}

// A restore whose file choice is cancelled makes no backup folder.
TEST_F(OfferedWindowsJourney, ACancelledRestoreCreatesNothing)
{
    const std::filesystem::path backups = ResolvePath(TheSettings().backupDirectory);
    ASSERT_FALSE(std::filesystem::exists(backups)) << backups;

    const std::vector<std::string> windows = WindowsShownBy([&] { journey.Click(kRestoreFromBackupMenuItem); });

    EXPECT_EQ(windows, std::vector<std::string>{"Restore vrc file from Datastore"});
    EXPECT_FALSE(std::filesystem::exists(backups)) << backups;
}

} // namespace
