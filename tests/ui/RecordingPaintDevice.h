#pragma once

#include <QPaintDevice>
#include <QPaintEngine>
#include <QPointF>
#include <QString>

#include <memory>
#include <vector>

// A page that records the texts drawn on it with their device positions,
// so that a printout is checked without a printer.
class RecordingPaintDevice : public QPaintDevice
{
public:
    struct DrawnText
    {
        QString text;
        QPointF position;
    };

    RecordingPaintDevice(int width, int height);
    ~RecordingPaintDevice() override;

    QPaintEngine* paintEngine() const override;
    const std::vector<DrawnText>& Texts() const { return texts_; }
    // The first text that equals the given one, or null.
    const DrawnText* Find(const QString& text) const;
    int LineCount() const { return lines_; }

protected:
    int metric(PaintDeviceMetric metric) const override;

private:
    class Engine;

    int width_;
    int height_;
    std::unique_ptr<Engine> engine_;
    std::vector<DrawnText> texts_;
    int lines_ = 0;
};
