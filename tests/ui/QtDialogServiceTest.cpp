/*
 * Checks the dialog base class and the service that runs dialogs for other threads, using one
 * small sample dialog. The CDialog tests cover result codes, control names, text conversion and
 * layout. The service tests register a function for a dialog id, request it from a worker thread
 * and compare the returned code and outputs. DoModal blocks, so the action that ends a dialog is
 * always armed before it starts.
 */
#include "CDialog.h"
#include "CQtDialogService.h"
#include "MessageBox.h"
#include "ModalDriver.h"

#include <QAbstractButton>
#include <QApplication>

#include <QLineEdit>
#include <QThread>

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

namespace
{

// A dialog with an own command button and an edit field, as dialogs of
// the program have them.
class SampleDlg : public CDialog
{
public:
    explicit SampleDlg(std::string name) : CDialog(900), name_(std::move(name))
    {
        SetCaption("Sample");
        SetSize(200, 80);
        AddEdit(1020, {10, 10, 100, 14});
        AddButton(IDOK, "OK", {10, 50, 50, 14});
        AddButton(1140, "Prompt", {70, 50, 50, 14});
        AddButton(IDCANCEL, "Cancel", {130, 50, 50, 14});
    }
    std::string name_;

protected:
    // Moves the text both ways: name_ fills the edit field when the dialog is created, and the
    // field's text is back in name_ after OK.
    void DoDataExchange(bool saveAndValidate) override { ExchangeText(saveAndValidate, 1020, name_); }
    void OnCommand(int id) override
    {
        // The own button ends the dialog with its id as the result. IDOK and IDCANCEL need no code
        // here, as the result code test shows.
        if (id == 1140)
            EndDialog(1140);
    }
};

// The input "name" is required, since at() throws when it is absent. The output "gui" is "1" only
// if this function ran on the application's thread.
DialogResult RunSample(const DialogRequest& request)
{
    SampleDlg dialog(request.inputs.at("name"));
    const int code = dialog.DoModal();
    return DialogResult{code,
                        {{"name", dialog.name_}, {"gui", QThread::currentThread() == qApp->thread() ? "1" : "0"}}};
}

} // namespace

TEST(CDialog, ButtonsCloseBoxAndEscapeGiveTheResultCodes)
{
    struct Case
    {
        const char* action;
        int expected;
    };
    const Case cases[] = {
        {"id1", IDOK}, {"id2", IDCANCEL}, {"id1140", 1140}, {"close", IDCANCEL}, {"escape", IDCANCEL}};
    for (const Case& c : cases)
    {
        SampleDlg dialog("x");
        const std::string action = c.action;
        if (action == "close")
            WhenModalShown([](QWidget* modal) { modal->close(); });
        else if (action == "escape")
            WhenModalShown([](QWidget* modal) { static_cast<QDialog*>(modal)->reject(); });
        else
            ClickWhenShown(QString::fromStdString(action));
        EXPECT_EQ(dialog.DoModal(), c.expected) << action;
    }
}

TEST(CDialog, ControlsAreNamedAndPlacedInDialogUnits)
{
    // The dialog takes single-byte text: E9 is an e with acute accent, which the edit field must
    // show as the same character that UTF-8 writes as C3 A9.
    SampleDlg dialog("Caf\xE9");
    dialog.Create();
    auto* edit = dialog.findChild<QLineEdit*>("id1020");
    ASSERT_NE(edit, nullptr);
    EXPECT_EQ(edit->text(), QString::fromUtf8("Caf\xC3\xA9"));
    // Horizontal units count 1.5 pixels and vertical ones 1.625, with fractions cut off: 100 gives
    // 150, 10 gives 16 and 14 gives 22.
    EXPECT_EQ(edit->geometry(), QRect(15, 16, 150, 22));
    EXPECT_EQ(dialog.size(), QSize(300, 130));
    EXPECT_EQ(dialog.windowTitle(), "Sample");
}

TEST(QtDialogService, RunsTheDialogOnTheGuiThreadForAWorker)
{
    CQtDialogService service;
    service.Register(900, RunSample);
    WhenModalShown(
        [](QWidget* modal)
        {
            modal->findChild<QLineEdit*>("id1020")->setText("typed");
            modal->findChild<QWidget*>("id1")->setFocus();
            static_cast<CDialog*>(modal)->accept();
        });
    std::atomic<bool> done{false};
    DialogResult result{};
    std::thread worker(
        [&]
        {
            result = RunDialog(DialogRequest{900, {{"name", "given"}}});
            done = true;
        });
    // The GUI thread has to keep processing events here, because the dialog runs on it. Joining
    // the worker at once would block both threads.
    ASSERT_TRUE(PumpEventsUntil([&] { return done.load(); }));
    worker.join();
    EXPECT_EQ(result.code, IDOK);
    EXPECT_EQ(result.outputs["name"], "typed");
    EXPECT_EQ(result.outputs["gui"], "1");
}

TEST(QtDialogService, AnUnknownDialogCannotBeCreated)
{
    CQtDialogService service;
    // No function is registered for 12345, so the request returns -1 without showing a window.
    EXPECT_EQ(RunDialog(DialogRequest{12345, {}}).code, -1);
}
