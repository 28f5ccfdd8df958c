#include "CSampleInstallation.h"
#include "CVarcAppData.h"
#include "CWorkingView.h"
#include "PanelJourney.h"

#include <QApplication>
#include <QTest>

#include <gtest/gtest.h>

namespace
{

// A panel of each family; the journey adds those the sample and the panel
// journeys' installation lack.
struct IdlePanel
{
    const char* name;
    const char* model;
    bool added;
};

const IdlePanel kIdlePanels[] = {
    {CSampleInstallation::kKorPanel, "KOR-32", false},
    {"KOR64 1", "KOR-64/8", false},
    {"KORSD16 1", "KOR-SD16", true},
    {"DYM 1", "DYM-16160", false},
    {"ZEB32 1", "ZEB-32", true},
    {CSampleInstallation::kZebPanel, "ZEB-48", false},
    {"ZEB72 1", "ZEB-72", true},
    {CSampleInstallation::kPanel, "ZEB-QJ32", false},
};

// Counts the paints of a widget and of every widget inside it.
class PaintCounter : public QObject
{
public:
    explicit PaintCounter(QWidget& watched) : watched_(watched) { qApp->installEventFilter(this); }
    ~PaintCounter() override { qApp->removeEventFilter(this); }
    PaintCounter(const PaintCounter&) = delete;
    PaintCounter& operator=(const PaintCounter&) = delete;

    int Count() const { return count_; }

protected:
    bool eventFilter(QObject* object, QEvent* event) override
    {
        auto* widget = qobject_cast<QWidget*>(object);
        if (event->type() == QEvent::Paint && widget != nullptr &&
            (widget == &watched_ || watched_.isAncestorOf(widget)))
            ++count_;
        return false;
    }

private:
    QWidget& watched_;
    int count_ = 0;
};

// The refresh tick and a text cursor's blinking may paint a few times in
// two seconds; a face that asks for its next paint while it paints gives
// hundreds.
constexpr int kIdlePaints = 8;
constexpr int kSettlingMs = 1000;
constexpr int kWatchedMs = 2000;

using IdleFaceJourney = PanelJourney;

// An open face, left alone, is painted again only when something in it
// changed; the faces opened before it rest on their hidden tabs.
TEST_F(IdleFaceJourney, AnOpenFaceOfEveryFamilyLeftAloneIsNotPaintedOverAndOver)
{
    for (const IdlePanel& panel : kIdlePanels)
        if (panel.added)
            AddPanel(panel.name, panel.model);
    for (const IdlePanel& panel : kIdlePanels)
    {
        Journey().ChooseTab("System");
        ASSERT_TRUE(Journey().OpenPanel(panel.name)) << panel.name;
        ASSERT_TRUE(Journey().Settle([] { return !TheAppData().redrawPending; }));
        // The deliberate idle time the face is watched in: nothing is done.
        QTest::qWait(kSettlingMs);
        const PaintCounter paints(View());
        QTest::qWait(kWatchedMs);

        EXPECT_LE(paints.Count(), kIdlePaints) << panel.model << " was painted again and again with nothing done";
    }
}

} // namespace
