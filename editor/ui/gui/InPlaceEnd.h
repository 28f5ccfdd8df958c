#pragma once

#include "CGridCtrl.h"

#include <QWidget>

#include <string>

// What every in-place editor does when it ends: hand the focus back to the
// grid's window and tell the grid the text and the key that ended the edit.
inline void ReportInPlaceEnd(CGridCtrl& grid, QWidget& editor, int row, int col, const std::string& text, unsigned key)
{
    if (QWidget* viewport = editor.parentWidget(); viewport && editor.hasFocus())
        if (QWidget* window = viewport->parentWidget())
            window->setFocus(Qt::OtherFocusReason);
    GridDispInfo info;
    info.header = NotifyHeader{&editor, IDC_INPLACE_CONTROL, GVN_ENDLABELEDIT};
    info.item.mask = GVIF_TEXT | GVIF_PARAM;
    info.item.row = row;
    info.item.column = col;
    info.item.text = text;
    info.item.data = static_cast<std::intptr_t>(key);
    grid.OnEndInPlaceEdit(info);
}
