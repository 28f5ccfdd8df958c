/*
 * Takes the place of a printer page under a QPainter and turns what is painted into plain records.
 * The painter fetches the engine and the page's measures from the device, reports pen and brush
 * changes through updateState, and then calls a draw function, which maps the geometry and appends
 * a record to the device's vectors with the last pen or brush seen. Tests read the vectors
 * afterwards; they keep drawing order and grow until Clear.
 */
#pragma once

#include <QFont>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QPointF>
#include <QString>
#include <QTextItem>

#include <memory>
#include <vector>

// A page that draws nothing and records the texts, lines, filled rectangles
// and images drawn on it in device coordinates, with the pen (and brush) in
// force, so that a printout or a key face is checked without a printer.
// Header only: it needs Qt's GUI module, which only some tests link.
class RecordingPaintDevice : public QPaintDevice
{
public:
    struct DrawnText
    {
        QString text;
        // The text's baseline start.
        QPointF position;
        QColor pen;
        // The font it was drawn in, for measuring it on this page.
        QFont font;
    };
    struct DrawnLine
    {
        QLineF line;
        qreal width;
    };
    struct DrawnFill
    {
        QRectF rect;
        QColor colour;
    };
    struct DrawnImage
    {
        QRectF target;
        QRectF source;
    };

    explicit RecordingPaintDevice(int width = 2000, int height = 2000)
        : width_(width), height_(height), engine_(std::make_unique<Engine>(*this))
    {
    }
    ~RecordingPaintDevice() override = default;

    QPaintEngine* paintEngine() const override { return engine_.get(); }
    const std::vector<DrawnText>& Texts() const { return texts_; }
    // The first text that equals the given one, or null.
    const DrawnText* Find(const QString& text) const
    {
        // The pointer returned leads into texts_, so it goes stale when more text is drawn or the
        // records are cleared.
        for (const DrawnText& drawn : texts_)
            if (drawn.text == text)
                return &drawn;
        return nullptr;
    }
    int LineCount() const { return static_cast<int>(lines_.size()); }
    const std::vector<DrawnLine>& Lines() const { return lines_; }
    const std::vector<DrawnFill>& Fills() const { return fills_; }
    const std::vector<DrawnImage>& Images() const { return images_; }
    void Clear()
    {
        texts_.clear();
        lines_.clear();
        fills_.clear();
        images_.clear();
    }

protected:
    int metric(PaintDeviceMetric metric) const override
    {
        // Point sizes resolve against this density: a 12 pt font is 12 * 600 / 72 = 100 pixels
        // high here.
        constexpr int kDpi = 600;
        switch (metric)
        {
        case PdmWidth:
            return width_;
        case PdmHeight:
            return height_;
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY:
            return kDpi;
        case PdmWidthMM:
            // An inch is 25.4 mm, kept in whole numbers as 254 / 10: 2000 pixels give 2000 * 254 /
            // 6000 = 84, the fraction dropped.
            return width_ * 254 / (kDpi * 10);
        case PdmHeightMM:
            return height_ * 254 / (kDpi * 10);
        case PdmDepth:
            return 32;
        case PdmNumColors:
            return 0x7fffffff;
        case PdmDevicePixelRatio:
            return 1;
        case PdmDevicePixelRatioScaled:
            // Qt divides this value by the same scale, so it reads back a ratio of 1.
            return static_cast<int>(QPaintDevice::devicePixelRatioFScale());
        default:
            return 0;
        }
    }

private:
    class Engine : public QPaintEngine
    {
    public:
        // With all features claimed, QPainter leaves transforms to the engine, so shapes arrive in
        // logical coordinates and each draw function has to map them.
        explicit Engine(RecordingPaintDevice& device) : QPaintEngine(AllFeatures), device_(device) {}
        // A false here would make QPainter::begin fail.
        bool begin(QPaintDevice*) override { return true; }
        bool end() override { return true; }
        // Only the parts flagged as changed are taken; the others keep their earlier values for
        // the records to come.
        void updateState(const QPaintEngineState& state) override
        {
            if (state.state() & DirtyPen)
                pen_ = state.pen();
            if (state.state() & DirtyBrush)
                brush_ = state.brush();
        }
        void drawPixmap(const QRectF& target, const QPixmap&, const QRectF& source) override
        {
            // mapRect gives the bounding box, so a rotated target is recorded as the upright
            // rectangle around it. The source stays in the image's own pixels.
            device_.images_.push_back({Map().mapRect(target), source});
        }
        void drawImage(const QRectF& target, const QImage&, const QRectF& source, Qt::ImageConversionFlags) override
        {
            device_.images_.push_back({Map().mapRect(target), source});
        }
        void drawLines(const QLineF* lines, int count) override
        {
            // The width is the pen's own, not scaled by the transform: a pen of 2 under a scale of
            // 3 is recorded as 2.
            for (int index = 0; index < count; ++index)
                device_.lines_.push_back({Map().map(lines[index]), pen_.widthF()});
        }
        void drawLines(const QLine* lines, int count) override
        {
            for (int index = 0; index < count; ++index)
                device_.lines_.push_back({Map().map(QLineF(lines[index])), pen_.widthF()});
        }
        void drawRects(const QRectF* rects, int count) override
        {
            for (int index = 0; index < count; ++index)
                device_.fills_.push_back({Map().mapRect(rects[index]), brush_.color()});
        }
        void drawRects(const QRect* rects, int count) override
        {
            for (int index = 0; index < count; ++index)
                device_.fills_.push_back({Map().mapRect(QRectF(rects[index])), brush_.color()});
        }
        void drawTextItem(const QPointF& point, const QTextItem& item) override
        {
            device_.texts_.push_back({item.text(), Map().map(point), pen_.color(), item.font()});
        }
        Type type() const override { return User; }

    private:
        // The combined transform covers the world transform and the window-to-viewport mapping.
        // With no active painter it is the identity.
        QTransform Map() const { return painter() ? painter()->combinedTransform() : QTransform(); }

        RecordingPaintDevice& device_;
        QPen pen_;
        QBrush brush_;
    };

    int width_;
    int height_;
    // Built before the vectors below it, so the engine's constructor may only keep the reference
    // to the device and not record anything.
    std::unique_ptr<Engine> engine_;
    std::vector<DrawnText> texts_;
    std::vector<DrawnLine> lines_;
    std::vector<DrawnFill> fills_;
    std::vector<DrawnImage> images_;
};
