/*
 * Loads a picture and works out where it lies in its window. The drawn rectangle is a centred
 * origin (x0_, y0_) plus a pan offset (sx_, sy_) with the size w_ by h_; fitting, zooming and
 * scrolling change these, and Draw only reads them. Load does no layout, so FitToWindow has to
 * follow it. While a layout runs, busy_ makes OnSize return at once, because changing scroll bars
 * can resize the client area.
 */
#include "mvImage.h"

#include "MessageBox.h"

#include <QImageReader>
#include <QPainter>

#include <cmath>
#include <cstdlib>
#include <utility>

namespace
{

constexpr double kInchesPerMeter = 0.0254;
constexpr int kDefaultDpi = 96;

// The factor is the length of an inch in metres: 3780 dots per metre give 96.012, rounded to 96.
// An image without a resolution gives 0 and gets the default.
int DpiOf(int dotsPerMeter)
{
    const int dpi = static_cast<int>(dotsPerMeter * kInchesPerMeter + 0.5);
    return dpi <= 0 ? kDefaultDpi : dpi;
}

} // namespace

mvImage::mvImage(IPictureWindow& window) : window_(window) {}

bool mvImage::Load(const std::string& path)
{
    QImageReader reader(QString::fromStdString(path));
    // An orientation stored in the file is not applied, so the pixels appear as they were saved.
    reader.setAutoTransform(false);
    picture_ = reader.read();
    ready_ = !picture_.isNull();
    if (!ready_)
        ShowMessageBox("Image load failed !", MB_OK);
    zoomed_ = false;
    zoom_ = 100;
    sx_ = sy_ = 0;
    return ready_;
}

QSize mvImage::NaturalSize(QSize pixels, int dpiX, int dpiY)
{
    if (pixels.width() <= 0 || pixels.height() <= 0)
        return QSize(1, 1);
    dpiX = dpiX <= 0 ? kDefaultDpi : dpiX;
    dpiY = dpiY <= 0 ? kDefaultDpi : dpiY;
    int width = pixels.width();
    int height = pixels.height();
    // The axis with more dots per inch shrinks to the other's scale: 600 x 400 pixels at 300 x 150
    // dpi become 300 x 400. The wide product avoids overflow.
    if (dpiX > dpiY)
        width = static_cast<int>(static_cast<long long>(dpiY) * width / dpiX);
    else if (dpiX < dpiY)
        height = static_cast<int>(static_cast<long long>(dpiX) * height / dpiY);
    return QSize(std::max(width, 1), std::max(height, 1));
}

QSize mvImage::NaturalSize() const
{
    return NaturalSize(picture_.size(), DpiOf(picture_.dotsPerMeterX()), DpiOf(picture_.dotsPerMeterY()));
}

void mvImage::FitToWindow()
{
    busy_ = true;
    window_.SetScrollBar(Qt::Horizontal, {});
    window_.SetScrollBar(Qt::Vertical, {});
    horizontalMark_ = verticalMark_ = false;
    const QSize client = window_.ClientSize();
    const QSize natural = NaturalSize();
    // Height is fitted first, then width if needed. A 1600 x 900 picture in an 800 x 600 client
    // starts 1066 wide, so it becomes 800 x 450 with y0_ 75 and zoom 50.
    h_ = client.height();
    w_ = h_ * natural.width() / natural.height();
    if (w_ > client.width())
    {
        w_ = client.width();
        h_ = client.width() * natural.height() / natural.width();
    }
    x0_ = (client.width() - w_) / 2;
    y0_ = (client.height() - h_) / 2;
    sx_ = sy_ = 0;
    zoom_ = h_ * 100.0 / natural.height();
    zoomed_ = false;
    busy_ = false;
    window_.Redraw(true);
}

void mvImage::ZoomIn()
{
    Step(10);
}

void mvImage::ZoomOut()
{
    Step(-10);
}

void mvImage::Step(double delta)
{
    busy_ = true;
    zoomed_ = true;
    const double next = zoom_ + delta;
    // Both limits are exclusive: a step from 490 would reach 500 and is dropped, so the zoom stays
    // at 490.
    if ((delta > 0 && next < kMaxZoom) || (delta < 0 && next > kMinZoom))
        zoom_ = next;
    const QSize natural = NaturalSize();
    zoomedWidth_ = static_cast<int>(natural.width() * zoom_ * 0.01);
    zoomedHeight_ = static_cast<int>(natural.height() * zoom_ * 0.01);
    ZoomedLayout();
    busy_ = false;
    window_.Redraw(true);
}

void mvImage::ZoomedLayout()
{
    // A bar that appears or goes changes the client area, so both axes are laid out again from a
    // fresh size until neither bar changes.
    for (;;)
    {
        const QSize client = window_.ClientSize();
        w_ = zoomedWidth_;
        h_ = zoomedHeight_;
        x0_ = (client.width() - w_) / 2;
        y0_ = (client.height() - h_) / 2;
        if (LayoutAxis(Qt::Horizontal, w_, client.width(), x0_, sx_, horizontalMark_))
            continue;
        if (!LayoutAxis(Qt::Vertical, h_, client.height(), y0_, sy_, verticalMark_))
            return;
    }
}

bool mvImage::LayoutAxis(Qt::Orientation orientation, int size, int client, int& origin, int& offset, bool& mark)
{
    if (size > client)
    {
        Clamp(offset, origin, size, client);
        window_.SetScrollBar(orientation, {true, size, client, std::abs(origin + offset)});
        // The mark remembers whether the bar was shown, so the result is true only on a change and
        // the loop can end.
        return !std::exchange(mark, true);
    }
    offset = 0;
    window_.SetScrollBar(orientation, {});
    return std::exchange(mark, false);
}

void mvImage::Clamp(int& offset, int origin, int size, int client)
{
    // For size 1000 in a client of 800 the origin is -100, and the offset stays between -101 and
    // 100. The picture's edge then moves between -201 and 0.
    offset = std::max(offset, client - origin - size - 1);
    offset = std::min(offset, std::abs(origin));
}

void mvImage::OnSize()
{
    if (!ready_ || busy_)
        return;
    busy_ = true;
    if (zoomed_)
    {
        const QSize natural = NaturalSize();
        zoomedWidth_ = static_cast<int>(natural.width() * zoom_ * 0.01);
        zoomedHeight_ = static_cast<int>(natural.height() * zoom_ * 0.01);
        ZoomedLayout();
    }
    else
    {
        // FitToWindow computes a new zoom, but the earlier value is put back, so the next zoom
        // step starts from there. It sets busy_ itself, hence the release before the call.
        const double fittedZoom = zoom_;
        busy_ = false;
        FitToWindow();
        zoom_ = fittedZoom;
        return;
    }
    busy_ = false;
    window_.Redraw(true);
}

void mvImage::OnHScroll(int code, int position)
{
    Scroll(Qt::Horizontal, code, position);
}

void mvImage::OnVScroll(int code, int position)
{
    Scroll(Qt::Vertical, code, position);
}

void mvImage::Scroll(Qt::Orientation orientation, int code, int position)
{
    const bool horizontal = orientation == Qt::Horizontal;
    const QSize client = window_.ClientSize();
    const int page = horizontal ? client.width() : client.height();
    int& offset = horizontal ? sx_ : sy_;
    const int origin = horizontal ? x0_ : y0_;
    const int size = horizontal ? w_ : h_;
    switch (code)
    {
    case kLineUp:
        offset += kLineStep;
        break;
    case kLineDown:
        offset -= kLineStep;
        break;
    case kPageUp:
        offset += page;
        break;
    case kPageDown:
        offset -= page;
        break;
    case kThumbTrack:
        // Reverses the bar position |origin + offset|: with origin -100, position 50 gives offset
        // 50 and an edge at -50.
        offset = std::abs(origin) - position;
        break;
    case kTop:
    case kBottom:
    case kEndScroll:
        return;
    default:
        window_.Redraw(false);
        return;
    }
    Clamp(offset, origin, size, page);
    window_.SetScrollBar(orientation, {size > page, size, page, std::abs(origin + offset)});
    window_.Redraw(false);
}

void mvImage::Draw(QPainter& painter, bool clear) const
{
    if (!ready_)
        return;
    if (clear)
        painter.fillRect(QRect(QPoint(0, 0), window_.ClientSize()), Qt::white);
    // The stored pixels are scaled into the rectangle at each draw, so zooming never alters the
    // picture itself.
    painter.drawImage(DisplayRect(), picture_);
}
