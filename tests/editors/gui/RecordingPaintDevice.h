/*
 * Stands in for a real paint target in tests: a QPainter opened on the device talks to the engine
 * it supplies, and that engine appends texts and images to the device's public lists in the order
 * they are drawn. The engine remembers the latest pen colour, because a text arrives without one.
 * Size and resolution are fixed, which keeps font measurements independent of the screen.
 */
#pragma once

#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QTextItem>

#include <memory>
#include <vector>

// A paint device that draws nothing and records every text and image that
// reaches it, with the pen in force at the time.
class RecordingPaintDevice : public QPaintDevice
{
public:
    struct Text
    {
        QString text;
        QPointF baseline;
        QColor pen;
    };
    struct Image
    {
        QRectF target;
        QRectF source;
    };

    RecordingPaintDevice() : engine_(std::make_unique<Engine>(*this)) {}
    ~RecordingPaintDevice() override = default;

    // The painter borrows the engine; the device keeps ownership and hands out the same one for
    // its whole life.
    QPaintEngine* paintEngine() const override { return engine_.get(); }

    std::vector<Text> texts;
    std::vector<Image> images;

protected:
    // At 96 dots per inch an 8 point font is about 10.7 pixels high. The physical resolution
    // equals the logical one, so fonts are not rescaled.
    int metric(PaintDeviceMetric metric) const override
    {
        switch (metric)
        {
        case PdmWidth:
        case PdmHeight:
            return 2000;
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY:
            return 96;
        case PdmDepth:
            return 32;
        case PdmDevicePixelRatio:
            return 1;
        case PdmDevicePixelRatioScaled:
            // Qt asks for the pixel ratio a second time as a scaled integer; it has to stand for
            // the same ratio of 1.
            return static_cast<int>(devicePixelRatioFScale());
        default:
            return 0;
        }
    }

private:
    class Engine : public QPaintEngine
    {
    public:
        // Claiming every feature keeps QPainter from breaking drawing down into simpler
        // operations, so texts and images reach the functions below as such.
        explicit Engine(RecordingPaintDevice& device) : QPaintEngine(AllFeatures), device_(device) {}
        bool begin(QPaintDevice*) override { return true; }
        bool end() override { return true; }
        // The state names just what has changed since the last call, so the pen is read only when
        // it is flagged and is otherwise kept.
        void updateState(const QPaintEngineState& state) override
        {
            if (state.state() & DirtyPen)
                pen_ = state.pen().color();
        }
        void drawPixmap(const QRectF& target, const QPixmap&, const QRectF& source) override
        {
            device_.images.push_back({target, source});
        }
        void drawImage(const QRectF& target, const QImage&, const QRectF& source, Qt::ImageConversionFlags) override
        {
            device_.images.push_back({target, source});
        }
        void drawTextItem(const QPointF& point, const QTextItem& item) override
        {
            // The point is the left end of the baseline, not the top-left corner of the text.
            device_.texts.push_back({item.text(), point, pen_});
        }
        Type type() const override { return User; }

    private:
        // Valid for the engine's whole life, as the device owns the engine.
        RecordingPaintDevice& device_;
        QColor pen_;
    };

    std::unique_ptr<Engine> engine_;
};
