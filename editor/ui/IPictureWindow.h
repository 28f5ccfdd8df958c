#pragma once

#include <QSize>

// The window a picture holder shows its picture in: its client size (which
// shrinks while a scroll bar shows) and its two scroll bars.
class IPictureWindow
{
public:
    struct ScrollBar
    {
        bool visible = false;
        int range = 0;
        int page = 0;
        int position = 0;
    };

    virtual ~IPictureWindow() = default;
    virtual QSize ClientSize() const = 0;
    virtual void SetScrollBar(Qt::Orientation orientation, const ScrollBar& bar) = 0;
    // Asks for a repaint; with clearing the background is filled first.
    virtual void Redraw(bool clear) = 0;
};
