#pragma once

#include "CButtonDef.h"

#include <QRect>

#include <array>
#include <string>

class CButtonList;
class CJR4Editor;
class QPainter;

// The 70-key face that the KOR-SD16 and KOR-XY/16 panels share: 4 rows of
// 20 columns with eight direct source keys, four direct destination keys
// and a 20-key keypad. Builds the keys, places them for a view width and
// draws them; the editors decide what the keys carry.
class CKorPanelFace
{
public:
    static constexpr int kKeyCount = 70;
    static constexpr int kColumns = 20;
    static constexpr int kRows = 4;
    static constexpr int kKeypadCount = 20;
    static constexpr int kDirectDestinationKeys[] = {16, 17, 18, 19};
    static constexpr int kDirectSourceKeys[] = {34, 35, 36, 37, 52, 53, 54, 55};
    static constexpr int kKeypadKeys[kKeypadCount] = {10, 11, 12, 13, 14, 27, 28, 29, 30, 31,
                                                      45, 46, 47, 48, 49, 63, 64, 65, 66, 67};

    // The comment block of the keypad sections.
    static constexpr const char* kKeypadComments = "#\n"
                                                   "# These keys are assigned from left ot right - top to bottom.\n"
                                                   "# Name  ,Name\n"
                                                   "#  8    , 4  , Unit\n"
                                                   "# ----  ,----,--------\n";

    // The labels in which the two panels differ: the model key and the
    // last keypad column.
    struct Variant
    {
        const char* modelLabel;
        std::array<const char*, 4> lastColumn;
    };
    static constexpr Variant kSD16{"KOR SD16", {"10", "11", "12", "13"}};
    static constexpr Variant kXY16{"KORXY/16", {"16", "17", "18", "19"}};

    static void BuildKeys(CButtonList& keys, const Variant& variant);
    // Key rectangles for a view: W = width / 20, rows from top downwards.
    static void PlaceKeys(CButtonList& keys, int left, int top, int width);
    // Draws every key in use; the lowest key bottom is the result.
    static int DrawKeys(QPainter& painter, CButtonList& keys, CJR4Editor& model);

    static bool IsDirectSource(int key);
    static bool IsDirectDestination(int key);
    static bool IsKeypad(int key);
    // The keypad key of each value 0 to 19 on the face as built.
    static constexpr int kKeyOfValue[kKeypadCount] = {64, 10, 11, 12, 27, 28, 29, 45, 46, 47,
                                                      13, 30, 48, 66, 65, 63, 14, 31, 49, 67};
    // For each value 0 to 19 the first keypad key whose first label reads
    // as it in hexadecimal; -1 none. The labels are read once, for every
    // value a text needs.
    using KeypadKeys = std::array<int, kKeypadCount>;
    static KeypadKeys KeypadKeysByValue(const CButtonList& keys);
    // The first key whose rectangle holds the point; -1 none.
    static int HitKey(CButtonList& keys, int x, int y);
    // The key an assignment run moves on to after key.
    static int NextSourceKey(int key);
    static int NextDestinationKey(int key);
};
