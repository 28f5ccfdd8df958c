#pragma once

#include <QPoint>
#include <QSize>

class QWidget;

// The largest size a window's own area can take on the screen it shows on:
// the screen's available area less the window's frame. A window not shown
// yet has no frame of its own; it is given the frame of a window already
// shown, as the toolkit reckons when it places it.
class ScreenRoom
{
public:
    static QSize Of(const QWidget& window);
    // Where the shown window's frame goes to lie on the screen's available
    // area: as far left and up as it runs past the right and bottom edges,
    // and no further than the left and top edges.
    static QPoint FramePlaceOn(const QWidget& window);

private:
    static QSize FrameOf(const QWidget& window);
};
