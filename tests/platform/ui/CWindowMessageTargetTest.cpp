/*
 * Tests the way window messages take from any thread to the main window's handler on the GUI
 * thread. SetMainWindowTarget makes a target the current one and returns the one before it, which
 * each test puts back at its end. A post from a worker returns at once and leaves the message to
 * the event loop, while a send waits for the handler's result, so the main thread must pump events
 * for both.
 */
#include "CWindowMessageTarget.h"
#include "MainWindowTarget.h"
#include "DialogProbe.h"
#include "EventPump.h"
#include "RecordingMessageTarget.h"

#include <QCoreApplication>
#include <QThread>

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

namespace
{

struct Handled
{
    unsigned message;
    std::uintptr_t wParam;
    std::intptr_t lParam;
    bool onGuiThread;
};

} // namespace

TEST(WindowMessages, PostedFromAWorkerArriveOnTheGuiThreadInOrder)
{
    std::vector<Handled> handled;
    CWindowMessageTarget target(
        [&handled](unsigned message, std::uintptr_t wParam, std::intptr_t lParam)
        {
            // The vector needs no lock because the handler runs on the GUI thread, the same one
            // that reads it in the test.
            handled.push_back({message, wParam, lParam, QThread::currentThread() == qApp->thread()});
            return std::intptr_t{0};
        });
    IMessageTarget* previous = SetMainWindowTarget(&target);
    std::thread worker(
        []
        {
            PostToMainWindow(WM_USER + 400, 1, 0);
            PostToMainWindow(WM_USER + 400, 2, 7);
        });
    // Joining before any pumping works only because a post does not wait for its handler.
    worker.join();
    EXPECT_TRUE(handled.empty()) << "posting must not run the handler at once";
    ASSERT_TRUE(PumpUntil([&] { return handled.size() == 2; }));
    EXPECT_EQ(handled[0].message, WM_USER + 400);
    EXPECT_EQ(handled[0].wParam, 1u);
    EXPECT_EQ(handled[1].wParam, 2u);
    EXPECT_EQ(handled[1].lParam, 7);
    EXPECT_TRUE(handled[0].onGuiThread && handled[1].onGuiThread);
    SetMainWindowTarget(previous);
}

TEST(WindowMessages, SentFromAWorkerWaitsForTheGuiThreadsResult)
{
    std::atomic<bool> handledOnGui{false};
    CWindowMessageTarget target(
        [&](unsigned message, std::uintptr_t wParam, std::intptr_t)
        {
            handledOnGui = QThread::currentThread() == qApp->thread();
            return static_cast<std::intptr_t>(message + wParam);
        });
    IMessageTarget* previous = SetMainWindowTarget(&target);
    // The handler returns the message number plus wParam, so -1 can stand for "no result yet".
    std::atomic<std::intptr_t> result{-1};
    std::thread worker([&result] { result = SendToMainWindow(WM_USER + 54, 3, 0); });
    // Pumping has to come before the join: the worker stays in SendToMainWindow until this thread
    // has run the handler, so joining first would block both.
    ASSERT_TRUE(PumpUntil([&] { return result != -1; }));
    worker.join();
    EXPECT_EQ(result, static_cast<std::intptr_t>(WM_USER + 54 + 3));
    EXPECT_TRUE(handledOnGui);
    // Sent from the GUI thread itself, the message has its result without any pumping.
    EXPECT_EQ(SendToMainWindow(WM_USER + 1, 1, 0), static_cast<std::intptr_t>(WM_USER + 2)) << "same thread: direct";
    SetMainWindowTarget(previous);
}

TEST(WindowMessages, WithoutAMainWindowNothingIsSent)
{
    IMessageTarget* previous = SetMainWindowTarget(nullptr);
    EXPECT_FALSE(PostToMainWindow(WM_USER + 400, 1, 0));
    EXPECT_EQ(SendToMainWindow(WM_USER + 400, 1, 0), 0);
    {
        // The recorder makes itself the current target for as long as it lives, so the same post
        // that was refused above now succeeds.
        RecordingMessageTarget recorder;
        EXPECT_TRUE(PostToMainWindow(WM_USER + 400, 1, 0));
        EXPECT_EQ(recorder.Messages(), (std::vector<RecordedMessage>{{WM_USER + 400, 1, 0, false}}));
    }
    EXPECT_EQ(MainWindowTarget(), nullptr) << "the recorder puts the previous target back";
    SetMainWindowTarget(previous);
}
