// The main window's trees that follow the QJ panel being edited.
#include "CMainFrame.h"

#include "CSrcDestCheckPane.h"
#include "CTreeCtrlBar.h"
#include "QJMenuRules.h"

namespace
{

template <class View>
View* ViewOf(CTreeCtrlBar& bar)
{
    return dynamic_cast<View*>(bar.GetTreeView());
}

} // namespace

void CMainFrame::LoadQJPanelTrees(CCfgPanelQJ32* panel)
{
    for (const CPaneVisibility::Pane pane : {CPaneVisibility::kSourcesChecked, CPaneVisibility::kDestinationsChecked})
    {
        if (auto* checked = ViewOf<CSrcDestCheckPane>(Bar(pane)))
            checked->SetQJPanel(panel);
    }
    RebuildQJFunctionTree(QJMenuRules::kNormalMenus, panel);
}
