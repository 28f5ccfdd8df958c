/*
 * Sizes the combo to its cell, then lets the session run the edit.
 */
#include "CInPlaceList.h"

#include <QLineEdit>

CInPlaceList::CInPlaceList(CGridCtrl& grid, QWidget* viewport, const QRect& rect, const InPlaceEditRequest& request)
    : QComboBox(viewport), session_(new CInPlaceComboSession(*this, grid, request))
{
    setGeometry(rect);
    session_->Start(request.firstChar);
}

void CInPlaceList::Paste()
{
    // A pick-only combo has no line edit.
    if (lineEdit())
        lineEdit()->paste();
}
