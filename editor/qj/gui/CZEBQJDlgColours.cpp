// The QJ panel dialog's "Default Colors": the colours of the panel being
// edited where they differ from the installation's.
#include "CZEBQJDlg.h"

#include "CAttrbColorDlg.h"
#include "CCfgQJ32Editor.h"
#include "QJAttributeColours.h"

void CZEBQJDlg::OnDefaultColors()
{
    QJAttributeColours colours =
        QJAttributeColours::WithProgramColours(model_->Installation(), model_->GetFirstPanel());
    CAttrbColorDlg dialog(colours, this);
    dialog.DoModal();
}
