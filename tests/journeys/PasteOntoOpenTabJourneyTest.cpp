#include "CSampleInstallation.h"
#include "CVarcDoc.h"
#include "DeviceMenuRules.h"
#include "EditorJourney.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <vector>

namespace
{

constexpr const char* kTarget = "DESK2";

std::string Stored(EditorJourney& journey, const std::string& device)
{
    std::string data;
    journey.Document().dataStore.ReadDeviceData(device, data);
    return data;
}

} // namespace

// A panel open on its tab is not written over by a paste, which its tab's
// OK would write over in turn: the paste is refused with a word, as Rename
// and Delete are, and the stored panel stays as it was.
TEST(PasteOntoOpenTabJourney, IsRefusedAndLeavesTheStoredPanelAsItWas)
{
    EditorJourney journey;
    ASSERT_FALSE(journey.StartedOn().empty()) << journey.MessageTexts();
    ASSERT_TRUE(journey.AddPanel(kTarget, "KOR-32")) << journey.MessageTexts();
    ASSERT_TRUE(journey.UseDeviceMenu(CSampleInstallation::kKorPanel, DeviceMenuRules::ID_COPY));
    ASSERT_TRUE(journey.OpenPanel(kTarget)) << journey.MessageTexts();
    journey.ChooseTab("System");
    const std::string before = Stored(journey, kTarget);
    const size_t shown = journey.Messages().Texts().size();

    ASSERT_TRUE(journey.UseDeviceMenu(kTarget, DeviceMenuRules::ID_PASTE)) << journey.MessageTexts();

    EXPECT_EQ(Stored(journey, kTarget), before);
    const std::vector<std::string> texts = journey.Messages().Texts();
    EXPECT_EQ(std::vector<std::string>(texts.begin() + static_cast<std::ptrdiff_t>(shown), texts.end()),
              std::vector<std::string>{"Cannot paste onto DESK2 while it is being edited."});
}
