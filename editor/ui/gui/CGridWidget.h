#pragma once

#include "CGridCtrl.h"
#include "IGridView.h"

#include <QAbstractScrollArea>
#include <QPointer>
#include <QTimer>

#include <utility>
#include <vector>

// The window of a grid: shows a CGridCtrl and hands it paint, mouse, key
// and scroll events; owns the grid and its in-place editors.
class CGridWidget : public QAbstractScrollArea, public IGridView
{
public:
    explicit CGridWidget(int controlId = 0, QWidget* parent = nullptr);
    ~CGridWidget() override;

    CGridCtrl& Grid() { return grid_; }
    const CGridCtrl& Grid() const { return grid_; }

    // IGridView
    void InvalidateRect(const QRect& rect) override;
    void ScrollBarsChanged() override;
    void SetCursorShape(GridCursor cursor) override;
    void CaptureMouse(bool) override {}
    void StartDragTimer(int intervalMs) override;
    void StopDragTimer() override;
    QPoint CursorPosition() const override { return lastMousePoint_; }
    void TakeFocus() override;
    void MoveDialogFocus() override;
    int TrackPopupMenu(const GridMenu& menu, QPoint clientPoint, bool pasteEnabled) override;
    IInPlaceEditor* OpenEditor(const InPlaceEditRequest& request) override;

    // A menu, tool-bar or accelerator command for this grid; false when the
    // grid has no such command or its rule disables it now.
    bool RunCommand(int id);
    bool IsCommandEnabled(int id) const;

protected:
    void paintEvent(QPaintEvent* event) override;
    // The cells fill the viewport, which also changes size when a scroll
    // bar comes or goes.
    bool viewportEvent(QEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool focusNextPrevChild(bool next) override;

private:
    void SyncBar(QScrollBar* bar, int which);

    CGridCtrl grid_;
    QTimer dragTimer_;
    QPoint lastMousePoint_;
    bool syncingBars_ = false;
    std::vector<std::pair<QPointer<QWidget>, IInPlaceEditor*>> editors_;
};
