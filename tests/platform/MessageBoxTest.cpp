/*
 * Checks how message boxes are answered without a user. With no responder installed, the text goes
 * to standard error and the default button is the answer. A scripted responder takes over for as
 * long as it lives, records the calls, and hands out its queued answers in order. Responders nest,
 * and calls may come from several threads.
 */
#include "MessageBox.h"
#include "ScriptedMessageBoxResponder.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

// An unattended run answers as Enter would: a question whose default is
// its second button (the one that loses nothing) is answered with that.
TEST(MessageBox, WithoutResponderAnswersTheDefaultButton)
{
    // The default is the first button of the set unless MB_DEFBUTTON2 picks the second:
    // Yes/No/Cancel then gives No, and Abort/Retry/Ignore gives Retry. A box with OK alone has no
    // second button and still answers OK.
    const struct
    {
        unsigned type;
        int answer;
    } cases[] = {
        {MB_OK, IDOK},
        {MB_OKCANCEL | MB_ICONQUESTION, IDOK},
        {MB_ABORTRETRYIGNORE, IDABORT},
        {MB_YESNOCANCEL, IDYES},
        {MB_YESNO | MB_ICONEXCLAMATION, IDYES},
        {MB_RETRYCANCEL | MB_ICONERROR, IDRETRY},
        {MB_YESNO | MB_DEFBUTTON2, IDNO},
        {MB_YESNOCANCEL | MB_DEFBUTTON2 | MB_ICONQUESTION, IDNO},
        {MB_OKCANCEL | MB_DEFBUTTON2, IDCANCEL},
        {MB_RETRYCANCEL | MB_DEFBUTTON2, IDCANCEL},
        {MB_ABORTRETRYIGNORE | MB_DEFBUTTON2, IDRETRY},
        {MB_OK | MB_DEFBUTTON2, IDOK},
    };
    for (const auto& c : cases)
    {
        testing::internal::CaptureStderr();
        EXPECT_EQ(ShowMessageBox("Continue?", c.type), c.answer) << c.type;
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "Continue?\n");
    }
}

TEST(MessageBox, ScriptedResponderRecordsCallsAndAnswersInOrder)
{
    ScriptedMessageBoxResponder responder{IDNO, IDCANCEL};
    EXPECT_EQ(ShowMessageBox("first", MB_YESNO | MB_ICONQUESTION, "Title"), IDNO);
    EXPECT_EQ(ShowMessageBox("second", MB_OKCANCEL), IDCANCEL);
    // Both queued answers are used up by now, so the default button answers, and the call is
    // recorded all the same.
    EXPECT_EQ(ShowMessageBox("third", MB_RETRYCANCEL), IDRETRY);
    responder.Push(IDIGNORE);
    EXPECT_EQ(ShowMessageBox("fourth", MB_ABORTRETRYIGNORE), IDIGNORE);

    const std::vector<MessageBoxCall> calls = responder.Calls();
    ASSERT_EQ(calls.size(), 4u);
    EXPECT_EQ(calls[0].text, "first");
    EXPECT_EQ(calls[0].caption, "Title");
    EXPECT_EQ(calls[0].type, MB_YESNO | MB_ICONQUESTION);
    EXPECT_EQ(responder.Texts(), (std::vector<std::string>{"first", "second", "third", "fourth"}));
    EXPECT_EQ(responder.PendingAnswers(), 0u);
}

TEST(MessageBox, NestedRespondersRestoreThePreviousOne)
{
    ScriptedMessageBoxResponder outer{IDNO};
    {
        // While it lives, the inner responder takes the calls, and the outer one neither records
        // them nor loses an answer.
        ScriptedMessageBoxResponder inner{IDCANCEL};
        EXPECT_EQ(ShowMessageBox("inner", MB_OKCANCEL), IDCANCEL);
        EXPECT_TRUE(outer.Calls().empty());
    }
    // IDNO shows that the outer script is back in use, since the default for this box would be
    // IDYES.
    EXPECT_EQ(ShowMessageBox("outer", MB_YESNO), IDNO);
    EXPECT_EQ(outer.Texts(), std::vector<std::string>{"outer"});
}

TEST(MessageBox, CallsFromManyThreadsAreAllRecorded)
{
    ScriptedMessageBoxResponder responder;
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t)
        threads.emplace_back(
            []
            {
                for (int i = 0; i < 100; ++i)
                    ShowMessageBox("from a worker");
            });
    // The threads must be finished before the calls are counted: 4 threads with 100 calls each
    // make 400.
    for (std::thread& thread : threads)
        thread.join();
    EXPECT_EQ(responder.Calls().size(), 400u);
}
