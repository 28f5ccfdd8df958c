/*
 * Checks the texts and answers of the delete confirmation, and that a request from a worker thread
 * is shown by the GUI thread and its answer handed back.
 */
#include "CConfirmDeviceDelete.h"
#include "CQtDialogService.h"
#include "ConfirmDeviceDeleteArgs.h"
#include "DefinitionDialogRunners.h"
#include "DialogProbe.h"
#include "EventPump.h"
#include "MessageBox.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

TEST(CConfirmDeviceDelete, TextsAndAnswers)
{
    CConfirmDeviceDelete shown;
    shown.Create();
    EXPECT_EQ(shown.windowTitle(), "Confirm Delete From Datastore");
    EXPECT_EQ(DialogProbe(shown).Text(IDOK), "Confirm Delete");
    EXPECT_EQ(DialogProbe(shown).Text(IDCANCEL), "Cancel Delete");

    for (int button : {IDOK, IDCANCEL})
    {
        CConfirmDeviceDelete dialog;
        DialogProbe::ClickWhenShown(button);
        EXPECT_EQ(dialog.DoModal(), button);
    }
}

TEST(DefinitionDialogRunners, AWorkerThreadGetsTheRealDialogOnTheGuiThread)
{
    CQtDialogService service;
    InstallDefinitionDialogRunners(service);
    DialogProbe::ClickWhenShown(IDOK);
    std::atomic<int> answer{0};
    std::thread worker(
        [&answer]
        {
            ConfirmDeviceDeleteArgs args;
            answer = RunDialog(args);
        });
    // The GUI thread has to handle events here, because the worker waits for the dialog; joining
    // first would block both. Zero can mean no answer yet, as IDOK and IDCANCEL are not zero.
    EXPECT_TRUE(PumpUntil([&answer] { return answer != 0; }));
    worker.join();
    EXPECT_EQ(answer, IDOK);
}
