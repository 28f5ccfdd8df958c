#include "CCfgMenu.h"
#include "CCfgPanelQJ32.h"
#include "CCfgQJ32Editor.h"
#include "CGridCtrl.h"
#include "CGridWidget.h"
#include "CMainFrame.h"
#include "CMainMenuPropPage.h"
#include "CMenuPropertySheet.h"
#include "CSampleInstallation.h"
#include "CVarcDoc.h"
#include "CWorkingView.h"
#include "CZEBQJDlg.h"
#include "DialogProbe.h"
#include "EditorJourney.h"
#include "GridMenus.h"
#include "QJMenuCells.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace
{

constexpr const char* kOtherPanel = "QJ_B";

// The sample installation's QJ32 panel, and a second one, edited in the
// QJ panel dialog of the main window.
class QJPanelEditJourney : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_FALSE(journey.StartedOn().empty()) << journey.MessageTexts();
        journey.Frame().resize(1600, 1000);
    }

    // Double-clicks the panel's icon in the overview of the System tab.
    void Open(const char* panel)
    {
        QApplication::setActiveWindow(&journey.Frame());
        journey.ChooseTab("System");
        const size_t shown = journey.Messages().Texts().size();
        ASSERT_TRUE(journey.DoubleClickDevice(panel)) << panel;
        dialog = journey.View().QJPanelDialog();
        ASSERT_NE(dialog, nullptr);
        ASSERT_TRUE(journey.Settle([&] { return dialog->isVisible(); })) << panel;
        ASSERT_EQ(journey.Messages().Texts().size(), shown) << journey.MessageTexts();
    }

    CGridWidget& MenusGrid() { return *DialogProbe(*dialog).Find<CGridWidget>(CZEBQJDlg::kMenusGrid); }

    void ClickMenuCell(int row, int column)
    {
        QRect cell;
        ASSERT_TRUE(MenusGrid().Grid().GetCellRect(row, column, cell));
        QTest::mouseClick(MenusGrid().viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
        journey.Settle();
    }

    // The row's header clicked, then the command chosen from the menu that
    // a right click on the row brings up.
    void UseRowMenu(int row, int command)
    {
        ClickMenuCell(row, 0);
        QRect cell;
        ASSERT_TRUE(MenusGrid().Grid().GetCellRect(row, 1, cell));
        QTimer poll;
        QObject::connect(&poll, &QTimer::timeout, &poll,
                         [&poll, command]
                         {
                             auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
                             if (menu == nullptr)
                                 return;
                             poll.stop();
                             if (QAction* item = menu->findChild<QAction*>(QStringLiteral("id%1").arg(command)))
                             {
                                 menu->setActiveAction(item);
                                 QTest::keyClick(menu, Qt::Key_Return);
                             }
                             else
                                 menu->close();
                         });
        poll.start(5);
        QTest::mouseClick(MenusGrid().viewport(), Qt::RightButton, Qt::NoModifier, cell.center());
        journey.Settle();
    }

    const CCfgMenu& MenuInSlot(int slot) { return *dialog->Model().GetFirstPanel()->Menu(slot); }

    // The names of the menus in use, by slot.
    std::map<int, std::string> MenuNames()
    {
        std::map<int, std::string> names;
        for (int slot = 0; slot < 32; ++slot)
            if (MenuInSlot(slot).used)
                names[slot] = MenuInSlot(slot).name;
        return names;
    }

    // The messages shown since the count given.
    std::vector<std::string> ShownSince(size_t shown)
    {
        const std::vector<std::string> texts = journey.Messages().Texts();
        return {texts.begin() + static_cast<std::ptrdiff_t>(shown), texts.end()};
    }

    EditorJourney journey;
    CZEBQJDlg* dialog = nullptr;
};

TEST_F(QJPanelEditJourney, AnEditLeftOnItsTabIsAskedForAtExitAndStoredByYes)
{
    ASSERT_NO_FATAL_FAILURE(Open(CSampleInstallation::kPanel));
    ASSERT_EQ(MenusGrid().Grid().GetItemText(1, 1), "Main");
    EditQJMenuCell(*dialog, 1, 1, "Studio");
    journey.ChooseTab("System");
    EXPECT_TRUE(journey.Document().IsModified());

    const size_t shown = journey.Messages().Texts().size();
    journey.Messages().Push(IDYES);
    journey.Messages().Push(IDYES);
    journey.Click(CMainFrame::ID_APP_EXIT);
    EXPECT_EQ(ShownSince(shown), (std::vector<std::string>{"Save changes to Sample.vrc?",
                                                           "Edit session for QJ32_Panel still active. Save?"}));

    ASSERT_TRUE(journey.Restart()) << journey.MessageTexts();
    ASSERT_NO_FATAL_FAILURE(Open(CSampleInstallation::kPanel));
    EXPECT_EQ(MenusGrid().Grid().GetItemText(1, 1), "Studio");
    EXPECT_EQ(dialog->Model().GetFirstPanel()->name, CSampleInstallation::kPanel)
        << "the stored panel carries its own name";
}

TEST_F(QJPanelEditJourney, AMenuCutInOnePanelAndPastedInAnotherLosesNoMenu)
{
    ASSERT_TRUE(journey.AddPanel(kOtherPanel, "ZEB-QJ32")) << journey.MessageTexts();
    ASSERT_NO_FATAL_FAILURE(Open(kOtherPanel));
    EditQJMenuCell(*dialog, 1, 1, "B one");
    EditQJMenuCell(*dialog, 1, 2, dialog->Layouts().front()->name);
    const int otherId = MenuInSlot(0).uniqueId;
    DialogProbe(*dialog).Click(IDOK);
    journey.Settle();

    ASSERT_NO_FATAL_FAILURE(Open(CSampleInstallation::kPanel));
    ASSERT_EQ(MenuInSlot(0).uniqueId, otherId) << "both panels gave their first menu the same id";
    UseRowMenu(1, ID_GRID_CUT);
    EXPECT_FALSE(MenuInSlot(0).used) << "the cut takes the menu away";

    ASSERT_NO_FATAL_FAILURE(Open(kOtherPanel));
    UseRowMenu(5, ID_GRID_PASTE);
    EXPECT_EQ(MenuNames(), (std::map<int, std::string>{{0, "B one"}, {4, "Main"}}));
    EXPECT_NE(MenuInSlot(4).uniqueId, MenuInSlot(0).uniqueId);

    DialogProbe(*dialog).Click(IDOK);
    journey.Settle();
    ASSERT_NO_FATAL_FAILURE(Open(kOtherPanel));
    EXPECT_EQ(MenuNames(), (std::map<int, std::string>{{0, "B one"}, {4, "Main"}}));
}

// A box would take the keys typed after the comma: the reason shows beside
// the field, which keeps the keyboard.
TEST_F(QJPanelEditJourney, TheMenuDescriptionKeepsItsBlanksAndSaysBesideItWhyACommaIsRefused)
{
    ASSERT_NO_FATAL_FAILURE(Open(CSampleInstallation::kPanel));
    ClickMenuCell(1, 1);
    auto* description =
        dialog->MenuSheet().findChild<QLineEdit*>(CDialog::ControlName(CMainMenuPropPage::kDescription));
    ASSERT_NE(description, nullptr);
    QTest::mouseClick(description, Qt::LeftButton);
    ASSERT_EQ(QApplication::focusWidget(), description);
    const size_t shown = journey.Messages().Texts().size();
    QTest::keyClicks(description, "Studio A, B");
    journey.Settle();

    EXPECT_EQ(description->text(), "Studio A B");
    EXPECT_EQ(MenuInSlot(0).description, "Studio A B");
    EXPECT_EQ(QApplication::focusWidget(), description);
    EXPECT_EQ(ShownSince(shown), std::vector<std::string>{});
    const auto* notice = dialog->MenuSheet().findChild<QLabel*>("fieldNotice");
    ASSERT_NE(notice, nullptr);
    EXPECT_TRUE(notice->isVisible());
    EXPECT_EQ(notice->text(), "The menu description cannot contain a comma (,).");
}

// The menu sheet edits the menu of the row chosen last: a name typed for
// an empty row makes a new menu there, as typing in the row's Name cell
// does, and the menu shown before keeps its name.
TEST_F(QJPanelEditJourney, ANameTypedForAnEmptyMenuRowMakesItsMenuAndLeavesTheOtherAlone)
{
    ASSERT_NO_FATAL_FAILURE(Open(CSampleInstallation::kPanel));
    ASSERT_EQ(MenuNames(), (std::map<int, std::string>{{0, "Main"}}));
    ClickMenuCell(2, 1);
    auto* name = dialog->MenuSheet().findChild<QLineEdit*>(CDialog::ControlName(CMainMenuPropPage::kName));
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->text(), "") << "the sheet still shows the menu of the row chosen before";

    QTest::mouseClick(name, Qt::LeftButton);
    QTest::keyClicks(name, "SUBMENU");
    QTest::keyClick(name, Qt::Key_Return);
    journey.Settle();

    EXPECT_EQ(MenuNames(), (std::map<int, std::string>{{0, "Main"}, {1, "SUBMENU"}}));
    EXPECT_EQ(MenusGrid().Grid().GetItemText(1, 1), "Main");
    EXPECT_EQ(MenusGrid().Grid().GetItemText(2, 1), "SUBMENU");
    EXPECT_GE(MenuInSlot(1).uniqueId, 0) << "the new menu has no id and would not be stored";
    EXPECT_EQ(MenuInSlot(1).topLabel, "SUBMENU") << "the button label follows the name as in the Name cell";

    DialogProbe(*dialog).Click(IDOK);
    journey.Settle();
    ASSERT_NO_FATAL_FAILURE(Open(CSampleInstallation::kPanel));
    EXPECT_EQ(MenuNames(), (std::map<int, std::string>{{0, "Main"}, {1, "SUBMENU"}}));
}

} // namespace
