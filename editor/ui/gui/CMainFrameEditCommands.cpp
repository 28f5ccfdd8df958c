// The Edit menu and tool-bar commands of the main window.
#include "CMainFrame.h"

#include "CGridWidget.h"
#include "CWorkingView.h"
#include "DialogControlFactory.h"
#include "GridMenus.h"

#include <QAction>
#include <QApplication>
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

// The menu's items are brought up to date as the Edit menu opens.
void CMainFrame::BindEditCommands()
{
    for (const int id : kEditCommands)
        for (QAction* action : findChildren<QAction*>(DialogControlFactory::ControlName(id)))
            connect(action, &QAction::triggered, this, [this, id] { RunEditCommand(id); });
    for (QMenu* menu : findChildren<QMenu*>())
        if (menu->title() == "&Edit")
            connect(menu, &QMenu::aboutToShow, this, [this] { UpdateEditActions(); });
}
