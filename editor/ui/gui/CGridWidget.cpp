/*
 * Connects a CGridCtrl to Qt in both directions. Paint, key, mouse, wheel and size events become
 * calls on grid_, and the grid calls back through IGridView for repaints, scroll bars, cursor,
 * timer, menus and editors. The two sides can re-enter each other: syncingBars_ stops scroll bar
 * updates from coming back as scrolling, and lastMousePoint_ is stored before the press, move and
 * release calls so that CursorPosition is up to date in them. Open editors are tracked in editors_
 * so that the destructor can silence them.
 */
#include "CGridWidget.h"

#include "CGridCellEdit.h"
#include "CInPlaceList.h"
#include "GridCommandTable.h"
#include "CInPlaceList2.h"
#include "VirtualKeyMapping.h"
#include "Windows1252.h"

#include <QApplication>
#include <QMenu>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyle>
#include <QWheelEvent>

#include <algorithm>

namespace
{
KeyModifiers MouseModifiers(const QInputEvent& event)
{
    return KeyModifiers{(event.modifiers() & Qt::ShiftModifier) != 0, (event.modifiers() & Qt::ControlModifier) != 0};
}
} // namespace

CGridWidget::CGridWidget(int controlId, QWidget* parent) : QAbstractScrollArea(parent)
{
    setObjectName(QStringLiteral("id%1").arg(controlId));
    setFocusPolicy(Qt::StrongFocus);
    viewport()->setMouseTracking(true);
    // Qt no longer clears the background, so OnDraw has to fill the whole rectangle it is given.
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grid_.SetControlId(controlId);
    grid_.SetScrollBarExtent(style()->pixelMetric(QStyle::PM_ScrollBarExtent));
    grid_.SetFont(font());
    grid_.SetMouseScrollLines(QApplication::wheelScrollLines());
    grid_.AttachView(this);
    connect(&dragTimer_, &QTimer::timeout, this, [this] { grid_.OnTimer(); });
}

CGridWidget::~CGridWidget()
{
    // The editors are children of the viewport and die after grid_, as a base class is destroyed
    // after the members. Abandoning them first keeps a late loss of focus from reporting to a grid
    // that is gone.
    for (auto& [widget, editor] : editors_)
        if (widget)
            editor->Abandon();
    grid_.AttachView(nullptr);
}

void CGridWidget::InvalidateRect(const QRect& rect)
{
    // An empty rectangle asks for all of the viewport.
    if (rect.isEmpty())
        viewport()->update();
    else
        viewport()->update(rect);
}

void CGridWidget::SyncBar(QScrollBar* bar, int which)
{
    const int max = grid_.GetScrollMax(which);
    const int page = grid_.GetScrollPage(which);
    // The last position shows the last page: max 99 and page 10 give 99 - 9 = 90. A page of 0 or 1
    // leaves the range up to max.
    bar->setRange(0, std::max(0, max - std::max(page - 1, 0)));
    bar->setPageStep(std::max(page, 1));
    bar->setValue(grid_.GetScrollPos32(which));
}

void CGridWidget::ScrollBarsChanged()
{
    if (syncingBars_)
        return;
    // Changing a policy or a value can resize the viewport or call scrollContentsBy, and either
    // could lead back into the grid with the bars half set.
    syncingBars_ = true;
    setVerticalScrollBarPolicy(grid_.IsScrollBarShown(CGridCtrl::SB_VERT) ? Qt::ScrollBarAlwaysOn
                                                                          : Qt::ScrollBarAlwaysOff);
    setHorizontalScrollBarPolicy(grid_.IsScrollBarShown(CGridCtrl::SB_HORZ) ? Qt::ScrollBarAlwaysOn
                                                                            : Qt::ScrollBarAlwaysOff);
    SyncBar(verticalScrollBar(), CGridCtrl::SB_VERT);
    SyncBar(horizontalScrollBar(), CGridCtrl::SB_HORZ);
    syncingBars_ = false;
}

void CGridWidget::scrollContentsBy(int, int)
{
    if (syncingBars_)
        return;
    // The grid takes positions, not distances, so the deltas are ignored and both bars are sent
    // each time.
    grid_.OnVScroll(CGridCtrl::SB_THUMBTRACK, verticalScrollBar()->value());
    grid_.OnHScroll(CGridCtrl::SB_THUMBTRACK, horizontalScrollBar()->value());
}

void CGridWidget::SetCursorShape(GridCursor cursor)
{
    switch (cursor)
    {
    case GridCursor::SizeWE:
        viewport()->setCursor(Qt::SizeHorCursor);
        break;
    case GridCursor::SizeNS:
        viewport()->setCursor(Qt::SizeVerCursor);
        break;
    case GridCursor::Arrow:
        viewport()->setCursor(Qt::ArrowCursor);
        break;
    }
}

void CGridWidget::StartDragTimer(int intervalMs)
{
    dragTimer_.start(intervalMs);
}

void CGridWidget::StopDragTimer()
{
    dragTimer_.stop();
}

void CGridWidget::TakeFocus()
{
    setFocus(Qt::OtherFocusReason);
}

void CGridWidget::MoveDialogFocus()
{
    // Names the base class to get past the override below, which refuses to move the focus while
    // the grid handles Tab.
    QWidget::focusNextPrevChild(true);
}

bool CGridWidget::focusNextPrevChild(bool next)
{
    // Tab comes to the grid as a key while the grid handles it.
    return grid_.GetHandleTabKey() ? false : QAbstractScrollArea::focusNextPrevChild(next);
}

int CGridWidget::TrackPopupMenu(const GridMenu& menu, QPoint clientPoint, bool pasteEnabled)
{
    QMenu popup(this);
    popup.setObjectName(QStringLiteral("id%1").arg(menu.id));
    for (const GridMenuItem& item : menu.items)
    {
        QAction* action = popup.addAction(QString::fromLatin1(item.text));
        action->setObjectName(QStringLiteral("id%1").arg(item.command));
        action->setData(item.command);
        action->setEnabled(item.command != ID_GRID_PASTE || pasteEnabled);
    }
    // exec waits until the menu closes; closed with no choice it gives null, and the result is 0.
    const QAction* chosen = popup.exec(viewport()->mapToGlobal(clientPoint));
    return chosen ? chosen->data().toInt() : 0;
}

IInPlaceEditor* CGridWidget::OpenEditor(const InPlaceEditRequest& request)
{
    // One pixel wider and taller than asked: 80 by 20 becomes 81 by 21.
    const QRect rect = request.rect.adjusted(0, 0, 1, 1);
    // An editor that has deleted itself leaves a null QPointer beside a dangling plain pointer, so
    // the QPointer must be tested before the other is used.
    std::erase_if(editors_, [](const auto& entry) { return entry.first.isNull(); });
    QWidget* widget = nullptr;
    IInPlaceEditor* editor = nullptr;
    if (request.kind == InPlaceEditRequest::kEdit)
    {
        auto* edit = new CGridCellEdit(grid_, viewport(), rect, request);
        widget = edit;
        editor = edit;
    }
    else if (request.kind == InPlaceEditRequest::kCombo)
    {
        auto* combo = new CInPlaceList(grid_, viewport(), rect, request);
        widget = combo;
        editor = combo;
    }
    else
    {
        auto* combo = new CInPlaceList2(grid_, viewport(), rect, request);
        widget = combo;
        editor = combo;
    }
    editors_.emplace_back(widget, editor);
    return editor;
}

void CGridWidget::paintEvent(QPaintEvent* event)
{
    QPainter painter(viewport());
    grid_.OnDraw(painter, event->rect());
}

// A scroll bar that the grid shows or hides while it takes a new size
// resizes the viewport again inside that step, which the grid does not take
// then; it takes the size it ends with once the step is over.
bool CGridWidget::viewportEvent(QEvent* event)
{
    // Two passes at most, so a bar that keeps coming and going cannot loop here.
    if (event->type() == QEvent::Resize)
        for (int pass = 0; pass < 2 && grid_.ClientSize() != viewport()->size(); ++pass)
            grid_.OnSize(viewport()->size());
    return QAbstractScrollArea::viewportEvent(event);
}

void CGridWidget::keyPressEvent(QKeyEvent* event)
{
    const KeyModifiers modifiers = ModifiersOf(*event);
    // One press can give two kinds of call: OnKeyDown for the key, then OnChar for each character
    // it types. Typing a small a sends 97 as the character; a character with no positive byte is
    // left out.
    if (const unsigned key = ToVirtualKey(*event))
        grid_.OnKeyDown(key, modifiers);
    const QString text = event->text();
    if (text.isEmpty() || event->key() == Qt::Key_Backtab)
        return;
    for (const QChar character : text)
    {
        const int byte = Windows1252::FromUnicode(character.unicode());
        if (byte > 0)
            grid_.OnChar(static_cast<unsigned>(byte), modifiers);
    }
}

void CGridWidget::mousePressEvent(QMouseEvent* event)
{
    lastMousePoint_ = event->position().toPoint();
    if (event->button() == Qt::LeftButton)
        grid_.OnLButtonDown(lastMousePoint_, MouseModifiers(*event));
    else if (event->button() == Qt::RightButton)
        grid_.OnRButtonDown(lastMousePoint_);
}

void CGridWidget::mouseMoveEvent(QMouseEvent* event)
{
    lastMousePoint_ = event->position().toPoint();
    grid_.OnMouseMove(lastMousePoint_, (event->buttons() & Qt::LeftButton) != 0, MouseModifiers(*event));
}

void CGridWidget::mouseReleaseEvent(QMouseEvent* event)
{
    lastMousePoint_ = event->position().toPoint();
    if (event->button() == Qt::LeftButton)
        grid_.OnLButtonUp(lastMousePoint_);
    else if (event->button() == Qt::RightButton)
        RunCommand(grid_.OnRButtonUp(lastMousePoint_));
}

bool CGridWidget::RunCommand(int id)
{
    return GridCommandTable().Execute(grid_, id);
}

bool CGridWidget::IsCommandEnabled(int id) const
{
    return GridCommandTable().IsEnabled(grid_, id);
}

void CGridWidget::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        grid_.OnLButtonDblClk(event->position().toPoint(), MouseModifiers(*event));
}

void CGridWidget::wheelEvent(QWheelEvent* event)
{
    // Only the vertical turn counts, in eighths of a degree: a common wheel notch is 120.
    grid_.OnMouseWheel(event->angleDelta().y());
}

void CGridWidget::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::PaletteChange)
        grid_.OnPaletteChange();
    else if (event->type() == QEvent::FontChange)
        grid_.SetFont(font());
    QAbstractScrollArea::changeEvent(event);
}
