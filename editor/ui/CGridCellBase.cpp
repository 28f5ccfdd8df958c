/*
 * Draws a cell and measures the room it needs, using only the virtual accessors, so that it works
 * for any cell type that provides them. Draw paints from back to front: background, focus frame,
 * fixed edge, image, sort arrow, text, with the rectangle shrinking as parts take their room. The
 * extent functions add up the same margins and image width for sizing. Whatever the cell leaves
 * open is taken from the default cell that the grid holds for its kind.
 */
#include "CGridCellBase.h"

#include "CGridCtrl.h"
#include "CGridDefaultCell.h"
#include "GridPaintHelpers.h"

#include <QGuiApplication>
#include <QPainter>
#include <QPolygon>

#include <algorithm>

namespace
{
// Escapement counts tenths of a degree, so 900 is text turned by 90 degrees.
constexpr int kVerticalEscapement = 900;

bool IsVertical(const LogFont* font)
{
    return font && (font->escapement == kVerticalEscapement || font->escapement == -kVerticalEscapement);
}

// Vertical centring and bottom alignment take effect only together with DT_SINGLELINE, and word
// wrap only without it, as in the Windows DrawText call. Centre wins over right when both are set.
int QtAlignment(uint32_t format)
{
    int alignment = Qt::AlignLeft;
    if (format & DT_CENTER)
        alignment = Qt::AlignHCenter;
    else if (format & DT_RIGHT)
        alignment = Qt::AlignRight;
    if (!(format & DT_SINGLELINE))
        alignment |= Qt::AlignTop;
    else if (format & DT_VCENTER)
        alignment |= Qt::AlignVCenter;
    else if (format & DT_BOTTOM)
        alignment |= Qt::AlignBottom;
    else
        alignment |= Qt::AlignTop;
    if ((format & DT_WORDBREAK) && !(format & DT_SINGLELINE))
        alignment |= Qt::TextWordWrap;
    return alignment;
}

// The result points into the grid's image list and is not to be kept. An index outside the list,
// such as the -1 of a cell without an image, gives null.
const QImage* CellImage(const CGridCtrl& grid, int image)
{
    const std::vector<QImage>* images = grid.GetImageList();
    if (!images || image < 0 || image >= static_cast<int>(images->size()))
        return nullptr;
    return &(*images)[static_cast<std::size_t>(image)];
}
} // namespace

QFont CGridCellBase::GetFontObject() const
{
    const CGridDefaultCell* defaultCell = GetDefaultCell();
    return defaultCell ? defaultCell->GetFontObject() : QGuiApplication::font();
}

// The grid is asked by fixed row and fixed column, so header cells can have other defaults than
// the cells of the body.
CGridDefaultCell* CGridCellBase::GetDefaultCell() const
{
    const CGridCtrl* grid = GetGrid();
    if (!grid)
        return nullptr;
    return grid->GetDefaultCell(IsFixedRow(), IsFixedCol());
}

void CGridCellBase::CopyFrom(const CGridCellBase& other)
{
    if (&other == this)
        return;
    SetGrid(other.GetGrid());
    SetText(other.GetText());
    SetImage(other.GetImage());
    SetData(other.GetData());
    SetState(other.GetState());
    SetFormat(other.GetFormat());
    SetTextClr(other.GetTextClr());
    SetBackClr(other.GetBackClr());
    // Null rather than the resolved font, so that a copy of a cell with the default font goes on
    // following the default.
    SetFont(other.IsDefaultFont() ? nullptr : other.GetFont());
    SetMargin(other.GetMargin());
}

QFontMetrics CGridCellBase::Metrics() const
{
    return QFontMetrics(GetFontObject());
}

bool CGridCellBase::Draw(QPainter& painter, int row, int col, QRect rect, bool eraseBackground)
{
    CGridCtrl* grid = GetGrid();
    const CGridDefaultCell* defaultCell = GetDefaultCell();
    if (!grid || !defaultCell || rect.width() <= 0 || rect.height() <= 0)
        return false;
    // Paired with restore() at the end, so that font and pen do not carry over to the next cell.
    // The early return comes before it and leaves the painter balanced.
    painter.save();

    uint32_t textColour = GetTextClr() == CLR_DEFAULT ? defaultCell->GetTextClr() : GetTextClr();
    uint32_t backColour = defaultCell->GetBackClr();
    // A cell with its own background is filled even when the caller did not ask for erasing.
    if (GetBackClr() != CLR_DEFAULT)
    {
        backColour = GetBackClr();
        eraseBackground = true;
    }
    const bool gridLines = grid->GetGridLines() != GVL_NONE;
    if (IsFocused() || IsDropHighlighted())
    {
        if (IsSelected())
        {
            backColour = SystemColour(SysColour::Highlight);
            textColour = SystemColour(SysColour::HighlightText);
            eraseBackground = true;
        }
        // The fill reaches one pixel further right and down than the cell: a 50 by 20 cell fills
        // 51 by 21. With grid lines the rectangle shrinks back before the focus frame is drawn,
        // without them after it, so both ways leave it at its first size.
        rect.adjust(0, 0, 1, 1);
        if (eraseBackground)
            FillRect(painter, rect, backColour);
        if (gridLines)
            rect.adjust(0, 0, -1, -1);
        if (grid->GetFrameFocusCell())
            FrameRect(painter, rect, textColour);
        if (!gridLines)
            rect.adjust(0, 0, -1, -1);
    }
    else if (IsSelected())
    {
        rect.adjust(0, 0, 1, 1);
        FillRect(painter, rect, SystemColour(SysColour::Highlight));
        rect.adjust(0, 0, -1, -1);
        textColour = SystemColour(SysColour::HighlightText);
    }
    else if (eraseBackground)
    {
        FillRect(painter, rect.adjusted(0, 0, 1, 1), backColour);
    }
    // Comes after the background, which would paint over the edge, and before the contents, as it
    // narrows the rectangle to the space inside the edge.
    if (IsFixed() && gridLines)
        DrawFixedEdge(painter, row, col, rect);

    const QFont font = GetFontObject();
    painter.setFont(font);
    const int margin = static_cast<int>(GetMargin());
    rect.adjust(margin, margin, -margin, -margin);
    rect.adjust(0, 0, 1, 1);

    const QImage* image = CellImage(*grid, GetImage());
    // The image is drawn whole or not at all: 16 pixels wide from left 3, it needs a right edge of
    // at least 18.
    if (image && image->width() + rect.left() <= rect.right() + 1 && image->height() + rect.top() <= rect.bottom() + 1)
        painter.drawImage(rect.topLeft(), *image);
    // Only the top row carries the arrow. It is drawn before the text rectangle is worked out
    // because it may take room from the right side.
    if (row == 0 && col == grid->GetSortColumn())
        DrawSortArrow(painter, col, rect);

    QRect textRect = GetTextRect(rect).adjusted(0, 0, 1, 1);
    const uint32_t format = GetFormat() | DT_NOPREFIX;
    QString text = ToQText(GetText());
    // QPainter's drawText does not shorten text by itself, so the ellipsis is put in beforehand,
    // for single lines only.
    if ((format & DT_END_ELLIPSIS) && (format & DT_SINGLELINE))
        text = painter.fontMetrics().elidedText(text, Qt::ElideRight, textRect.width());
    painter.setPen(ToQColor(textColour));
    painter.drawText(textRect, QtAlignment(format), text);
    painter.restore();
    return true;
}

void CGridCellBase::DrawFixedEdge(QPainter& painter, int row, int col, QRect& rect) const
{
    const CGridCtrl* grid = GetGrid();
    const CCellID focus = grid->GetFocusCell();
    // With focus tracking on and the focus at row 3, column 2, the fixed cells of row 3 and of
    // column 2 get the sunken edge and the others the raised one.
    const bool inFocusLine =
        grid->GetTrackFocusCell() && grid->IsValid(focus) && (focus.row == row || focus.col == col);
    if (inFocusLine)
    {
        const QRect edge = rect.adjusted(0, 0, 1, 1);
        FrameRect(painter, edge, SystemColour(SysColour::Shadow));
        FillRect(painter, QRect(edge.left() + 1, edge.bottom(), edge.width() - 1, 1), SystemColour(SysColour::Light));
        FillRect(painter, QRect(edge.right(), edge.top() + 1, 1, edge.height() - 1), SystemColour(SysColour::Light));
    }
    else
    {
        const uint32_t light = SystemColour(SysColour::Light);
        const uint32_t dark = SystemColour(SysColour::DarkShadow);
        FillRect(painter, QRect(rect.left(), rect.top(), rect.width(), 1), light);
        FillRect(painter, QRect(rect.left(), rect.top(), 1, rect.height()), light);
        FillRect(painter, QRect(rect.right(), rect.top(), 1, rect.height() + 1), dark);
        FillRect(painter, QRect(rect.left(), rect.bottom(), rect.width() + 1, 1), dark);
    }
    // Hands the caller the area inside the edge, whichever of the two was drawn.
    rect.adjust(1, 1, -1, -1);
}

void CGridCellBase::DrawSortArrow(QPainter& painter, int, QRect& rect) const
{
    const bool vertical = IsVertical(GetFont());
    // A font 16 pixels high gives an arrow of 12, less if the cell is too low for it. An arrow
    // that does not fit the width is left out and takes no room.
    int size = painter.fontMetrics().height() - 4;
    size = std::min(size, rect.height() - 4);
    if (size <= 0 || size + rect.left() >= rect.right())
        return;
    const int top = rect.bottom() - size - 2;
    const int left = vertical ? rect.left() + (rect.width() - size) / 2 : rect.right() - size;
    QPolygon triangle;
    if (GetGrid()->GetSortAscending())
        triangle << QPoint(left + size / 2, top) << QPoint(left, top + size) << QPoint(left + size, top + size);
    else
        triangle << QPoint(left, top) << QPoint(left + size, top) << QPoint(left + size / 2, top + size);
    // The light outline, one pixel right and down, goes first so that the dark one lies over it
    // and the arrow looks engraved.
    painter.setPen(ToQColor(SystemColour(SysColour::Light)));
    painter.drawPolygon(triangle.translated(1, 1));
    painter.setPen(ToQColor(SystemColour(SysColour::Shadow)));
    painter.drawPolygon(triangle);
    // Beside horizontal text the arrow takes its width from the text's room; with vertical text it
    // is centred and the rectangle stays as it is.
    if (!vertical)
        rect.setRight(rect.right() - size);
}

QRect CGridCellBase::GetTextRect(QRect rect) const
{
    const CGridCtrl* grid = GetGrid();
    const QImage* image = grid ? CellImage(*grid, GetImage()) : nullptr;
    // Left 3 with an image 16 wide and a margin of 3 puts the text at 23.
    if (image)
        rect.setLeft(rect.left() + image->width() + 1 + static_cast<int>(GetMargin()));
    return rect;
}

QSize CGridCellBase::GetTextExtent(const std::string& text) const
{
    const QFontMetrics metrics = Metrics();
    const uint32_t format = GetFormat();
    const QString qtext = ToQText(text);
    QSize size;
    if ((format & DT_WORDBREAK) && !(format & DT_SINGLELINE))
    {
        // The widest line sets the wrapping width, with a pixel to spare, so that the text is
        // measured with its own line breaks and without further ones.
        int widest = 0;
        for (const QString& line : qtext.split(QLatin1Char('\n')))
            widest = std::max(widest, metrics.horizontalAdvance(line));
        size = metrics.boundingRect(QRect(0, 0, widest + 1, 0), Qt::TextWordWrap, qtext).size();
    }
    else
    {
        size = QSize(metrics.horizontalAdvance(qtext), metrics.height());
    }
    const int margin = static_cast<int>(GetMargin());
    size += QSize(2 * margin, 2 * margin);
    if (IsVertical(GetFont()))
    {
        // Turned text swaps its sides and gets extra length: 40 by 16 with a margin of 3 is 46 by
        // 22, turned 22 by 46, and finally 22 by 58.
        size.transpose();
        size.setHeight(size.height() + 4 * margin);
    }
    return size;
}

QSize CGridCellBase::GetCellExtent() const
{
    const QSize text = GetTextExtent(GetText());
    const int margin = static_cast<int>(GetMargin());
    QSize image(0, 0);
    const CGridCtrl* grid = GetGrid();
    if (const QImage* picture = grid ? CellImage(*grid, GetImage()) : nullptr)
    {
        // With horizontal text, an extent of just two margins means that the text is empty, and
        // then no gap is added beside the image.
        image.setWidth(picture->width() + (text.width() > 2 * margin ? margin : 0));
        image.setHeight(picture->height() + 2 * margin);
    }
    // Text 40 wide with a margin of 3 and an image 16 wide gives 46 + 19 + 1 = 66, and a fixed
    // cell gets one pixel more each way. The height is that of the taller part, as the two stand
    // side by side.
    QSize size(text.width() + image.width() + 1, std::max(text.height(), image.height()) + 1);
    if (IsFixed())
        size += QSize(1, 1);
    return size;
}
