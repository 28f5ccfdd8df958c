#include "CAddDevicePropPage.h"
#include "CAddGrpNameDlg.h"
#include "CAssignGroupName.h"
#include "CDeviceListCtrl.h"
#include "CDeviceReplicateDlg.h"
#include "CGrpNamesDlg.h"
#include "CJR4EditDlg.h"
#include "CQVListCtrl.h"
#include "CSampleInstallation.h"
#include "CWorkingView.h"
#include "DialogHands.h"
#include "EditorJourney.h"
#include "MessageBox.h"

#include <QApplication>
#include <QComboBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace
{

// The Sources page's group names and the names of new devices, used with
// the mouse and the keyboard.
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

    void ClickViewButton(const std::string& caption)
    {
        QPushButton* button = journey.ViewButton(caption);
        ASSERT_NE(button, nullptr) << caption;
        QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, button->rect().center());
    }

    // Add Device: a source of the 8-character name typed as group and
    // extension and no 4-character name.
    void AddSourceWithoutShortName(const QString& group, const QString& extension)
    {
        bool added = false;
        WhenShown("Device Definition",
                  [&](QWidget& definition)
                  {
                      Type(definition, CAddDevicePropPage::kGroup8, group);
                      Type(definition, CAddDevicePropPage::kExtension8, extension);
                      Click(definition, IDOK);
                      added = true;
                  });
        ClickViewButton("Add Device");
        ASSERT_TRUE(added) << journey.MessageTexts();
    }

    // Clicks the first cell of the row of the page's list that shows the
    // 8-character name.
    void SelectSource(const std::string& name8)
    {
        CDeviceListCtrl* shown = nullptr;
        for (CDeviceListCtrl* list : journey.View().findChildren<CDeviceListCtrl*>())
            if (list->isVisible())
                shown = list;
        ASSERT_NE(shown, nullptr);
        for (int row = 0; row < shown->rowCount(); ++row)
            if (shown->CellText(row, kName8Column) == name8)
                return ClickCell(*shown, row, 0);
        FAIL() << "no row " << name8;
    }

    static constexpr int kName8Column = 2;

    // Clicks the controller's configuration button and closes the window of
    // that caption it opens with Cancel.
    void OpenAndCancel(int button, const QString& caption)
    {
        CJR4EditDlg* controller = nullptr;
        for (CJR4EditDlg* shown : journey.View().findChildren<CJR4EditDlg*>())
            if (shown->isVisible())
                controller = shown;
        ASSERT_NE(controller, nullptr);
        bool opened = false;
        WhenShown(caption,
                  [&](QWidget& window)
                  {
                      opened = true;
                      Click(window, IDCANCEL);
                  });
        Click(*controller, button);
        EXPECT_TRUE(opened) << caption.toStdString() << journey.MessageTexts();
    }

    EditorJourney journey;
};

// Counts the group questions as they show and the most shown at once; the
// test answers the first, any later one is answered with OK as a user
// would who has answered it already.
class GroupQuestionWatch : public QObject
{
public:
    GroupQuestionWatch() { qApp->installEventFilter(this); }
    ~GroupQuestionWatch() override { qApp->removeEventFilter(this); }

    int shown = 0;
    int mostAtOnce = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::Show)
            return false;
        auto* question = dynamic_cast<CAssignGroupName*>(watched);
        if (question == nullptr)
            return false;
        ++shown;
        int atOnce = 0;
        for (QWidget* window : QApplication::topLevelWidgets())
            atOnce += window->isVisible() && dynamic_cast<CAssignGroupName*>(window) != nullptr ? 1 : 0;
        mostAtOnce = std::max(mostAtOnce, atOnce);
        if (shown > 1)
            QTimer::singleShot(0, question, [question] { DialogHands::Click(*question, IDOK); });
        return false;
    }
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

// A source added without a 4-character name asks for its groups once, when
// the page saves it; the answer is kept, so opening the controller's
// windows later asks no more. The 4-character group starts empty: what the
// user types is the group.
TEST_F(GroupNamesJourney, ANewDevicesGroupsAreAskedOnceAndKept)
{
    ASSERT_NO_FATAL_FAILURE(AddSourceWithoutShortName("CAM", "3"));
    GroupQuestionWatch questions;
    std::string typedGroup;
    std::string typedSize;
    WhenShown("Assigning Group Name",
              [&](QWidget& question)
              {
                  auto& group4 = Control<QComboBox>(question, CAssignGroupName::kGroup4);
                  EXPECT_EQ(group4.currentText(), "") << "no blanks before what the user types";
                  Type(question, CAssignGroupName::kGroup4, "C");
                  typedGroup = group4.currentText().toStdString();
                  typedSize = Text(question, CAssignGroupName::kSize4).toStdString();
                  Click(question, IDOK);
              });
    WhenShown("Custom Status Configuration", [](QWidget& status) { Click(status, IDCANCEL); });
    journey.Messages().Push(IDYES);
    ClickViewButton("Custom Status");
    journey.Settle();
    EXPECT_EQ(questions.shown, 1) << journey.MessageTexts();
    EXPECT_EQ(questions.mostAtOnce, 1);
    EXPECT_EQ(typedGroup, "C");
    EXPECT_EQ(typedSize, "3");

    journey.ChooseTab("System");
    ASSERT_TRUE(journey.DoubleClickDevice(CSampleInstallation::kController));
    ASSERT_NO_FATAL_FAILURE(OpenAndCancel(CJR4EditDlg::kTieLines, "Tielines"));
    ASSERT_NO_FATAL_FAILURE(OpenAndCancel(CJR4EditDlg::kSalvos, "Salvos"));
    EXPECT_EQ(questions.shown, 1) << "asked again after it was answered";
}

// A device whose 4-character name has no number cannot be replicated: the
// refusal says so, not only that no copy can be made.
TEST_F(GroupNamesJourney, ReplicatingADeviceWithoutANumberSaysWhyNoCopyCanBeMade)
{
    ASSERT_NO_FATAL_FAILURE(AddSourceWithoutShortName("CAM", "3"));
    ASSERT_NO_FATAL_FAILURE(SelectSource("CAM    3"));
    bool asked = false;
    WhenShown("Device Replication",
              [&](QWidget& replication)
              {
                  asked = true;
                  Type(replication, CDeviceReplicateDlg::kCount, "2");
                  Click(replication, IDOK);
                  Click(replication, IDCANCEL);
              });
    ClickViewButton("Replicate");
    ASSERT_TRUE(asked) << journey.MessageTexts();
    EXPECT_EQ(journey.Messages().Texts().back(),
              "You can only replicate this device 0 times: its 4-character name ends without a number to count up");
}

} // namespace
