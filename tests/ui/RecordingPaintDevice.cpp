/*
 * Implements a paint device without pixels: QPainter draws on it as on a page, and the engine
 * stores texts with their positions and counts lines. The engine writes directly into the device's
 * lists, which Find then searches. The reported metrics describe a 600 dpi page.
 */
#include "RecordingPaintDevice.h"

#include <QTextItem>

class RecordingPaintDevice::Engine : public QPaintEngine
{
public:
    // Claiming all features keeps QPainter from emulating transformations itself, so coordinates
    // arrive untransformed.
    explicit Engine(RecordingPaintDevice& device) : QPaintEngine(QPaintEngine::AllFeatures), device_(device) {}

    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    void updateState(const QPaintEngineState&) override {}
    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
    void drawLines(const QLineF*, int count) override { device_.lines_ += count; }
    void drawLines(const QLine*, int count) override { device_.lines_ += count; }
    void drawTextItem(const QPointF& point, const QTextItem& item) override
    {
        // The point is still in logical coordinates. The combined transform, which includes window
        // and viewport, turns it into the device position.
        device_.texts_.push_back({item.text(), painter()->combinedTransform().map(point)});
    }
    Type type() const override { return QPaintEngine::User; }

private:
    RecordingPaintDevice& device_;
};

// The engine is built before texts_ and lines_, which is fine because its constructor only stores
// the reference.
RecordingPaintDevice::RecordingPaintDevice(int width, int height)
    : width_(width), height_(height), engine_(std::make_unique<Engine>(*this))
{
}

// Defined here because unique_ptr needs the complete Engine type to delete it.
RecordingPaintDevice::~RecordingPaintDevice() = default;

QPaintEngine* RecordingPaintDevice::paintEngine() const
{
    return engine_.get();
}

// The pointer leads into the vector, so drawing more text may invalidate it.
const RecordingPaintDevice::DrawnText* RecordingPaintDevice::Find(const QString& text) const
{
    for (const DrawnText& drawn : texts_)
    {
        if (drawn.text == text)
            return &drawn;
    }
    return nullptr;
}

int RecordingPaintDevice::metric(PaintDeviceMetric metric) const
{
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
        return 600;
    case PdmWidthMM:
        // 254 / 6000 is 25.4 mm per inch over 600 dots, in whole numbers: 1200 dots give 50 mm.
        return width_ * 254 / 6000;
    case PdmHeightMM:
        return height_ * 254 / 6000;
    case PdmDepth:
        return 32;
    case PdmNumColors:
        return 0x7fffffff;
    case PdmDevicePixelRatio:
        return 1;
    case PdmDevicePixelRatioScaled:
        return static_cast<int>(QPaintDevice::devicePixelRatioFScale());
    default:
        return 0;
    }
}
