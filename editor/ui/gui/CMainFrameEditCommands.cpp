// The Edit menu and tool-bar commands of the main window.
#include "CMainFrame.h"

#include "CGridWidget.h"
#include "CWorkingView.h"
#include "DialogControlFactory.h"
#include "GridMenus.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QEvent>
#include <QMenu>

namespace
{
constexpr int kEditCommands[] = {ID_EDIT_CUT, ID_EDIT_COPY, ID_EDIT_PASTE, ID_EDIT_SELECT_ALL};
} // namespace

// The grid being edited: the one holding the focus, else the first grid
// the working view shows.
CGridWidget* CMainFrame::CurrentGrid()
{
    for (QWidget* widget = QApplication::focusWidget(); widget != nullptr; widget = widget->parentWidget())
        if (auto* grid = dynamic_cast<CGridWidget*>(widget))
            return grid;
    for (int index = 0; index < CWorkingViewGrids::kGridCount; ++index)
    {
        CGridWidget* grid = WorkingView().Grid(static_cast<CWorkingViewGrids::Grid>(index));
        if (grid != nullptr && grid->isVisible())
            return grid;
    }
    return nullptr;
}

bool CMainFrame::RunEditCommand(int id)
{
    CGridWidget* grid = CurrentGrid();
    return grid != nullptr && grid->RunCommand(id);
}

void CMainFrame::UpdateEditActions()
{
    CGridWidget* grid = CurrentGrid();
    for (const int id : kEditCommands)
        for (QAction* action : findChildren<QAction*>(DialogControlFactory::ControlName(id)))
            action->setEnabled(grid != nullptr && grid->IsCommandEnabled(id));
}

// The menu's items are brought up to date as the Edit menu opens, and with
// the tool bar's Cut, Copy and Paste whenever what they act on may change.
void CMainFrame::BindEditCommands()
{
    for (const int id : kEditCommands)
        for (QAction* action : findChildren<QAction*>(DialogControlFactory::ControlName(id)))
            connect(action, &QAction::triggered, this,
                    [this, id]
                    {
                        RunEditCommand(id);
                        UpdateEditActions();
                    });
    for (QMenu* menu : findChildren<QMenu*>())
        if (menu->title() == "&Edit")
            connect(menu, &QMenu::aboutToShow, this, [this] { UpdateEditActions(); });
    FollowEditState();
}

// What the Edit items act on is the grid with the focus, its selection and
// focus cell, and the clipboard: a focus or clipboard change, and a click or
// a key anywhere, update the items once the event is handled, as an idle
// update would. The timer is the connections' receiver, so that none
// outlives it while the window's children are taken down.
void CMainFrame::FollowEditState()
{
    editStateTimer_.setSingleShot(true);
    editStateTimer_.setInterval(0);
    connect(&editStateTimer_, &QTimer::timeout, this, [this] { UpdateEditActions(); });
    connect(qApp, &QApplication::focusChanged, &editStateTimer_, qOverload<>(&QTimer::start));
    if (QClipboard* clipboard = QGuiApplication::clipboard())
        connect(clipboard, &QClipboard::dataChanged, &editStateTimer_, qOverload<>(&QTimer::start));
    qApp->installEventFilter(this);
    editStateTimer_.start();
}

bool CMainFrame::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type())
    {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::KeyPress:
        editStateTimer_.start();
        WakeRefreshTick();
        break;
    default:
        break;
    }
    return QMainWindow::eventFilter(watched, event);
}
