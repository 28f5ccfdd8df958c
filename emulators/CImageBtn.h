#pragma once

#include "IKeyRecordSink.h"

#include <QColor>
#include <QFont>
#include <QPushButton>
#include <QString>

#include <array>

// One caption line of a key: its normal and its alternate text and its font
// style.
struct KeyCaptionLine
{
    QString normalText;
    QString alternateText;
    int fontStyle = 0;
};

// One caption line as the key draws it: the text of the look shown, the
// font, where the text starts and how wide it is.
struct DrawnCaptionLine
{
    QString text;
    QFont font;
    int x = 0;
    int top = 0;
    int width = 0;
};

// A panel key: background colour, three-dimensional frame and three centred
// caption lines; it can flash between its normal and its alternate look.
// A right click shows the key's menu and then reports the key's number.
class CImageBtn : public QPushButton
{
    Q_OBJECT
public:
    static constexpr int kFlashPeriodMs = 700;
    // A narrow face: eight bold characters of the 14-pixel caption font fit
    // the keys of every panel.
    static constexpr const char* kCaptionFontFamily = "Liberation Sans Narrow";
    static constexpr int kRightClickMessageType = 20;

    CImageBtn(int keyNumber, bool captionStyleFromLineOne, QWidget* parent);

    void ApplyText(const KeyTextRecord& record);
    void ApplyColour(const KeyColourRecord& record);
    void StartFlash();
    void StopFlash();

    bool IsFlashing() const { return flashing_; }
    int FlashPhase() const { return flashPhase_; }
    bool ShowsAlternateLook() const { return flashing_ && flashPhase_ == 0; }
    const KeyCaptionLine& Line(int index) const { return lines_[size_t(index)]; }
    int KeyNumber() const { return keyNumber_; }
    QColor NormalBackground() const { return normalBackground_; }
    QColor AlternateBackground() const { return alternateBackground_; }
    QColor NormalTextColour() const { return normalTextColour_; }
    QColor AlternateTextColour() const { return alternateTextColour_; }
    int FontHeightOfLine(int index) const;
    // The three caption lines of the look shown now, as they are drawn.
    std::array<DrawnCaptionLine, 3> DrawnCaption() const;
    // The part of the key that the caption lines are centred in.
    QRect CaptionArea() const { return rect().adjusted(2, 0, -2, 0); }

    // Black on light backgrounds, a light yellow on dark ones.
    static QColor CaptionColourFor(int red, int green, int blue);
    static int FontHeight(int fontStyle, bool knowsLargeStyle);
    static QFont CaptionFont(int height);

signals:
    void RightClickNotified(int keyNumber, int messageType);

protected:
    void paintEvent(QPaintEvent* event) override;
    void timerEvent(QTimerEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void Draw3DFrame(class QPainter& painter, QRect rect, bool sunken) const;
    void DrawCaption(class QPainter& painter) const;
    QColor BackgroundOfLook() const;

    std::array<KeyCaptionLine, 3> lines_;
    int keyNumber_;
    bool captionStyleFromLineOne_;
    int flashTimerId_ = 0;
    int flashPhase_ = 0;
    bool flashing_ = false;
    QColor normalTextColour_;
    QColor alternateTextColour_;
    QColor normalBackground_;
    QColor alternateBackground_;
    QColor light3d_;
    QColor highlight_;
    QColor shadow_;
    QColor darkShadow_;
};
