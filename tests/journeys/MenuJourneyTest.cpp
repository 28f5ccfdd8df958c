#include "CMainFrame.h"
#include "CMainWinTab.h"
#include "CSingleDocTemplate.h"
#include "CVarcDoc.h"
#include "CWorkingView.h"
#include "EditorJourney.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QStatusBar>
#include <QToolBar>
#include <QTimer>

#include <gtest/gtest.h>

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
// mark, a bar shown or hidden, the window's title, the tab shown.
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

    bool operator==(const Seen&) const = default;
};

Seen Now(EditorJourney& journey, const ModalCloser& closer, const QAction& action)
{
    CMainFrame& frame = journey.Frame();
    return Seen{closer.Count(),
                journey.Messages().Texts().size(),
                journey.Dialogs().CallCount(),
                action.isChecked(),
                frame.windowTitle(),
                frame.findChild<QToolBar*>()->isVisible(),
                frame.statusBar()->isVisible(),
                frame.TabStrip().CurrentIndex()};
}

// Items whose effect is not on the screen at once: Save writes the file
// (the document journeys check it), and the programming and read-back
// requests are reported later in the programming status rows for the
// devices on line.
bool WorksOutOfSight(int id)
{
    static const std::set<int> kQuiet = {CSingleDocTemplate::kFileSave, 32814, 32771, 32779};
    return kQuiet.count(id) != 0;
}

TEST(MenuJourney, EveryEnabledMenuItemShowsTheUserSomething)
{
    EditorJourney journey;
    ASSERT_FALSE(journey.StartedOn().empty()) << journey.MessageTexts();
    journey.Frame().SetHelpOpener([](const std::string&) { return true; });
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
    std::string list;
    for (const std::string& item : silent)
        list += "\n  " + item;
    EXPECT_TRUE(silent.empty()) << list;
}

// View > Toolbar and View > Status Bar carry a check mark while their bar
// shows, and lose it when the item hides the bar.
TEST(MenuJourney, ToolbarAndStatusBarAreCheckedWhileTheyShow)
{
    EditorJourney journey;
    ASSERT_FALSE(journey.StartedOn().empty()) << journey.MessageTexts();
    const auto checkedInMenu = [&journey](int id)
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

} // namespace
