/*
 * Drives a property sheet through its life: opening, switching tabs, applying, closing, losing
 * pages and sitting inside another dialog. RecordingPage writes every notification it gets into a
 * shared log, and the tests compare that log with the exact order they expect. Pages are set up
 * when first activated, asked before they are left, and told to apply or reset when the sheet's
 * buttons are used. Modal runs block the caller, so the action to perform is handed to
 * DialogProbe::WhenModalShown before DoModal is called.
 */
#include "CPropertyPage.h"
#include "CPropertySheet.h"
#include "DialogProbe.h"
#include "MessageBox.h"

#include <QApplication>
#include <QImage>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace
{

using Log = std::vector<std::string>;

// All pages share these controls and this id, so a field has to be looked up in its page, not in
// the sheet.
constexpr int kName = 1020;
constexpr DialogControl kPageControls[] = {
    {ControlKind::Static, IDC_STATIC, "Name:", {7, 9, 30, 8}},
    {ControlKind::Edit, kName, "", {40, 7, 100, 14}},
};
constexpr DialogTemplate kFirst{"First", 160, 60, kPageControls};
constexpr DialogTemplate kSecond{"Second", 160, 60, kPageControls};
constexpr DialogTemplate kThird{"Third", 160, 60, kPageControls};

// A page with one name field that writes each notification into the log,
// prefixed with its caption, and refuses to be left or to apply on demand.
class RecordingPage : public CPropertyPage
{
public:
    RecordingPage(const DialogTemplate& dialogTemplate, Log& log) : CPropertyPage(700), log_(log)
    {
        Build(dialogTemplate);
    }

    std::string name;
    bool refuseLeave = false;
    bool refuseApply = false;

    void OnSetActive() override { Record("SetActive"); }
    // Recorded before the decision, so a refused attempt shows in the log too. When refusing, the
    // base class is not called.
    bool OnKillActive() override
    {
        Record("KillActive");
        return !refuseLeave && CPropertyPage::OnKillActive();
    }
    bool OnApply() override
    {
        Record("Apply");
        return !refuseApply;
    }
    void OnReset() override { Record("Reset"); }

protected:
    bool OnInitDialog() override
    {
        Record("Init");
        return CPropertyPage::OnInitDialog();
    }
    // One call serves both directions: the flag says whether the field's text goes into name or
    // name into the field.
    void DoDataExchange(bool saveAndValidate) override { ExchangeText(saveAndValidate, kName, name); }

private:
    void Record(const std::string& what) { log_.push_back(windowTitle().toStdString() + ":" + what); }

    // Held by reference, so the log has to outlive the page.
    Log& log_;
};

// A key pressed in the page's name field.
void PressKey(RecordingPage& page, Qt::Key key)
{
    QLineEdit* edit = DialogProbe(page).Find<QLineEdit>(kName);
    edit->setFocus();
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(edit, &press);
}

// Fails a modal run that the action before should have ended, and ends it,
// so that the test goes on.
void ExpectClosed(DialogProbe& modal)
{
    if (!modal.Dialog().isVisible())
        return;
    ADD_FAILURE() << modal.Dialog().windowTitle().toStdString() << " is still open";
    // The result -1 is neither IDOK nor IDCANCEL, so the test's check of the result fails as well
    // instead of passing by chance.
    qobject_cast<QDialog*>(&modal.Dialog())->done(-1);
}

// A dialog that holds an embedded sheet, with its own OK and Cancel.
class HostDlg : public CDialog
{
public:
    HostDlg() : CDialog(800)
    {
        Build(kTemplate);
        // Enter in a field presses the dialog's default button, which the embedded sheet's test
        // relies on.
        Control<QPushButton>(IDOK)->setDefault(true);
    }

private:
    static constexpr DialogControl kControls[] = {
        {ControlKind::PushButton, IDOK, "OK", {250, 7, 50, 14}},
        {ControlKind::PushButton, IDCANCEL, "Cancel", {250, 24, 50, 14}},
    };
    static constexpr DialogTemplate kTemplate{"Host", 310, 120, kControls};
};

// Three pages in a sheet that is not yet created, so that a test can still act before it opens.
// Members are destroyed in reverse order: the pages go before the sheet, and the log goes last
// because the pages refer to it.
class PropertySheetTest : public ::testing::Test
{
protected:
    PropertySheetTest()
    {
        sheet.AddPage(first);
        sheet.AddPage(second);
        sheet.AddPage(third);
    }

    QTabBar& Tabs() { return *DialogProbe(sheet).Find<QTabBar>(CPropertySheet::kTabControl); }

    Log log;
    CPropertySheet sheet{"Sample Sheet"};
    RecordingPage first{kFirst, log};
    RecordingPage second{kSecond, log};
    RecordingPage third{kThird, log};
};

} // namespace

TEST_F(PropertySheetTest, ShowsThePagesAsTabsAndInitialisesEachPageOnItsFirstActivation)
{
    sheet.Create();

    QTabBar& tabs = Tabs();
    ASSERT_EQ(tabs.count(), 3);
    EXPECT_EQ(tabs.tabText(0), "First");
    EXPECT_EQ(tabs.tabText(2), "Third");
    EXPECT_EQ(sheet.GetPageCount(), 3);
    EXPECT_EQ(sheet.GetActiveIndex(), 0);
    // Only the page shown is set up; the other two have tabs but no notifications yet.
    EXPECT_EQ(log, (Log{"First:Init", "First:SetActive"}));

    tabs.setCurrentIndex(1);
    tabs.setCurrentIndex(0);
    tabs.setCurrentIndex(1);

    // Coming back to First, and then to Second, gives no second Init. The page being left is
    // always asked before the next one is set up or activated.
    EXPECT_EQ(log, (Log{"First:Init", "First:SetActive", "First:KillActive", "Second:Init", "Second:SetActive",
                        "Second:KillActive", "First:SetActive", "First:KillActive", "Second:SetActive"}));
    // Relative to the sheet, because the sheet itself has not been shown and isVisible would be
    // false for both pages.
    EXPECT_TRUE(second.isVisibleTo(&sheet));
    EXPECT_FALSE(first.isVisibleTo(&sheet));
}

TEST_F(PropertySheetTest, OnKillActiveRefusingKeepsTheCurrentPage)
{
    sheet.Create();
    DialogProbe(first).Edit(kName, "typed");
    first.refuseLeave = true;

    // The tab bar has already moved when the page refuses, so the sheet has to put it back, as the
    // check of currentIndex shows.
    Tabs().setCurrentIndex(2);
    EXPECT_FALSE(sheet.SetActivePage(1));

    EXPECT_EQ(sheet.GetActiveIndex(), 0);
    EXPECT_EQ(Tabs().currentIndex(), 0);
    EXPECT_TRUE(first.isVisibleTo(&sheet));
    EXPECT_FALSE(third.isVisibleTo(&sheet));
    // One KillActive for the tab and one for SetActivePage. Third and Second were not even set up,
    // as the refusal comes first.
    EXPECT_EQ(log, (Log{"First:Init", "First:SetActive", "First:KillActive", "First:KillActive"}));
    EXPECT_EQ(DialogProbe(first).Text(kName), "typed");
}

TEST_F(PropertySheetTest, SetActivePageOutsideThePagesChangesNothing)
{
    sheet.Create();
    // With three pages the valid indexes are 0 to 2, so 3 is the first one past the end.
    EXPECT_FALSE(sheet.SetActivePage(3));
    EXPECT_FALSE(sheet.SetActivePage(-1));
    // Choosing the page already shown succeeds without asking it to be left, so the log stays as
    // it was.
    EXPECT_TRUE(sheet.SetActivePage(0));
    EXPECT_EQ(sheet.GetActiveIndex(), 0);
    EXPECT_EQ(log, (Log{"First:Init", "First:SetActive"}));
}

TEST_F(PropertySheetTest, APageMadeActiveBeforeTheSheetOpensIsShownFirst)
{
    // Before Create this only notes the choice: First is never set up, and Third gets its Init
    // when the sheet opens.
    EXPECT_TRUE(sheet.SetActivePage(2));
    sheet.Create();
    EXPECT_EQ(sheet.GetActiveIndex(), 2);
    EXPECT_EQ(Tabs().currentIndex(), 2);
    EXPECT_EQ(log, (Log{"Third:Init", "Third:SetActive"}));
}

TEST_F(PropertySheetTest, ApplyIsEnabledWhileAPageIsModified)
{
    sheet.Create();
    DialogProbe probe(sheet);
    EXPECT_FALSE(probe.IsEnabled(CPropertySheet::kApplyNow));

    first.SetModified();
    second.SetModified();
    EXPECT_TRUE(probe.IsEnabled(CPropertySheet::kApplyNow));
    // Each page keeps its own mark. Second is still modified, so Apply must not go grey when First
    // alone is cleared.
    first.SetModified(false);
    EXPECT_TRUE(probe.IsEnabled(CPropertySheet::kApplyNow));
    second.SetModified(false);
    EXPECT_FALSE(probe.IsEnabled(CPropertySheet::kApplyNow));
}

TEST_F(PropertySheetTest, ApplyCommitsEveryPageThatHasBeenActiveAndKeepsTheSheetOpen)
{
    sheet.Create();
    sheet.show();
    DialogProbe probe(sheet);
    Tabs().setCurrentIndex(1);
    DialogProbe(second).Edit(kName, "renamed");
    second.SetModified();
    // Drops the notifications of opening and switching, so that the log holds only what Apply
    // causes.
    log.clear();

    probe.Click(CPropertySheet::kApplyNow);

    // Only the page shown is asked to be left, which is what brings its field into name; then the
    // pages visited apply in tab order. Third was never active and hears nothing. No SetActive
    // follows, although the page stays.
    EXPECT_EQ(log, (Log{"Second:KillActive", "First:Apply", "Second:Apply"}));
    EXPECT_EQ(second.name, "renamed");
    EXPECT_FALSE(probe.IsEnabled(CPropertySheet::kApplyNow));
    EXPECT_TRUE(sheet.isVisible());
    EXPECT_EQ(sheet.GetActiveIndex(), 1);
}

TEST_F(PropertySheetTest, ApplyRefusedByAPageKeepsApplyEnabled)
{
    sheet.Create();
    first.SetModified();
    // The change was not taken, so the mark that enables the button has to survive the click.
    first.refuseApply = true;

    DialogProbe(sheet).Click(CPropertySheet::kApplyNow);

    EXPECT_TRUE(DialogProbe(sheet).IsEnabled(CPropertySheet::kApplyNow));
}

TEST_F(PropertySheetTest, OkLeavesTheActivePageThenAppliesAndEndsWithIdOk)
{
    sheet.Create();
    Tabs().setCurrentIndex(1);
    log.clear();
    // Has to be set up before DoModal, which does not return until the sheet is closed.
    DialogProbe::WhenModalShown(
        [this](DialogProbe& modal)
        {
            DialogProbe(second).Edit(kName, "renamed");
            modal.Click(IDOK);
        });

    EXPECT_EQ(sheet.DoModal(), IDOK);

    // Opening the sheet again as a modal one adds no Init or SetActive, because its pages were
    // activated before the log was cleared.
    EXPECT_EQ(log, (Log{"Second:KillActive", "First:Apply", "Second:Apply"}));
    EXPECT_EQ(second.name, "renamed");
}

// OK goes no further than the first page that disagrees, and the sheet
// stays open on the page it shows.
TEST_F(PropertySheetTest, OkIsRefusedWhileAPageDisagrees)
{
    struct Case
    {
        bool refuseLeave;
        bool refuseApply;
        Log expected;
    };
    // In the first case nothing is applied, since the page shown will not be left. In the second,
    // First refuses and Second, which comes after it, is not asked to apply.
    const Case cases[] = {
        {true, false, {"Second:KillActive"}},
        {false, true, {"Second:KillActive", "First:Apply"}},
    };
    sheet.Create();
    Tabs().setCurrentIndex(1);
    for (const Case& test : cases)
    {
        second.refuseLeave = test.refuseLeave;
        first.refuseApply = test.refuseApply;
        log.clear();
        Log afterOk;
        DialogProbe::WhenModalShown(
            [&](DialogProbe& modal)
            {
                modal.Click(IDOK);
                // Copied here because the Cancel below, needed to end the modal run, adds the
                // resets to the log.
                afterOk = log;
                EXPECT_TRUE(sheet.isVisible());
                // Still Second, even when it was First that refused: the sheet does not jump to
                // the page that objects.
                EXPECT_EQ(sheet.GetActiveIndex(), 1);
                modal.Click(IDCANCEL);
            });

        EXPECT_EQ(sheet.DoModal(), IDCANCEL);
        EXPECT_EQ(afterOk, test.expected);
    }
}

// Every way of cancelling resets the pages that have been active and
// applies none; Enter in a page's field is OK.
TEST_F(PropertySheetTest, EachWayOfClosingEndsWithItsResult)
{
    struct Case
    {
        const char* name;
        // Gets the sheet's probe and the page shown, because the keys have to be sent to a field
        // in that page.
        std::function<void(DialogProbe&, RecordingPage&)> close;
        int result;
        Log expected;
    };
    const Case cases[] = {
        {"Cancel",
         [](DialogProbe& modal, RecordingPage&) { modal.Click(IDCANCEL); },
         IDCANCEL,
         {"First:Reset", "Second:Reset"}},
        {"Escape",
         [](DialogProbe&, RecordingPage& page) { PressKey(page, Qt::Key_Escape); },
         IDCANCEL,
         {"First:Reset", "Second:Reset"}},
        {"close box",
         [](DialogProbe& modal, RecordingPage&) { modal.Dialog().close(); },
         IDCANCEL,
         {"First:Reset", "Second:Reset"}},
        {"Enter",
         [](DialogProbe&, RecordingPage& page) { PressKey(page, Qt::Key_Return); },
         IDOK,
         {"Second:KillActive", "First:Apply", "Second:Apply"}},
    };
    sheet.Create();
    Tabs().setCurrentIndex(1);
    // One sheet is opened four times, so each way of closing must leave it fit for another run
    // with the same page active.
    for (const Case& test : cases)
    {
        SCOPED_TRACE(test.name);
        // Cancelling has to work with a change pending, without a question and without applying
        // it.
        second.SetModified();
        log.clear();
        DialogProbe::WhenModalShown(
            [&](DialogProbe& modal)
            {
                test.close(modal, second);
                // Without this a way of closing that does nothing would leave DoModal waiting and
                // the whole test run hanging.
                ExpectClosed(modal);
            });

        EXPECT_EQ(sheet.DoModal(), test.result);
        EXPECT_EQ(log, test.expected);
    }
}

TEST_F(PropertySheetTest, RemovingTheActivePageActivatesThePageBeforeIt)
{
    sheet.Create();
    sheet.SetActivePage(2);
    // Removing a page in front of the active one moves the active index from 2 to 1; the page
    // shown stays Third.
    sheet.RemovePage(first);
    EXPECT_EQ(sheet.GetActiveIndex(), 1);
    log.clear();

    sheet.RemovePage(third);

    EXPECT_EQ(sheet.GetPageCount(), 1);
    EXPECT_EQ(sheet.GetActiveIndex(), 0);
    EXPECT_EQ(Tabs().count(), 1);
    EXPECT_EQ(Tabs().tabText(0), "Second");
    // Second is shown for the first time and so is set up now. The removed page was not asked to
    // be left, so it could not have refused.
    EXPECT_EQ(log, (Log{"Second:Init", "Second:SetActive"}));
    EXPECT_TRUE(second.isVisibleTo(&sheet));
    // The sheet lets go of the page, which stays its owner's to destroy.
    EXPECT_EQ(third.parent(), nullptr);
}

TEST_F(PropertySheetTest, ARemovedPageCanBeAddedAgainAsTheLastTab)
{
    sheet.Create();
    sheet.RemovePage(second);
    // The page goes to the end, not back to its old place: the order is now First, Third, Second.
    sheet.AddPage(second);
    ASSERT_EQ(Tabs().count(), 3);
    EXPECT_EQ(Tabs().tabText(2), "Second");
    EXPECT_TRUE(sheet.SetActivePage(2));
    EXPECT_TRUE(second.isVisibleTo(&sheet));
}

TEST(PropertySheetHelp, HelpGoesToTheSheetsCommandHandler)
{
    class HelpSheet : public CPropertySheet
    {
    public:
        HelpSheet() : CPropertySheet("Help Sheet") {}
        std::vector<int> commands;

    protected:
        // Replaces the sheet's own handling, so the test sees the id and nothing else happens.
        void OnCommand(int id) override { commands.push_back(id); }
    };
    Log log;
    RecordingPage page(kFirst, log);
    HelpSheet sheet;
    sheet.AddPage(page);
    sheet.Create();

    DialogProbe(sheet).Click(CPropertySheet::kHelp);

    EXPECT_EQ(sheet.commands, std::vector<int>{CPropertySheet::kHelp});
}

// Pages and sheet are owned apart; whichever goes first, the other stays
// usable.
TEST(PropertySheetLifetime, APageOrTheSheetMayBeDestroyedFirst)
{
    Log log;
    RecordingPage kept(kFirst, log);
    {
        CPropertySheet sheet("Sheet");
        auto doomed = std::make_unique<RecordingPage>(kSecond, log);
        // Passed by reference: the sheet shows the pages but does not own them.
        sheet.AddPage(kept);
        sheet.AddPage(*doomed);
        sheet.Create();
        sheet.SetActivePage(1);
        doomed->SetModified();
        // Destroying the active page takes it out of the sheet. Its mark goes with it, so Apply is
        // disabled, and no other page is activated in its place, which the index -1 tells.
        doomed.reset();
        EXPECT_EQ(sheet.GetPageCount(), 1);
        EXPECT_FALSE(DialogProbe(sheet).IsEnabled(CPropertySheet::kApplyNow));
        EXPECT_EQ(sheet.GetActiveIndex(), -1);
        // Marks the page while the sheet still exists; the sheet is destroyed at the end of this
        // block.
        kept.SetModified();
    }
    // The page is a local variable, so a sheet that still had it as a child would have deleted it,
    // and it would be destroyed twice.
    EXPECT_EQ(kept.parent(), nullptr);
    // The page must have forgotten the sheet, or this call would reach a destroyed object.
    kept.SetModified(false);
}

namespace
{

// A page that takes more room once it is set up, as a page that holds
// child pages does.
class GrowingPage : public CPropertyPage
{
public:
    static constexpr QSize kGrowth{80, 40};

    GrowingPage() : CPropertyPage(701) { Build(kWide); }

protected:
    bool OnInitDialog() override
    {
        // Runs at the first activation, after the sheet has already measured its pages, so the
        // sheet has to measure again.
        setFixedSize(size() + kGrowth);
        return CPropertyPage::OnInitDialog();
    }

private:
    static constexpr DialogTemplate kWide{"Wide", 200, 80, kPageControls};
};

} // namespace

// The pages are shown one at a time in the room of the largest: each fills
// that room, also after a page grew when it was first shown, so that no
// page leaves the sheet's background showing beside it.
TEST(PropertySheetPageSizes, EveryPageFillsTheRoomOfTheLargest)
{
    Log log;
    RecordingPage small(kFirst, log);
    GrowingPage growing;
    // Taken before the page joins the sheet, as the size its template gives it.
    const QSize wide = growing.size();
    CPropertySheet sheet("Sizes");
    sheet.AddPage(small);
    sheet.AddPage(growing);
    sheet.Create();
    // The small page is stretched from its own 160 by 60 units to the 200 by 80 of the wide one,
    // before that one is ever shown.
    EXPECT_EQ(small.size(), wide);

    ASSERT_TRUE(sheet.SetActivePage(1));
    EXPECT_EQ(growing.size(), wide + GrowingPage::kGrowth);
    // The hidden page is resized along with it, not only when it is shown next.
    EXPECT_EQ(small.size(), growing.size());
    ASSERT_TRUE(sheet.SetActivePage(0));
    EXPECT_EQ(small.size(), growing.size());
}

// A sheet embedded in a dialog has no buttons of its own; Enter and Escape
// in its pages reach the dialog that holds it.
TEST(EmbeddedPropertySheet, ShowsNoButtonsAndLeavesEnterAndEscapeToItsHost)
{
    for (const Qt::Key key : {Qt::Key_Escape, Qt::Key_Return})
    {
        Log log;
        HostDlg host;
        RecordingPage page(kFirst, log);
        // The host is the sheet's Qt parent, yet the sheet is a local variable. Declared after the
        // host, it is destroyed first and leaves the host's children; the other way round the host
        // would delete it.
        CPropertySheet sheet("Embedded", &host);
        sheet.AddPage(page);
        sheet.CreateChild(host);

        EXPECT_EQ(sheet.parentWidget(), &host);
        EXPECT_FALSE(sheet.isWindow());
        // The buttons are absent, not merely hidden, so the only OK is the host's.
        EXPECT_EQ(DialogProbe(sheet).Find<QPushButton>(IDOK), nullptr);
        DialogProbe::WhenModalShown(
            [&page, key](DialogProbe& modal)
            {
                PressKey(page, key);
                ExpectClosed(modal);
            });
        EXPECT_EQ(host.DoModal(), key == Qt::Key_Escape ? IDCANCEL : IDOK);
        // Closing the host sends the page nothing: no KillActive, Apply or Reset. A host that
        // wants its pages' data has to ask for it.
        EXPECT_EQ(log, (Log{"First:Init", "First:SetActive"}));
    }
}

// OK, Cancel, Apply and Help in a row below the pages, at the right; the
// picture goes to the folder named by VARC_SCREENSHOT_DIR when it is set.
TEST_F(PropertySheetTest, ButtonsSitInARowBelowThePages)
{
    sheet.Create();
    sheet.show();
    DialogProbe probe(sheet);
    const auto place = [&probe](int id)
    {
        // Controls may sit in nested widgets, so positions are mapped to the sheet before they are
        // compared.
        QWidget* control = probe.Find<QWidget>(id);
        return QRect(control->mapTo(&probe.Dialog(), QPoint()), control->size());
    };
    const QRect ok = place(IDOK);
    const QRect cancel = place(IDCANCEL);
    const QRect apply = place(CPropertySheet::kApplyNow);
    const QRect help = place(CPropertySheet::kHelp);
    const QRect page(first.mapTo(&sheet, QPoint()), first.size());

    // Three pages of equal size need no stretching, so the page keeps exactly the size of its
    // template.
    EXPECT_EQ(page.size(), QSize(DialogUnits::X(160), DialogUnits::Y(60)));
    // QRect's bottom is the last row inside the rectangle, so equal values would still count as
    // below.
    EXPECT_GE(page.top(), Tabs().geometry().bottom());
    EXPECT_GT(ok.top(), page.bottom());
    EXPECT_TRUE(ok.top() == cancel.top() && cancel.top() == apply.top() && apply.top() == help.top());
    EXPECT_LT(ok.right(), cancel.left());
    EXPECT_LT(cancel.right(), apply.left());
    EXPECT_LT(apply.right(), help.left());
    // The row may end up to four dialog units short of the page's right edge.
    EXPECT_GE(help.right(), page.right() - DialogUnits::X(4));
    const QImage image = sheet.grab().toImage();
    // The picture is taken in any case; only saving it depends on the variable, and a failed save
    // does not fail the test.
    if (const char* folder = std::getenv("VARC_SCREENSHOT_DIR"))
        image.save(QStringLiteral("%1/PropertySheet.png").arg(folder));
}
