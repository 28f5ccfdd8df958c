#pragma once

#include "CButtonDef.h"

#include <cstdint>
#include <string>
#include <vector>

class CFxnAccess;
class CJR4Editor;
class QFont;
class QPainter;

// Draws one key of a key-picture face by its function group: device keys
// show their device's name (split at "|" or into group and number), pair
// keys their function name over the two devices' names, keypad keys three
// bands, other keys their function name.
class ZebKeyPainter
{
public:
    struct Style
    {
        // The modular panels fill source keys light green and destination
        // keys light red, and split device names into the group's name and
        // number text.
        bool modular = false;
        // Device keys show the group's name and number texts (as the
        // modular panels do) without the modular fills.
        bool groupNameTexts = false;
        // A function name drawn across the whole key ("Page Up",
        // "Alternate", a pair key's name) is drawn in a smaller font until
        // it fits, instead of losing its last letters; a function key's name
        // of several words takes two lines instead.
        bool shrinkWholeKeyNames = false;
        // Every text of a key (device names, the three bands of a keypad
        // key, the halves of a function's name) is drawn in a smaller font
        // until it fits its line and key, instead of losing its last
        // letters; a pair key holding a device stacks the devices' names
        // above and below its own name, which takes two lines when one
        // would be too small to read.
        bool fitAllTexts = false;
    };

    ZebKeyPainter(QPainter& painter, CJR4Editor& model, const CFxnAccess& functions, Style style);

    void DrawKey(const CButtonDef& key, const ButtonRect& rect) const;
    // A black key with white text in its upper half, or a legend in the
    // colours given.
    void DrawLabelKey(const ButtonRect& rect, const std::string& text, int assignmentKind) const;
    void DrawLegend(const ButtonRect& rect, const std::string& text, int assignmentKind, uint32_t fill,
                    uint32_t textColour) const;

    static ButtonRect UpperHalf(const ButtonRect& rect);
    static ButtonRect LowerHalf(const ButtonRect& rect);

private:
    void DrawDeviceKey(const CButtonDef& key, const ButtonRect& rect, uint32_t text, uint32_t fill) const;
    void DrawPairKey(const CButtonDef& key, const ButtonRect& rect, uint32_t text, uint32_t fill) const;
    void DrawStackedPair(const ButtonRect& rect, const std::string& name, const std::string& upper,
                         const std::string& lower, uint32_t text, uint32_t fill, int kind) const;
    void DrawFunctionKey(const CButtonDef& key, const ButtonRect& rect, uint32_t text, uint32_t fill) const;
    // mayBreak: nothing else is drawn over the key, so the name may take two
    // lines.
    void DrawWholeKeyName(const ButtonRect& rect, const std::string& name, uint32_t text, uint32_t fill,
                          bool mayBreak) const;
    void DrawShrunk(const ButtonRect& rect, const std::string& name, uint32_t text, uint32_t fill) const;
    void DrawInFont(const ButtonRect& rect, const std::string& name, const QFont& font, uint32_t text,
                    uint32_t fill) const;
    // The painter's font, or with fitAllTexts the largest no larger that
    // fits every text into the width and a line into lineHeight.
    QFont FittedFont(const std::vector<std::string>& texts, int width, int lineHeight) const;
    void DrawHalves(const ButtonRect& rect, const std::string& upper, const std::string& lower, uint32_t text,
                    uint32_t fill, int kind) const;

    QPainter& painter_;
    CJR4Editor& model_;
    const CFxnAccess& functions_;
    Style style_;
};
