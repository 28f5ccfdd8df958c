/*
 * Works out how large a window may become on its screen and where its frame must lie to stay
 * there, both from the frame geometry the toolkit reports.
 */
#include "ScreenRoom.h"

#include <QApplication>
#include <QScreen>
#include <QWidget>

#include <algorithm>

QSize ScreenRoom::Of(const QWidget& window)
{
    const QScreen* screen = window.screen();
    // Without a screen the size is Qt's own widget maximum, in effect no limit.
    if (screen == nullptr)
        return QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    QSize frame = FrameOf(window);
    // A zero frame would make the room too large, so the first visible framed window that is no
    // popup lends its own.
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

QPoint ScreenRoom::FramePlaceOn(const QWidget& window)
{
    const QRect frame = window.frameGeometry();
    const QScreen* screen = window.screen();
    if (screen == nullptr)
        return frame.topLeft();
    const QRect available = screen->availableGeometry();
    // With 1920 available from 0, a frame 400 wide at 1800 moves to 1520; one 2000 wide gets -80,
    // which the outer max raises to 0.
    return {std::max(available.left(), std::min(frame.left(), available.left() + available.width() - frame.width())),
            std::max(available.top(), std::min(frame.top(), available.top() + available.height() - frame.height()))};
}
