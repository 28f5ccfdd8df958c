/*
 * Tests the progress bar that CProgressBar places in a pane of the main window's status bar: where
 * it sits beside its label, how steps start over at the end of the range, and what the pane shows
 * once the bar is cleared or destroyed. Create is given a pane index but no window, so the
 * fixture's window has to be up first. Two tests destroy that window to see how the bar copes.
 */
#include "CProgressBar.h"
#include "EventPump.h"
#include "ProgressBarLayout.h"

#include <QLabel>
#include <QMainWindow>
#include <QProgressBar>
#include <QStatusBar>

#include <gtest/gtest.h>

#include <memory>

namespace
{

// A main window whose status bar has the frame's two first panes.
class CProgressBarTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        window = std::make_unique<QMainWindow>();
        for (int pane = 0; pane < 2; ++pane)
        {
            panes[pane] = new QLabel("", window->statusBar());
            panes[pane]->setObjectName(QString("pane%1").arg(pane));
        }
        window->statusBar()->addWidget(panes[0], 1);
        panes[1]->setFixedWidth(300);
        window->statusBar()->addPermanentWidget(panes[1]);
        window->resize(700, 200);
        window->show();
        // The layout takes effect only as events run, and the expected rectangles are computed
        // from the real pane geometry.
        ASSERT_TRUE(PumpUntil([this] { return panes[1]->width() == 300; }));
    }

    QRect Expected(int pane, const QString& label, int size) const
    {
        // Measured with the pane's own font, so the result holds for whatever font the platform
        // supplies. An empty label counts as width 0.
        const QFontMetrics metrics = panes[pane]->fontMetrics();
        return ProgressBarLayout::BarRect(panes[pane]->geometry(),
                                          label.isEmpty() ? 0 : metrics.horizontalAdvance(label),
                                          metrics.horizontalAdvance(' '), size);
    }

    std::unique_ptr<QMainWindow> window;
    // Owned by the status bar; the pointers are dead once a test resets window.
    QLabel* panes[2] = {};
};

} // namespace

TEST_F(CProgressBarTest, BarShowsInItsPaneRightOfTheLabel)
{
    CProgressBar progress;
    ASSERT_TRUE(progress.Create("Programming", 50, 200, 1));
    QProgressBar& bar = *progress.Bar();
    EXPECT_EQ(bar.parentWidget(), window->statusBar());
    EXPECT_FALSE(bar.isHidden());
    EXPECT_EQ(bar.maximum(), 200);
    EXPECT_EQ(panes[1]->text(), "Programming");
    EXPECT_EQ(bar.geometry(), Expected(1, "Programming", 50));
    EXPECT_GT(bar.width(), 0);

    progress.SetText("");
    EXPECT_EQ(bar.geometry(), Expected(1, "", 50));
    EXPECT_EQ(panes[1]->text(), "");
}

TEST_F(CProgressBarTest, BarFollowsItsPanesSize)
{
    CProgressBar progress;
    ASSERT_TRUE(progress.Create("", 100, 100, 1));
    // With no label and size 100 the bar fills the pane, so its width must follow from 300 to 200.
    panes[1]->setFixedWidth(200);
    ASSERT_TRUE(PumpUntil([&] { return progress.Bar()->width() == 200; }));
    EXPECT_EQ(progress.LastRect(), Expected(1, "", 100));
}

TEST_F(CProgressBarTest, StepsAndPositionsAndStartsOverPastTheEnd)
{
    CProgressBar progress;
    ASSERT_TRUE(progress.Create("Reading", 100, 10, 0));
    progress.SetStep(4);
    progress.StepIt();
    progress.StepIt();
    EXPECT_EQ(progress.Bar()->value(), 8);
    // 4 and 8 fit into the range up to 10; 12 doesn't, and the bar returns to 0 instead of keeping
    // the excess of 2.
    progress.StepIt();
    EXPECT_EQ(progress.Bar()->value(), 0);
    ASSERT_TRUE(progress.SetRange(5, 50, 10));
    progress.SetPos(45);
    // 45 + 10 = 55 is past 50, so the bar returns to the lower bound, 5.
    progress.StepIt();
    EXPECT_EQ(progress.Bar()->value(), 5);
}

// Several steps taken at once land where as many single steps land, each
// starting over past the end.
TEST_F(CProgressBarTest, StepsTakenAtOnceLandWhereSingleStepsLand)
{
    // In the fourth case, four steps from 4 go to 8, then 12, which starts over at 0, then 4 and
    // 8.
    const struct
    {
        int from;
        int steps;
        int value;
    } cases[] = {{0, 0, 0}, {0, 2, 8}, {0, 3, 0}, {4, 4, 8}, {8, 1, 0}};
    for (const auto& row : cases)
    {
        CProgressBar progress;
        ASSERT_TRUE(progress.Create("Reading", 100, 10, 0));
        progress.SetStep(4);
        progress.SetPos(row.from);
        progress.StepBy(row.steps);
        EXPECT_EQ(progress.Bar()->value(), row.value) << row.from << " + " << row.steps << " steps";
    }
}

TEST_F(CProgressBarTest, ClearGivesThePaneBackAndSetPosShowsTheBarAgain)
{
    CProgressBar progress;
    ASSERT_TRUE(progress.Create("Saving", 100, 100, 0));
    // Clear hides the bar and puts the idle text back; the label is kept, since SetPos restores
    // it.
    progress.Clear();
    EXPECT_TRUE(progress.Bar()->isHidden());
    EXPECT_EQ(panes[0]->text(), "For Help, press F1");
    progress.SetPos(30);
    EXPECT_FALSE(progress.Bar()->isHidden());
    EXPECT_EQ(panes[0]->text(), "Saving");
    EXPECT_EQ(progress.Bar()->value(), 30);
}

TEST_F(CProgressBarTest, DestroyingTheBarLeavesBlanksInItsPane)
{
    QPointer<QProgressBar> bar;
    {
        CProgressBar progress;
        ASSERT_TRUE(progress.Create("Copying", 80, 100, 1));
        // QPointer turns null when the bar is deleted, so it can be checked after the scope ends.
        bar = progress.Bar();
    }
    EXPECT_EQ(panes[1]->text(), QString(39, ' '));
    EXPECT_TRUE(bar.isNull());
}

TEST_F(CProgressBarTest, ColourChangesReturnThePreviousOne)
{
    CProgressBar unused;
    // An invalid colour is the answer both without a bar and when none was set before.
    EXPECT_FALSE(unused.SetBarColour(Qt::red).isValid());
    CProgressBar progress;
    ASSERT_TRUE(progress.Create("Verifying", 100, 100, 1));
    EXPECT_FALSE(progress.SetBarColour(Qt::red).isValid());
    EXPECT_EQ(progress.Bar()->palette().color(QPalette::Highlight), QColor(Qt::red));
    EXPECT_EQ(progress.SetBarColour(QColor()), QColor(Qt::red));
}

TEST_F(CProgressBarTest, NothingWithoutTheStatusBarOrThePane)
{
    CProgressBar progress;
    // The window has only panes 0 and 1. With no bar created, SetRange returns false as well.
    EXPECT_FALSE(progress.Create("Missing", 100, 100, 3));
    EXPECT_FALSE(progress.SetRange(0, 10, 1));
    window.reset();
    EXPECT_FALSE(progress.Create("No window", 100, 100, 0));
}

TEST_F(CProgressBarTest, StatusBarGoingFirstLeavesNothingToClear)
{
    CProgressBar progress;
    ASSERT_TRUE(progress.Create("Closing", 100, 100, 1));
    // The bar is a child of the status bar and is deleted with the window; Clear and the
    // destructor then run without it.
    window.reset();
    EXPECT_EQ(progress.Bar(), nullptr);
    progress.Clear();
}
