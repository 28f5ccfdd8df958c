/*
 * Draws a cell with a drop-down button and opens a combo editor for it. Editing packs text,
 * options, style and colours into one request, which a derived cell can alter before it goes to
 * OpenEditor. Drawing depends on whether that editor is open.
 */
#include "CGridCellCombo.h"

#include "CGridCtrl.h"
#include "GridPaintHelpers.h"

#include <QPainter>
#include <QPolygon>

#include <algorithm>

InPlaceEditRequest CGridCellCombo::EditRequest(int row, int col, const QRect& rect, unsigned firstChar) const
{
    InPlaceEditRequest request;
    request.kind = InPlaceEditRequest::kCombo;
    request.row = row;
    request.column = col;
    request.rect = rect;
    request.style = style_;
    request.text = GetText();
    request.firstChar = firstChar;
    request.options = options_;
    request.textColour = GetTextClr();
    request.backColour = GetBackClr();
    return request;
}

bool CGridCellCombo::Edit(int row, int col, const QRect& rect, QPoint, int, unsigned firstChar)
{
    OpenEditor(EditRequest(row, col, rect, firstChar));
    return true;
}

IInPlaceEditor* CGridCellCombo::GetEditWnd() const
{
    // Both low bits must be set to match, so plain CBS_DROPDOWN (0x2) still reports the base
    // class's editor.
    return (style_ & 0x3) == CBS_DROPDOWNLIST ? nullptr : CGridCell::GetEditWnd();
}

bool CGridCellCombo::Draw(QPainter& painter, int row, int col, QRect rect, bool eraseBackground)
{
    const CGridCtrl* grid = GetGrid();
    const int bar = grid ? grid->ScrollBarExtent() : 0;
    const bool editable = grid && grid->IsEditable() && !IsReadOnly();
    // The strict comparisons leave at least one pixel of the cell beside the button; a smaller
    // cell is drawn without one.
    if (editable && !IsEditing() && bar < rect.width() && bar < rect.height())
    {
        // QRect's right edge is inclusive: with right 99 and bar 16 the button covers 84 to 99,
        // and the base drawing is then limited to end at 83.
        const QRect button(rect.right() - bar + 1, rect.top(), bar, bar);
        FillRect(painter, button, SystemColour(SysColour::Face));
        FrameRect(painter, button, SystemColour(SysColour::Shadow));
        const QPoint centre = button.center();
        const int arm = std::max(2, bar / 4);
        painter.save();
        painter.setPen(Qt::NoPen);
        painter.setBrush(ToQColor(SystemColour(SysColour::WindowText)));
        painter.drawPolygon(
            QPolygon({QPoint(centre.x() - arm, centre.y() - arm / 2), QPoint(centre.x() + arm, centre.y() - arm / 2),
                      QPoint(centre.x(), centre.y() + arm / 2 + 1)}));
        painter.restore();
        rect.setRight(button.left() - 1);
    }
    if (!IsEditing())
        return CGridCell::Draw(painter, row, col, rect, eraseBackground);
    // While the editor is open the cell is drawn with its text blanked, so the old text does not
    // show around the editor. The text must be put back before returning.
    const std::string text = GetText();
    SetText("");
    const bool drawn = CGridCell::Draw(painter, row, col, rect, eraseBackground);
    SetText(text);
    return drawn;
}

QSize CGridCellCombo::GetCellExtent() const
{
    const CGridCtrl* grid = GetGrid();
    const int bar = grid ? grid->ScrollBarExtent() : 0;
    QSize size = CGridCell::GetCellExtent();
    size.setWidth(size.width() + bar);
    size.setHeight(std::max(size.height(), bar));
    return size;
}
