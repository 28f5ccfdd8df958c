#pragma once

#include <QDockWidget>

// A docking pane of the main window that hosts one tree view, inset 9
// pixels from the pane's edges.
class CTreeCtrlBar : public QDockWidget
{
public:
    static constexpr int kTreeControlId = 300;

    CTreeCtrlBar(const QString& caption, QSize defaultSize, QWidget* parent = nullptr);

    // The bar takes the view as its child; set once, before it is shown.
    void SetTreeView(QWidget* view);
    QWidget* GetTreeView() const { return view_; }
    QSize sizeHint() const override { return defaultSize_; }

private:
    QWidget* view_ = nullptr;
    QSize defaultSize_;
};
