/*
 * Passes the function trees' drops and assignments on to the working view and asks the QJ panel
 * for the figures of a multiple insert. The panel is looked up anew in each call that needs it,
 * because there may be none. Only a reference is kept, so the view must outlive this object.
 */
#include "CFunctionTreeHost.h"

#include "CGridCtrl.h"
#include "CWorkingView.h"
#include "CZEBQJDlg.h"

QWidget* CFunctionTreeHost::WorkingView()
{
    return &view_;
}

void CFunctionTreeHost::DropOnWorkingView(QPoint workingViewPoint)
{
    view_.OnLButtonUp(0, workingViewPoint);
}

void CFunctionTreeHost::AssignFunction(const std::string& text, const std::string& parentText)
{
    view_.AssignFunction(text, parentText);
}

void CFunctionTreeHost::AssignQJFunction(const std::string& text, uint32_t data)
{
    view_.AssignQJFunction(text, data);
}

void CFunctionTreeHost::AssignQJFunctionRange(const std::string& text, uint32_t data, int count)
{
    view_.AssignQJFunctionRange(text, data, count);
}

int CFunctionTreeHost::SelectedKeyRowCount()
{
    CZEBQJDlg* dialog = view_.QJPanelDialog();
    if (dialog == nullptr)
        return 0;
    const CCellRange range = dialog->ButtonsGrid().GetSelectedCellRange();
    // Both ends count: rows 3 to 5 give 5 - 3 + 1 = 3.
    return range.GetMaxRow() - range.GetMinRow() + 1;
}

int CFunctionTreeHost::MultipleInsertLimit()
{
    const CZEBQJDlg* dialog = view_.QJPanelDialog();
    return dialog != nullptr ? dialog->KeyRowLimit() : 0;
}

int CFunctionTreeHost::NextInsertRow()
{
    const CZEBQJDlg* dialog = view_.QJPanelDialog();
    // Without a panel the row is 1, not the 0 of the two counts above.
    return dialog != nullptr ? dialog->CurrentKeyNumber() : 1;
}

const CJR4Editor* CFunctionTreeHost::SystemModel()
{
    return view_.GetJR4Editor();
}
