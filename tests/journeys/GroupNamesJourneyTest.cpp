#include "CAddGrpNameDlg.h"
#include "CGrpNamesDlg.h"
#include "CQVListCtrl.h"
#include "DialogHands.h"
#include "EditorJourney.h"
#include "MessageBox.h"

#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

namespace
{

// Sources > Edit Group Names, used with the mouse and the keyboard.
class GroupNamesJourney : public ::testing::Test, protected DialogHands
{
protected:
    void SetUp() override
    {
        ASSERT_FALSE(journey.StartedOn().empty()) << journey.MessageTexts();
        journey.ShowDialogs();
        journey.ChooseTab("Sources");
        ASSERT_TRUE(journey.Settle([&] { return journey.ViewButton("Edit Group Names") != nullptr; }));
    }

    void OpenGroupNames(const std::function<void(QWidget&)>& work)
    {
        bool ran = false;
        WhenShown("Edit Group Names",
                  [&](QWidget& dialog)
                  {
                      work(dialog);
                      Click(dialog, IDCANCEL);
                      ran = true;
                  });
        QPushButton* button = journey.ViewButton("Edit Group Names");
        QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, button->rect().center());
        ASSERT_TRUE(ran) << journey.MessageTexts();
    }

    EditorJourney journey;
};

TEST_F(GroupNamesJourney, ADeletedGroupsSampleValueGoesWithIt)
{
    ASSERT_NO_FATAL_FAILURE(OpenGroupNames(
        [&](QWidget& dialog)
        {
            WhenShown(
                "Add Group Name",
                [](QWidget& add)
                {
                    Type(add, CAddGrpNameDlg::kName, "NEWG");
                    Type(add, CAddGrpNameDlg::kSize, "2");
                    Click(add, IDOK);
                },
                &dialog);
            Click(dialog, CGrpNamesDlg::kAdd8);
            auto& groups = Control<CQVListCtrl>(dialog, CGrpNamesDlg::kList8);
            const int row = groups.rowCount() - 1;
            ASSERT_EQ(groups.CellText(row, 1), "NEWG") << journey.MessageTexts();
            ClickCell(groups, row, 1);
            EXPECT_EQ(Text(dialog, CGrpNamesDlg::kSample8).toStdString(), "NEWG  99");

            journey.Messages().Push(IDYES);
            Click(dialog, CGrpNamesDlg::kDelete8);
            EXPECT_EQ(journey.Messages().Texts().back(), "Do you want to delete this Group name: NEWG?");
            EXPECT_EQ(groups.rowCount(), row) << "NEWG is gone";
            EXPECT_EQ(Text(dialog, CGrpNamesDlg::kSample8).toStdString(), "") << "and its value with it";
        }));
}

} // namespace
