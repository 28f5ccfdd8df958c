#include "CQtMessageBoxResponder.h"
#include "DialogProbe.h"
#include "EventPump.h"
#include "GuiThread.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>

#include <QMessageBox>
#include <QThread>

#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>

namespace
{

struct BoxSeen
{
    QString title;
    QString text;
    QStringList buttons;
    bool onGuiThread = false;
};

// Records the shown box, then presses the button with the given text
// (an empty text closes the box instead).
void AnswerNextBox(BoxSeen& seen, const QString& press)
{
    DialogProbe::WhenModalShown(
        [&seen, press](DialogProbe& modal)
        {
            auto* box = qobject_cast<QMessageBox*>(&modal.Dialog());
            ASSERT_NE(box, nullptr);
            seen.title = box->windowTitle();
            seen.text = box->text();
            seen.onGuiThread = QThread::currentThread() == qApp->thread();
            for (QAbstractButton* button : box->buttons())
                seen.buttons << button->text().remove('&');
            for (QAbstractButton* button : box->buttons())
            {
                if (!press.isEmpty() && button->text().remove('&') == press)
                {
                    button->click();
                    return;
                }
            }
            box->close();
        });
}

int ShowMessageBoxFromAWorker(const char* text, unsigned type)
{
    int answer = 0;
    std::thread worker([&] { answer = ShowMessageBox(text, type); });
    worker.join();
    return answer;
}

} // namespace

TEST(QtMessageBoxResponder, AWorkerWaitsForTheAnswerGivenOnTheGuiThread)
{
    CQtMessageBoxResponder responder;
    BoxSeen seen;
    AnswerNextBox(seen, "No");
    std::atomic<int> answer{0};
    std::thread worker(
        [&answer]
        {
            answer = ShowMessageBox("Overwrite \x93"
                                    "PANEL1\x94?",
                                    MB_YESNOCANCEL | MB_ICONQUESTION, "Store");
        });
    ASSERT_TRUE(PumpUntil([&] { return answer != 0; }));
    worker.join();
    EXPECT_EQ(answer, IDNO);
    EXPECT_TRUE(seen.onGuiThread);
    EXPECT_EQ(seen.title, "Store");
    EXPECT_EQ(seen.text, QString::fromUtf8("Overwrite \xE2\x80\x9CPANEL1\xE2\x80\x9D?"));
    EXPECT_EQ(seen.buttons.size(), 3);
}

TEST(QtMessageBoxResponder, ButtonsAndClosingGiveTheMessageBoxResults)
{
    CQtMessageBoxResponder responder;
    struct Case
    {
        unsigned type;
        QString press;
        int expected;
    };
    const Case cases[] = {
        {MB_OK, "OK", IDOK},
        {MB_OK, "", IDOK},
        {MB_OKCANCEL, "Cancel", IDCANCEL},
        {MB_OKCANCEL, "", IDCANCEL},
        {MB_YESNO, "Yes", IDYES},
        {MB_YESNOCANCEL, "", IDCANCEL},
        {MB_RETRYCANCEL, "Retry", IDRETRY},
        {MB_ABORTRETRYIGNORE, "Ignore", IDIGNORE},
    };
    for (const Case& c : cases)
    {
        BoxSeen seen;
        AnswerNextBox(seen, c.press);
        EXPECT_EQ(ShowMessageBox("text", c.type), c.expected) << c.type << " " << c.press.toStdString();
        EXPECT_EQ(seen.title, "VarcV4") << "an empty caption shows the program's name";
    }
}

// Once the program's main loop has ended no one answers a box: a worker that
// asks then, or was waiting as the loop ended, gets the answer of a closed
// box at once, and the box's text goes to the terminal.
TEST(QtMessageBoxResponder, AWorkersBoxOnceTheMainLoopHasEndedIsAnsweredAsClosed)
{
    CQtMessageBoxResponder responder;
    struct Case
    {
        unsigned type;
        int closed;
    };
    const Case cases[] = {{MB_OK, IDOK}, {MB_YESNO, IDNO}, {MB_YESNOCANCEL, IDCANCEL}};
    for (const Case& c : cases)
    {
        testing::internal::CaptureStderr();
        std::atomic<int> waiting{0};
        std::thread asksFirst([&] { waiting = ShowMessageBox("Failed to create a ReadNamedPipe", c.type); });
        EndGuiThreadCalls();
        const int later = ShowMessageBoxFromAWorker("Later", c.type);
        asksFirst.join();
        const std::string said = testing::internal::GetCapturedStderr();

        EXPECT_EQ(waiting, c.closed) << c.type;
        EXPECT_EQ(later, c.closed) << c.type;
        EXPECT_NE(said.find("Failed to create a ReadNamedPipe"), std::string::npos) << said;
        EXPECT_NE(said.find("Later"), std::string::npos) << said;
        ResumeGuiThreadCalls();
        // The call the first worker gave up on is still queued: it is
        // dropped unshown, without touching what the worker left.
        EXPECT_TRUE(PumpPosted());
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    }
}

// A stop rejects every box it finds (no button is clicked): the answer is
// the one that loses nothing, Cancel where the box has one, else No, but
// Yes where the box says its Yes keeps the work.
TEST(QtMessageBoxResponder, ABoxRejectedWithoutAButtonAnswersWhatKeepsTheWork)
{
    CQtMessageBoxResponder responder;
    struct Case
    {
        unsigned type;
        int expected;
    };
    const Case cases[] = {
        {MB_YESNO, IDNO},
        {MB_YESNO | MB_DEFBUTTON2, IDNO},
        {MB_YESNO | MB_YESKEEPSWORK, IDYES},
        {MB_YESNOCANCEL | MB_YESKEEPSWORK, IDCANCEL},
        {MB_OKCANCEL, IDCANCEL},
    };
    for (const Case& c : cases)
    {
        DialogProbe::WhenModalShown([](DialogProbe& modal) { qobject_cast<QDialog*>(&modal.Dialog())->reject(); });
        EXPECT_EQ(ShowMessageBox("Edit session for PANEL1 still active. Save?", c.type), c.expected) << c.type;
    }
}

TEST(QtMessageBoxResponder, RemovesItselfWhenDestroyed)
{
    IMessageBoxResponder* before = SetMessageBoxResponder(nullptr);
    {
        CQtMessageBoxResponder responder;
        EXPECT_EQ(SetMessageBoxResponder(&responder), &responder);
    }
    EXPECT_EQ(SetMessageBoxResponder(before), nullptr);
}
