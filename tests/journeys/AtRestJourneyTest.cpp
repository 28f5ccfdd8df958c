#include "CSampleInstallation.h"
#include "CVarcAppData.h"
#include "EditorJourney.h"
#include "ThreadSleepCounts.h"

#include <QEventLoop>
#include <QTimer>

#include <gtest/gtest.h>

#include <string>

namespace
{

constexpr int kSettlingMs = 1000;
constexpr int kWatchedSeconds = 4;
// A thread that wakes once a second may be caught one wake early; a thread
// that polls a clock wakes several times a second.
constexpr long kMostWakes = kWatchedSeconds + 1;

// Runs the main loop for the time with nothing else to do: no test
// timer wakes it in between.
void RestFor(int milliseconds)
{
    QEventLoop loop;
    QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
    loop.exec();
}

} // namespace

// Left alone, the editor sleeps: its worker threads wait for their work and
// its window's one-second tick stops once it has nothing to do, on the
// overview and on a panel's tab.
TEST(AtRestJourney, NoThreadOfTheEditorWakesMoreThanOnceASecond)
{
    EditorJourney journey;
    ASSERT_FALSE(journey.StartedOn().empty());
    const struct
    {
        const char* view;
        std::string panel;
    } views[] = {{"the overview", ""}, {"a KOR-32 tab", CSampleInstallation::kKorPanel}};
    for (const auto& view : views)
    {
        if (!view.panel.empty())
        {
            ASSERT_TRUE(journey.OpenPanel(view.panel)) << view.view;
        }
        ASSERT_TRUE(journey.Settle([] { return !TheAppData().redrawPending; })) << view.view;
        RestFor(kSettlingMs);
        const ThreadSleepCounts before = ThreadSleepCounts::Now();
        RestFor(kWatchedSeconds * 1000);
        for (const auto& [thread, wakes] : ThreadSleepCounts::Now().WakesSince(before))
            EXPECT_LE(wakes, kMostWakes) << "thread " << thread << " on " << view.view << ", in " << kWatchedSeconds
                                         << " s";
    }
}
