#pragma once

#include "IPictureWindow.h"

#include <QImage>

#include <string>

class QPainter;

// Holds one decoded picture (the first frame of a multi-frame file) for one
// window: fitted to the window's client area at first, then zoomed in steps
// of 10 percent with the window's scroll bars for panning.
class mvImage
{
public:
    static constexpr int kLineStep = 30;
    static constexpr double kMaxZoom = 500;
    static constexpr double kMinZoom = 10;

    // Scroll bar notification codes.
    enum ScrollCode
    {
        kLineUp = 0,
        kLineDown = 1,
        kPageUp = 2,
        kPageDown = 3,
        kThumbPosition = 4,
        kThumbTrack = 5,
        kTop = 6,
        kBottom = 7,
        kEndScroll = 8
    };

    explicit mvImage(IPictureWindow& window);
    virtual ~mvImage() = default;

    // Decodes frame 0 of the file in memory; "Image load failed !" and
    // false when it cannot be read.
    bool Load(const std::string& path);
    bool IsReady() const { return ready_; }
    void FitToWindow();
    void ZoomIn();
    void ZoomOut();
    void OnSize();
    void OnHScroll(int code, int position);
    void OnVScroll(int code, int position);
    void Draw(QPainter& painter, bool clear) const;

    // The picture's size with its physical proportions (its finer
    // resolution shrinks); at least 1 x 1.
    QSize NaturalSize() const;
    static QSize NaturalSize(QSize pixels, int dpiX, int dpiY);
    QRect DisplayRect() const { return QRect(x0_ + sx_, y0_ + sy_, w_, h_); }
    double Zoom() const { return zoom_; }
    bool IsZoomed() const { return zoomed_; }

private:
    struct Axis
    {
        int& origin;
        int& offset;
        int size;
        int client;
    };

    void Step(double delta);
    void ZoomedLayout();
    // Lays out one direction; true when its bar appeared or went, which
    // changes the client area.
    bool LayoutAxis(Qt::Orientation orientation, int size, int client, int& origin, int& offset, bool& mark);
    void Scroll(Qt::Orientation orientation, int code, int position);
    static void Clamp(int& offset, int origin, int size, int client);

    IPictureWindow& window_;
    QImage picture_;
    bool ready_ = false;
    bool busy_ = false;
    bool zoomed_ = false;
    bool horizontalMark_ = false;
    bool verticalMark_ = false;
    double zoom_ = 100;
    int zoomedWidth_ = 0;
    int zoomedHeight_ = 0;
    int x0_ = 0;
    int y0_ = 0;
    int w_ = 0;
    int h_ = 0;
    int sx_ = 0;
    int sy_ = 0;
};
