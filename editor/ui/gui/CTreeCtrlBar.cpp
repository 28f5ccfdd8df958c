/*
 * Builds a dock pane that can be moved and floated but not closed, and seats its tree in a holder
 * widget that supplies the margins.
 */
#include "CTreeCtrlBar.h"

#include "DialogControlFactory.h"

#include <QVBoxLayout>

CTreeCtrlBar::CTreeCtrlBar(const QString& caption, QSize defaultSize, QWidget* parent)
    : QDockWidget(caption, parent), defaultSize_(defaultSize)
{
    // QMainWindow tells docks apart by object name when it saves and restores their layout.
    setObjectName(caption);
    setFeatures(QDockWidget::DockWidgetMovable | QDockWidget::DockWidgetFloatable);
}

void CTreeCtrlBar::SetTreeView(QWidget* view)
{
    view_ = view;
    view->setObjectName(DialogControlFactory::ControlName(kTreeControlId));
    auto* holder = new QWidget(this);
    auto* layout = new QVBoxLayout(holder);
    layout->setContentsMargins(9, 9, 8, 17);
    layout->addWidget(view);
    setWidget(holder);
}
