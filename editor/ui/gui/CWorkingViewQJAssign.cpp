// The working view hands the trees' QJ assignments to the QJ panel dialog
// while a QJ panel is shown.
#include "CWorkingView.h"

#include "CVarcAppData.h"
#include "CViewModeRules.h"
#include "CWorkingViewEditors.h"
#include "CZEBQJDlg.h"

CZEBQJDlg* CWorkingView::QJPanelDialog() const
{
    if (!CViewModeRules::IsQJModel(TheAppData().currentView))
        return nullptr;
    return dynamic_cast<CZEBQJDlg*>(CWorkingViewEditors::Instance().QJDialog());
}

void CWorkingView::AssignQJFunction(const std::string& function, uint32_t data)
{
    if (CZEBQJDlg* dialog = QJPanelDialog())
        dialog->AssignFunction(function, data, true, true, true);
}

void CWorkingView::AssignQJFunctionRange(const std::string& function, uint32_t data, int count)
{
    if (CZEBQJDlg* dialog = QJPanelDialog())
        dialog->AssignFunctionToRange(function, data, count);
}
