#include "QJViewFit.h"

#include <gtest/gtest.h>

namespace
{

TEST(QJViewFitTest, ShrinksIntoTheViewAndGrowsBackAtMostToTheDesign)
{
    QJViewFit fit(QSize(1300, 680));
    QSize dialog(1300, 680);
    struct Step
    {
        QSize view;
        QSize expected;
    };
    const Step steps[] = {
        {{2000, 900}, {1300, 680}},  // room enough: the design size stays
        {{1000, 500}, {1000, 500}},  // narrower and lower: both fit in one pass
        {{1000, 800}, {1000, 680}},  // only higher: grows back down to the design height
        {{1200, 800}, {1200, 680}},  // wider: grows with the view
        {{1250, 300}, {1250, 300}},  //
        {{2000, 2000}, {1300, 680}}, // never beyond the design
    };
    for (const Step& step : steps)
    {
        dialog = fit.Fit(dialog, step.view);
        EXPECT_EQ(dialog, step.expected) << step.view.width() << " x " << step.view.height();
    }
}

TEST(QJViewFitTest, ADialogMadeSmallerIsNotGrownAgainByTheSameView)
{
    QJViewFit fit(QSize(1300, 680));
    EXPECT_EQ(fit.Fit(QSize(1300, 680), QSize(1100, 900)), QSize(1100, 680));
    EXPECT_EQ(fit.Fit(QSize(900, 680), QSize(1100, 900)), QSize(900, 680));
}

} // namespace
