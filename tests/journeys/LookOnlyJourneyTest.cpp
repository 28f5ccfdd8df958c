#include "CMainFrame.h"
#include "CSampleInstallation.h"
#include "CSingleDocTemplate.h"
#include "CStoreFolders.h"
#include "CVarcDoc.h"
#include "EditorJourney.h"
#include "MessageBox.h"
#include "StoreDamageKinds.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace look_only
{

// Every kind of device tab the sample has: the controller's dialog, a QJ
// panel's dialog and two panel faces.
const std::vector<std::string> kDevices{CSampleInstallation::kController, CSampleInstallation::kPanel,
                                        CSampleInstallation::kKorPanel, CSampleInstallation::kZebPanel};

bool AskedToRevert(const std::vector<std::string>& texts)
{
    return std::any_of(texts.begin(), texts.end(),
                       [](const std::string& text) { return text.starts_with(CVarcDoc::kRevertQuestion); });
}

// The names of the files whose bytes differ, or that only one side has.
std::vector<std::string> Differing(const std::map<std::string, std::string>& before,
                                   const std::map<std::string, std::string>& after)
{
    std::vector<std::string> names;
    for (const auto& [name, bytes] : before)
        if (!after.contains(name) || after.at(name) != bytes)
            names.push_back(name);
    for (const auto& [name, bytes] : after)
        if (!before.contains(name))
            names.push_back(name);
    return names;
}

} // namespace look_only

// Each device opened from the overview with a double click, then every tab
// clicked with the mouse, back and forth, and nothing changed: the store's
// files stay byte for byte as they were saved, Exit would have nothing to
// ask, and after a kill the next start has no unsaved work to offer.
TEST(LookOnlyJourney, LookingAtEveryDeviceChangesNoStoreFileAndAKillAsksNothing)
{
    EditorJourney journey;
    ASSERT_FALSE(journey.StartedOn().empty()) << journey.MessageTexts();
    journey.Frame().resize(1400, 900);
    // The sample's first start completes its device descriptions; the save
    // makes that the saved state, as the working copy holds it.
    ASSERT_TRUE(journey.Click(CSingleDocTemplate::kFileSave)) << journey.MessageTexts();
    const std::filesystem::path folder = std::filesystem::path(journey.StartedOn()).parent_path();
    const std::map<std::string, std::string> saved = FolderSnapshot(folder / CStoreFolders::kStoreName);
    ASSERT_EQ(look_only::Differing(saved, FolderSnapshot(folder / CStoreFolders::kWorkingCopyName)),
              std::vector<std::string>{});

    for (const std::string& device : look_only::kDevices)
    {
        ASSERT_TRUE(journey.DoubleClickDevice(device)) << device;
        ASSERT_TRUE(journey.ClickTab("System")) << journey.MessageTexts();
    }
    for (int round = 0; round < 2; ++round)
        for (const std::string& device : look_only::kDevices)
            ASSERT_TRUE(journey.ClickTab(device)) << device;
    ASSERT_TRUE(journey.ClickTab("System"));

    EXPECT_EQ(look_only::Differing(saved, FolderSnapshot(folder / CStoreFolders::kStoreName)),
              std::vector<std::string>{});
    EXPECT_FALSE(journey.Document().IsModified());
    const std::vector<std::string> shown = journey.KillAndRestartAnswering(IDNO);
    EXPECT_FALSE(look_only::AskedToRevert(shown)) << journey.MessageTexts();
    EXPECT_EQ(look_only::Differing(saved, FolderSnapshot(folder / CStoreFolders::kStoreName)),
              std::vector<std::string>{});
}
