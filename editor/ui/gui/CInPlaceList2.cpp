/*
 * Places the colour combo over its cell, then starts the session that edits it.
 */
#include "CInPlaceList2.h"

CInPlaceList2::CInPlaceList2(CGridCtrl& grid, QWidget* viewport, const QRect& rect, const InPlaceEditRequest& request)
    : CColorPickerCB(viewport), session_(new CInPlaceComboSession(*this, grid, request))
{
    setGeometry(rect);
    session_->Start(request.firstChar);
}
