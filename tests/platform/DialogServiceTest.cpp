/*
 * Checks how RunDialog passes a record to the responder in place and returns a dialog code. A
 * ScriptedDialogResponder answers for as long as it exists, matching queued answers to calls by
 * the type of the record. With no responder or no answer left, the code is IDCANCEL.
 */
#include "DialogService.h"
#include "MessageBox.h"
#include "ScriptedDialogResponder.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>

namespace
{

struct RenameArgs
{
    std::string name;
};

struct ConfirmArgs
{
    int count = 0;
};

} // namespace

TEST(DialogService, WithoutServiceTheDialogIsCancelledAndTheRecordKept)
{
    RenameArgs args{"Router"};
    EXPECT_EQ(RunDialog(args), IDCANCEL);
    EXPECT_EQ(args.name, "Router");
}

TEST(DialogService, ScriptedResponderAnswersPerRecordTypeAndRecordsInputs)
{
    ScriptedDialogResponder responder;
    responder.Answer<ConfirmArgs>(IDYES);
    // A function given as the answer works on the caller's own record, so its change is visible
    // after RunDialog. Calls holds the record as it was before: "Panel" there, "Panel 2" here.
    responder.Answer<RenameArgs>(
        [](RenameArgs& args)
        {
            args.name += " 2";
            return IDOK;
        });

    RenameArgs rename{"Panel"};
    EXPECT_EQ(RunDialog(rename), IDOK);
    EXPECT_EQ(rename.name, "Panel 2");
    RenameArgs again{"Other"};
    EXPECT_EQ(RunDialog(again), IDCANCEL) << "each answer is used once";
    ConfirmArgs confirm{3};
    EXPECT_EQ(RunDialog(confirm), IDYES);

    const std::vector<RenameArgs> renames = responder.Calls<RenameArgs>();
    ASSERT_EQ(renames.size(), 2u);
    EXPECT_EQ(renames[0].name, "Panel") << "the record as the caller passed it in";
    EXPECT_EQ(renames[1].name, "Other");
    ASSERT_EQ(responder.Calls<ConfirmArgs>().size(), 1u);
    EXPECT_EQ(responder.Calls<ConfirmArgs>()[0].count, 3);
    // The call that found no answer left is counted too: 2 + 1 = 3.
    EXPECT_EQ(responder.CallCount(), 3u);
}

TEST(DialogService, ScriptedResponderAnswersAWorkerThread)
{
    ScriptedDialogResponder responder;
    responder.Answer<RenameArgs>(IDOK);
    int code = 0;
    std::thread worker(
        [&code]
        {
            RenameArgs args{"Worker"};
            code = RunDialog(args);
        });
    // The join must come before code is read, as it is a plain int that the worker writes.
    worker.join();
    EXPECT_EQ(code, IDOK);
    EXPECT_EQ(responder.Calls<RenameArgs>().size(), 1u);
}

TEST(DialogService, ResponderIsRemovedWhenItsScopeEnds)
{
    {
        ScriptedDialogResponder responder;
        responder.Answer<ConfirmArgs>(IDOK);
        responder.Answer<ConfirmArgs>(IDYES);
        // Answers for one type queue up and do not replace each other. Both are still unused when
        // the scope ends, so the IDCANCEL below shows that they went with the responder.
        EXPECT_EQ(responder.PendingAnswers(), 2u);
    }
    ConfirmArgs args;
    EXPECT_EQ(RunDialog(args), IDCANCEL);
}
