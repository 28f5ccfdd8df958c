// The main window's function trees: their host, and the QJ function tree
// that follows the kind and the menus of the QJ panel being edited.
#include "CMainFrame.h"

#include "CFunctionQJView.h"
#include "CFunctionTreeHost.h"
#include "CFunctionView.h"
#include "CTreeCtrlBar.h"
#include "QJMenuRules.h"

namespace
{

// Navigation panels list their own functions and have no menus.
bool HasMenus(int kind)
{
    return kind != QJMenuRules::kNavigationMenu && kind != QJMenuRules::kSecondNavigationMenu;
}

} // namespace

void CMainFrame::BindFunctionTrees()
{
    functionTreeHost_ = std::make_unique<CFunctionTreeHost>(WorkingView());
    if (auto* functions = dynamic_cast<CFunctionView*>(Bar(CPaneVisibility::kButtonFunctions).GetTreeView()))
        functions->SetHost(functionTreeHost_.get());
    if (CFunctionQJView* functions = QJFunctionTree())
        functions->SetHost(functionTreeHost_.get());
}

CFunctionQJView* CMainFrame::QJFunctionTree()
{
    return dynamic_cast<CFunctionQJView*>(Bar(CPaneVisibility::kControlFunctions).GetTreeView());
}

void CMainFrame::RebuildQJFunctionTree(int kind, const CCfgPanelQJ32* panel)
{
    CFunctionQJView* functions = QJFunctionTree();
    if (functions == nullptr)
        return;
    functions->FillTree(kind);
    if (HasMenus(kind))
        functions->FillMenus(panel);
}

void CMainFrame::RefreshQJFunctionTree(const CCfgPanelQJ32* panel)
{
    if (CFunctionQJView* functions = QJFunctionTree())
        functions->FillMenus(panel);
}

void CMainFrame::SetQJFunctionTreeMode(int mode, const CCfgPanelQJ32* panel)
{
    RebuildQJFunctionTree(mode, panel);
}
