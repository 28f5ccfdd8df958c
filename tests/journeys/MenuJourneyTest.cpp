#include "CMainFrame.h"
#include "CMainWinTab.h"
#include "CSingleDocTemplate.h"
#include "CVarcDoc.h"
#include "CWorkingView.h"
#include "CSampleInstallation.h"
#include "CVarcAppData.h"
#include "EditorJourney.h"
#include "StandInDesktop.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QLabel>
#include <QStatusBar>
#include <QToolBar>
#include <QTest>
#include <QTimer>
#include <QToolTip>

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace
{

// Closes every modal window as soon as it shows and remembers its title.
class ModalCloser
{
public:
    ModalCloser()
    {
        QObject::connect(&timer_, &QTimer::timeout, &timer_,
                         [this]
                         {
                             QWidget* modal = QApplication::activeModalWidget();
                             if (modal == nullptr || !modal->isVisible())
                                 return;
                             titles_.push_back(modal->windowTitle().toStdString());
                             if (auto* dialog = qobject_cast<QDialog*>(modal))
                                 dialog->reject();
                             else
                                 modal->close();
                         });
        timer_.start(5);
    }
    size_t Count() const { return titles_.size(); }

private:
    QTimer timer_;
    std::vector<std::string> titles_;
};

// What a user can see change after a menu item: a window or box, a check
// mark, a bar shown or hidden, the window's title, the tab or view shown,
// the document's unsaved mark, a status text, a file written.
struct Seen
{
    size_t modals;
    size_t messages;
    size_t dialogs;
    bool checked;
    QString title;
    bool toolBar;
    bool statusBar;
    int tab;
    int tabs;
    std::string view;
    bool modified;
    QStringList status;
    int windows;
    std::map<std::string, std::filesystem::file_time_type> files;

    bool operator==(const Seen&) const = default;
};

std::map<std::string, std::filesystem::file_time_type> FilesIn(const std::filesystem::path& folder)
{
    std::map<std::string, std::filesystem::file_time_type> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
        if (entry.is_regular_file())
            files[entry.path().string()] = entry.last_write_time();
    return files;
}

Seen Now(EditorJourney& journey, const ModalCloser& closer, const QAction& action)
{
    CMainFrame& frame = journey.Frame();
    QStringList status;
    for (int pane = 0; pane < CMainFrame::kStatusPaneCount; ++pane)
        status << frame.StatusPane(pane).text();
    int windows = 0;
    for (const QWidget* window : QApplication::topLevelWidgets())
        windows += window->isVisible() && qobject_cast<const QMenu*>(window) == nullptr ? 1 : 0;
    return Seen{closer.Count(),
                journey.Messages().Texts().size(),
                journey.Dialogs().CallCount(),
                action.isChecked(),
                frame.windowTitle(),
                frame.findChild<QToolBar*>()->isVisible(),
                frame.statusBar()->isVisible(),
                frame.TabStrip().CurrentIndex(),
                frame.TabStrip().GetItemCount(),
                TheAppData().currentView,
                journey.Document().IsModified(),
                status,
                windows,
                FilesIn(journey.Folder().Path() / "sample")};
}

// Items whose effect is not on the screen at once: the programming and
// read-back requests are reported later in the programming status rows
// for the devices on line.
bool WorksOutOfSight(int id)
{
    static const std::set<int> kQuiet = {32814, 32771, 32779};
    return kQuiet.count(id) != 0;
}

// Each enabled item of every menu, clicked once with `ready` run before
// it; those after which the user saw nothing.
std::vector<std::string> SilentItems(EditorJourney& journey, const std::function<void()>& ready)
{
    ModalCloser closer;
    std::vector<std::string> silent;
    for (QAction* top : journey.Frame().menuBar()->actions())
    {
        QMenu* menu = top->menu();
        if (menu == nullptr)
            continue;
        Q_EMIT menu->aboutToShow();
        // The recent-file entries are made again while the menu shows.
        QList<QPointer<QAction>> actions;
        for (QAction* action : menu->actions())
            actions << action;
        for (const QPointer<QAction>& action : actions)
        {
            ready();
            Q_EMIT menu->aboutToShow();
            if (action.isNull())
                continue;
            const int id = action->data().toInt();
            if (action->isSeparator() || action->menu() != nullptr || id == 0 || !action->isEnabled() ||
                id == CMainFrame::ID_APP_EXIT || id == CSingleDocTemplate::kFileNew || WorksOutOfSight(id))
                continue;
            const Seen before = Now(journey, closer, *action);
            const QString text = action->text();
            action->trigger();
            journey.Settle();
            if (!action.isNull() && Now(journey, closer, *action) == before)
                silent.push_back(top->text().toStdString() + " > " + text.toStdString() + " (" + std::to_string(id) +
                                 ")");
        }
    }
    return silent;
}

std::string ItemLines(const std::vector<std::string>& items)
{
    std::string list;
    for (const std::string& item : items)
        list += "\n  " + item;
    return list;
}

// A journey whose help opens and whose desktop has no text editor: the
// items that would start another program answer in the window instead.
class MenuJourney : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_FALSE(journey.StartedOn().empty()) << journey.MessageTexts();
        journey.Frame().SetHelpOpener([](const std::string&) { return true; });
    }

    EditorJourney journey;
    StandInDesktop desktop{journey.Folder().Path() / "desktop"};
};

TEST_F(MenuJourney, EveryEnabledMenuItemShowsTheUserSomething)
{
    const std::vector<std::string> silent = SilentItems(journey, [] {});
    EXPECT_TRUE(silent.empty()) << ItemLines(silent);
}

// With each panel editor shown, and the controller's: every item the
// menus offer there does something the user sees.
TEST_F(MenuJourney, EveryEnabledMenuItemShowsSomethingInEachEditor)
{
    ASSERT_TRUE(journey.AddPanel("DYM_1", "DYM-16160")) << journey.MessageTexts();
    for (const char* name : {CSampleInstallation::kKorPanel, CSampleInstallation::kZebPanel, "DYM_1",
                             CSampleInstallation::kPanel, CSampleInstallation::kController})
    {
        const auto show = [&journey = journey, name]
        {
            if (journey.View().EditedDeviceName() == name && TheAppData().currentView != "mainview")
                return;
            journey.ChooseTab("System");
            EXPECT_TRUE(journey.DoubleClickDevice(name)) << name;
        };
        show();
        const std::vector<std::string> silent = SilentItems(journey, show);
        EXPECT_TRUE(silent.empty()) << name << ItemLines(silent);
    }
}

// View > Toolbar and View > Status Bar carry a check mark while their bar
// shows, and lose it when the item hides the bar.
TEST_F(MenuJourney, ToolbarAndStatusBarAreCheckedWhileTheyShow)
{
    const auto checkedInMenu = [&journey = journey](int id)
    {
        for (QMenu* menu : journey.Frame().findChildren<QMenu*>())
            if (menu->actions().contains(journey.MenuItem(id)))
                Q_EMIT menu->aboutToShow();
        return journey.MenuItem(id)->isCheckable() && journey.MenuItem(id)->isChecked();
    };
    const std::pair<int, QWidget*> items[] = {
        {CMainFrame::ID_VIEW_TOOLBAR, journey.Frame().findChild<QToolBar*>()},
        {CMainFrame::ID_VIEW_STATUS_BAR, journey.Frame().statusBar()},
    };
    for (const auto& [id, bar] : items)
    {
        SCOPED_TRACE(id);
        ASSERT_NE(bar, nullptr);
        ASSERT_TRUE(bar->isVisible());
        EXPECT_TRUE(checkedInMenu(id));
        ASSERT_TRUE(journey.Click(id));
        EXPECT_FALSE(bar->isVisible());
        EXPECT_FALSE(checkedInMenu(id));
    }
}

// Opens the menu bar's menu with a click on its title; null when no menu
// came up.
QMenu* OpenMenuBarMenu(EditorJourney& journey, const QString& title)
{
    QMenuBar& bar = *journey.Frame().menuBar();
    for (QAction* top : bar.actions())
        if (top->text() == title && top->menu() != nullptr)
        {
            QTest::mouseClick(&bar, Qt::LeftButton, {}, bar.actionGeometry(top).center());
            QMenu* menu = top->menu();
            return journey.Settle([menu] { return menu->isVisible(); }) ? menu : nullptr;
        }
    return nullptr;
}

// Data Store > Add Panel places the new panel in the system overview: on
// any other tab it is greyed, its tool tip says where it works, and Alt+A
// adds nothing; back on the System tab it is offered again.
TEST_F(MenuJourney, AddPanelIsGreyedAndSaysWhyOutsideTheSystemTab)
{
    const std::string kAddPanelTip = "Panels are added on the System tab.";
    QApplication::setActiveWindow(&journey.Frame());
    journey.ChooseTab("Sources");
    const int devices = journey.Document().dataStore.GetDeviceCount();
    const size_t asked = journey.Dialogs().CallCount();

    QMenu* menu = OpenMenuBarMenu(journey, "Data Store");
    ASSERT_NE(menu, nullptr);
    QAction* addPanel = menu->findChild<QAction*>("id32804");
    ASSERT_NE(addPanel, nullptr);
    EXPECT_FALSE(addPanel->isEnabled());
    QTest::mouseMove(menu, menu->actionGeometry(addPanel).center());
    EXPECT_TRUE(journey.Settle([] { return QToolTip::isVisible(); })) << "no tool tip on the greyed item";
    EXPECT_EQ(QToolTip::text().toStdString(), kAddPanelTip);
    QTest::keyClick(menu, Qt::Key_Escape);
    journey.Settle([menu] { return !menu->isVisible(); });

    journey.Press(QKeySequence("Alt+A"));
    EXPECT_EQ(journey.Document().dataStore.GetDeviceCount(), devices);
    EXPECT_EQ(journey.Dialogs().CallCount(), asked) << "Alt+A asked for a panel";

    journey.ChooseTab("System");
    menu = OpenMenuBarMenu(journey, "Data Store");
    ASSERT_NE(menu, nullptr);
    EXPECT_TRUE(addPanel->isEnabled()) << "greyed on the System tab";
    EXPECT_NE(addPanel->toolTip().toStdString(), kAddPanelTip);
    menu->close();
}

} // namespace
