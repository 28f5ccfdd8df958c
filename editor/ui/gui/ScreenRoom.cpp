#include "ScreenRoom.h"

#include <QApplication>
#include <QScreen>
#include <QWidget>

QSize ScreenRoom::Of(const QWidget& window)
{
    const QScreen* screen = window.screen();
    if (screen == nullptr)
        return QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    QSize frame = FrameOf(window);
    if (frame.isNull())
        for (const QWidget* shown : QApplication::topLevelWidgets())
            if (shown->isVisible() && shown->windowType() != Qt::Popup && !FrameOf(*shown).isNull())
            {
                frame = FrameOf(*shown);
                break;
            }
    return screen->availableGeometry().size() - frame;
}

QSize ScreenRoom::FrameOf(const QWidget& window)
{
    return window.frameGeometry().size() - window.size();
}
