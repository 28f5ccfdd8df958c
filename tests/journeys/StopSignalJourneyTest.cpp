#include "CKor32Editor.h"
#include "CSampleInstallation.h"
#include "CStandardButtons.h"
#include "CVarcDoc.h"
#include "CWorkingView.h"
#include "EditorJourney.h"
#include "MessageBox.h"

#include <QPushButton>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <signal.h>

namespace
{

namespace fs = std::filesystem;

constexpr const char* kAbruptEndQuestion =
    "Program terminated abruptly. Do you want to revert to your last saved datastore?";
constexpr const char* kChangedDestination = "VTR    2";

// A stop signal the user did not send, with or without a change that the
// panel's OK wrote into the store but no save into the document.
struct StopCase
{
    int signal;
    bool changed;
};

void PrintTo(const StopCase& stop, std::ostream* out)
{
    *out << (stop.signal == SIGHUP ? "SIGHUP" : "SIGTERM")
         << (stop.changed ? " with a change" : " with nothing unsaved");
}

std::string CaseName(const ::testing::TestParamInfo<StopCase>& info)
{
    return std::string(info.param.signal == SIGHUP ? "Hangup" : "Terminate") +
           (info.param.changed ? "WithAChange" : "WithNothingUnsaved");
}

class StopSignalJourney : public ::testing::TestWithParam<StopCase>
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
    // then the panel's OK.
    void ChangePanel()
    {
        CKor32Editor* panel = OpenPanel();
        ASSERT_NE(panel, nullptr) << journey.MessageTexts();
        QTreeWidgetItem* destination = journey.PaneItem(CPaneVisibility::kDestinations,
                                                        {"Destinations", QString(kChangedDestination) + "  (V  2)"});
        ASSERT_NE(destination, nullptr);
        journey.Drag(CPaneVisibility::kDestinations, destination,
                     journey.View().StandardButton(CStandardButtons::kDefaultDestination).geometry().center());
        ASSERT_EQ(panel->DefaultDestination(), kChangedDestination);
        journey.View().StandardButton(CStandardButtons::kOk).click();
        journey.Settle();
        ASSERT_TRUE(journey.Document().IsModified());
    }

    bool Asked(const std::string& text, size_t since)
    {
        const std::vector<std::string> texts = journey.Messages().Texts();
        return std::find(texts.begin() + static_cast<std::ptrdiff_t>(since), texts.end(), text) != texts.end();
    }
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
    if (GetParam().changed)
    {
        ASSERT_NO_FATAL_FAILURE(ChangePanel());
    }

    ASSERT_TRUE(journey.EndBySignal(GetParam().signal));

    EXPECT_FALSE(fs::exists(Installation() / "varc.lock"));
    const size_t shown = journey.Messages().Texts().size();
    journey.Messages().Push(IDNO);
    ASSERT_TRUE(journey.Restart()) << journey.MessageTexts();
    EXPECT_EQ(Asked(kAbruptEndQuestion, shown), GetParam().changed) << journey.MessageTexts();
    CKor32Editor* panel = OpenPanel();
    ASSERT_NE(panel, nullptr) << journey.MessageTexts();
    EXPECT_EQ(panel->DefaultDestination(), GetParam().changed ? kChangedDestination : savedDestination);
}

INSTANTIATE_TEST_SUITE_P(Signals, StopSignalJourney,
                         ::testing::Values(StopCase{SIGHUP, true}, StopCase{SIGTERM, true}, StopCase{SIGHUP, false},
                                           StopCase{SIGTERM, false}),
                         CaseName);

} // namespace
