#pragma once

#include "CButtonDef.h"

#include <cstdint>
#include <string>

class CJR4Editor;
class QPainter;
class QFont;

// Draws the texts and pictures of the keys of a drawn panel: one, two or
// three lines fitted into a key, device names shortened part by part, and
// bitmaps by resource id. Callers construct one around a drawing pass and
// pass the painter, texts and colours (0x00BBGGRR); the labeler decides only
// where each text goes and how a text too wide is shortened. Key rectangles
// are in the painter's logical units (width = right - left). Texts are drawn
// with their top-left corner at the computed point, unclipped. The text
// operations return 1 when the last text they drew fitted, else 0.
class CLabeler
{
public:
    // The model whose source and destination lists name devices for
    // DrawNameLabel's device look-up; null: no look-up.
    explicit CLabeler(CJR4Editor* model = nullptr) : model_(model) {}

    static int FitAndDrawText(QPainter& painter, ButtonRect rect, std::string text);
    int DrawFittedText(QPainter& painter, ButtonRect rect, const std::string& text, uint32_t textColour,
                       uint32_t backColour) const;
    int DrawLabel(QPainter& painter, ButtonRect rect, const std::string& text1, const std::string& text2,
                  uint32_t textColour, uint32_t backColour) const;
    int DrawTwoLineText(QPainter& painter, ButtonRect rect, const std::string& text1, const std::string& text2) const;
    int DrawTextInRect(QPainter& painter, ButtonRect rect, const std::string& text1, const std::string& text2,
                       uint32_t textColour1, uint32_t textColour2, uint32_t backColour1, uint32_t backColour2) const;
    int DrawThreeTextInRect(QPainter& painter, ButtonRect rect, const std::string& text1, const std::string& text2,
                            const std::string& text3, uint32_t textColour1, uint32_t textColour2, uint32_t textColour3,
                            uint32_t backColour1, uint32_t backColour2, uint32_t backColour3) const;
    int DrawThreeLineText(QPainter& painter, ButtonRect rect, const std::string& text1, const std::string& text2,
                          const std::string& text3, uint32_t textColour, uint32_t backColour) const;
    // shortenMode 1 shortens prefix and number first, any other value cuts
    // from the end; deviceKind 1 looks the name up among the sources, 2
    // among the destinations, any other value not at all.
    int DrawNameLabel(QPainter& painter, ButtonRect rect, const std::string& name, uint32_t textColour,
                      uint32_t backColour, int shortenMode, int deviceKind) const;
    // Bit i of altMask (1, 2, 4) draws band i in altTextColour.
    int DrawThreeLineTextEx(QPainter& painter, ButtonRect rect, const std::string& text1, const std::string& text2,
                            const std::string& text3, uint32_t textColour, uint32_t backColour, uint32_t altTextColour,
                            int altMask) const;
    // Both return whether the bitmap resource exists.
    int DrawBitmapCentered(QPainter& painter, int left, int top, int right, int bottom, int bitmapId) const;
    int DrawBitmapAt(QPainter& painter, int x, int y, int bitmapId, ButtonRect* covered) const;

private:
    // The font texts are measured and drawn in: the painter's, or the small
    // 8-point Arial while small icons are on.
    static QFont DrawingFont(const QPainter& painter);
    void SplitNameForLabel(std::string& work, std::string& prefix, std::string& number, int deviceKind) const;

    CJR4Editor* model_;
};
