/*
 * Tests a dialog class built from a constant template, the conversion of dialog units to pixels,
 * and a service that runs dialogs for plain argument records. SampleDlg serves the dialog tests
 * directly, and RunSample wraps it as the runner the service is given for SampleArgs. DoModal
 * blocks until the dialog ends, so a test that runs one modally first queues a DialogProbe action
 * that will end it from inside. In the worker test the dialog runs on the main thread, which
 * therefore has to pump events while the worker waits for the result code.
 */
#include "CDialog.h"
#include "CQtDialogService.h"
#include "MessageBox.h"
#include "DialogProbe.h"
#include "EventPump.h"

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
    static constexpr int kName = 1020;
    static constexpr int kPrompt = 1140;

    explicit SampleDlg(std::string name) : CDialog(900), name_(std::move(name)) { Build(kTemplate); }
    std::string name_;

protected:
    // One exchange covers both directions: name_ fills the edit when the dialog is created, and
    // after OK the edit's text is back in name_.
    void DoDataExchange(bool saveAndValidate) override { ExchangeText(saveAndValidate, kName, name_); }
    void OnCommand(int id) override
    {
        // Ending with the control's own id makes DoModal return 1140. OK and Cancel need no branch
        // here to give their results.
        if (id == kPrompt)
            EndDialog(kPrompt);
    }

private:
    static constexpr DialogControl kControls[] = {
        {ControlKind::Edit, kName, "", {10, 10, 100, 14}},
        {ControlKind::PushButton, IDOK, "OK", {10, 50, 50, 14}},
        {ControlKind::PushButton, kPrompt, "Prompt", {70, 50, 50, 14}},
        {ControlKind::PushButton, IDCANCEL, "Cancel", {130, 50, 50, 14}},
    };
    static constexpr DialogTemplate kTemplate{"Sample", 200, 80, kControls};
};

struct SampleArgs
{
    std::string name;
    bool onGuiThread = false;
};

// The caller's record is both input and output: the name is written back whatever button ended the
// dialog, and the thread is noted here because only the runner can tell where it ran.
int RunSample(SampleArgs& args)
{
    SampleDlg dialog(args.name);
    const int code = dialog.DoModal();
    args.name = dialog.name_;
    args.onGuiThread = QThread::currentThread() == qApp->thread();
    return code;
}

} // namespace

TEST(CDialog, ButtonsCloseBoxAndEscapeGiveTheResultCodes)
{
    // Negative, so the two pseudo actions cannot be taken for one of the control ids in the table.
    constexpr int kClose = -10;
    constexpr int kEscape = -11;
    struct Case
    {
        int action;
        int expected;
    };
    const Case cases[] = {
        {IDOK, IDOK}, {IDCANCEL, IDCANCEL}, {SampleDlg::kPrompt, 1140}, {kClose, IDCANCEL}, {kEscape, IDCANCEL}};
    for (const Case& c : cases)
    {
        SampleDlg dialog("x");
        if (c.action == kClose)
            DialogProbe::WhenModalShown([](DialogProbe& modal) { modal.Dialog().close(); });
        else if (c.action == kEscape)
            DialogProbe::WhenModalShown([](DialogProbe& modal) { static_cast<QDialog&>(modal.Dialog()).reject(); });
        else
            DialogProbe::ClickWhenShown(c.action);
        EXPECT_EQ(dialog.DoModal(), c.expected) << c.action;
    }
}

TEST(CDialog, ControlsAreNamedAndPlacedInDialogUnits)
{
    // The byte E9 is an e with acute accent in the single-byte Western code page. The edit must
    // show that character, which is C3 A9 in the UTF-8 text compared below.
    SampleDlg dialog("Caf\xE9");
    dialog.Create();
    auto* edit = DialogProbe(dialog).Find<QLineEdit>(SampleDlg::kName);
    ASSERT_NE(edit, nullptr);
    EXPECT_EQ(edit->text(), QString::fromUtf8("Caf\xC3\xA9"));
    // 14 units down are 22.75 pixels: rounded to the nearest, as everywhere.
    EXPECT_EQ(edit->geometry(), QRect(15, 16, 150, 23));
    // 200 units across are 200 * 6 / 4 = 300 pixels, and 80 units down are 80 * 13 / 8 = 130.
    EXPECT_EQ(dialog.size(), QSize(300, 130));
    EXPECT_EQ(dialog.windowTitle(), "Sample");
}

TEST(DialogUnits, RoundToTheNearestPixel)
{
    struct Case
    {
        int units;
        int x;
        int y;
    };
    // Across, a unit is 6/4 pixel, and down it is 13/8. Halves go up: 3 units across are 4.5 and
    // give 5, 4 units down are 6.5 and give 7, while 50 units down are 81.25 and give 81.
    const Case cases[] = {{0, 0, 0}, {1, 2, 2}, {3, 5, 5}, {4, 6, 7}, {14, 21, 23}, {50, 75, 81}};
    for (const Case& c : cases)
    {
        EXPECT_EQ(DialogUnits::X(c.units), c.x) << c.units;
        EXPECT_EQ(DialogUnits::Y(c.units), c.y) << c.units;
    }
}

TEST(QtDialogService, RunsTheDialogOnTheGuiThreadForAWorker)
{
    CQtDialogService service;
    service.Install<SampleArgs>(RunSample);
    DialogProbe::WhenModalShown(
        [](DialogProbe& modal)
        {
            modal.Edit(SampleDlg::kName, "typed");
            modal.Click(IDOK);
        });
    // Atomic because the main thread polls it while the worker runs. The plain code and args are
    // read only after the join.
    std::atomic<bool> done{false};
    int code = 0;
    SampleArgs args{"given"};
    std::thread worker(
        [&]
        {
            code = RunDialog(args);
            done = true;
        });
    ASSERT_TRUE(PumpUntil([&] { return done.load(); }));
    worker.join();
    EXPECT_EQ(code, IDOK);
    EXPECT_EQ(args.name, "typed");
    EXPECT_TRUE(args.onGuiThread);
}

TEST(QtDialogService, ARecordWithoutARunnerIsCancelled)
{
    CQtDialogService service;
    SampleArgs args{"kept"};
    // With no runner installed for SampleArgs the call returns at once as if cancelled, so no
    // probe is queued, and the record keeps its content.
    EXPECT_EQ(RunDialog(args), IDCANCEL);
    EXPECT_EQ(args.name, "kept");
}

TEST(QtDialogService, ASecondRunnerForTheSameRecordIsRefused)
{
    CQtDialogService service;
    service.Install<SampleArgs>(RunSample);
    // Runners are told apart by record type, so a second one for SampleArgs throws instead of
    // replacing the first.
    EXPECT_THROW(service.Install<SampleArgs>(RunSample), std::logic_error);
}
