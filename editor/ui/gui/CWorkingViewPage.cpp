/*
 * Re-parents a page's window as a plain child widget and skips pages without one.
 */
#include "CWorkingViewPage.h"

#include <QWidget>

void CWorkingViewPage::Embed(QWidget& view)
{
    QWidget* window = Window();
    if (window == nullptr)
        return;
    window->setParent(&view);
    window->setWindowFlags(Qt::Widget);
    window->hide();
}
