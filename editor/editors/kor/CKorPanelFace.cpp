/*
 * Builds the keys of a panel face from one table in index order, gives them rectangles for a view
 * width, paints them and finds the key under a point. A key's index is its place in that table,
 * and the key lists in the header, the run order and the placing all rely on it. BuildKeys has to
 * fill an empty list before PlaceKeys can set rectangles, and DrawKeys and HitKey work on the
 * rectangles set last. No state is kept here: texts, numbers and kinds live in the CButtonList the
 * caller passes in.
 */
#include "CKorPanelFace.h"

#include "CButtonList.h"
#include "CJR4Editor.h"
#include "CLabeler.h"
#include "CPanelLineReader.h"

#include <QPainter>

#include <algorithm>

namespace
{

// Packs a colour with red in the lowest byte, then green, then blue: Rgb(255, 200, 200) gives
// 0xC8C8FF. Colour() unpacks the same order, so both have to change together. A component above
// 255 would spill into its neighbour.
constexpr uint32_t Rgb(int red, int green, int blue)
{
    return static_cast<uint32_t>(red | green << 8 | blue << 16);
}

constexpr uint32_t kDark = Rgb(64, 64, 64);
constexpr uint32_t kGrey = Rgb(128, 128, 128);
constexpr uint32_t kLight = Rgb(192, 192, 192);
constexpr uint32_t kPink = Rgb(255, 200, 200);
constexpr uint32_t kWhite = Rgb(255, 255, 255);
constexpr uint32_t kBlack = Rgb(0, 0, 0);
constexpr uint32_t kModelBlue = Rgb(190, 190, 230);

// One entry of the key table. A label of a single space differs from an empty one: DrawKeys picks
// the layout by whether a text is empty, so a space still reserves its line.
struct KeySpec
{
    const char* label1;
    const char* label2;
    uint32_t fill;
    uint32_t text;
};

constexpr KeySpec kSource{"Source", " ", kDark, kWhite};
constexpr KeySpec kEmpty{"", "", kLight, kBlack};

// The keys in index order; "@n" marks keypad key n of the row (0-4) whose
// label comes from the keypad table, "=" the model key.
constexpr KeySpec kFixedKeys[] = {{"Destination", " ", kDark, kWhite},
                                  {"Select", "Dest", kGrey, kBlack},
                                  {"Protect", " ", kPink, kBlack},
                                  kSource,
                                  {"Lev 1", "Lev 9", kLight, kBlack},
                                  kEmpty,
                                  kSource,
                                  {"Lev 5", "Lev 13", kLight, kBlack},
                                  kEmpty,
                                  {"Level", "Shift", kLight, kBlack},
                                  {"@", "", kWhite, kBlack},
                                  {"@", "", kWhite, kBlack},
                                  {"@", "", kWhite, kBlack},
                                  {"@", "", kWhite, kBlack},
                                  {"@", "", kWhite, kBlack},
                                  {"=", " ", kModelBlue, kWhite},
                                  // row 1
                                  {"Dest 1", "", kWhite, kBlack},
                                  {"Dest 2", "", kWhite, kBlack},
                                  {"Dest 3", "", kWhite, kBlack},
                                  {"Dest 4", "", kWhite, kBlack},
                                  kSource,
                                  {"Lev 2", "Lev 10", kLight, kBlack},
                                  kEmpty,
                                  kSource,
                                  {"Lev 6", "Lev 14", kLight, kBlack},
                                  kEmpty,
                                  {"Salvo", " ", kLight, kBlack},
                                  {"@", "", kWhite, kBlack},
                                  {"@", "", kWhite, kBlack},
                                  {"@", "", kWhite, kBlack},
                                  {"@", "", kWhite, kBlack},
                                  {"@", "", kWhite, kBlack},
                                  kEmpty,
                                  {"Scroll", "Down", kLight, kBlack},
                                  // row 2
                                  {"Src 1", "", kWhite, kBlack},
                                  {"Src 2", "", kWhite, kBlack},
                                  {"Src 3", "", kWhite, kBlack},
                                  {"Src 4", "", kWhite, kBlack},
                                  kSource,
                                  {"Lev 3", "Lev 11", kLight, kBlack},
                                  kEmpty,
                                  kSource,
                                  {"Lev 7", "Lev 15", kLight, kBlack},
                                  kEmpty,
                                  {"Attribute", " ", kLight, kBlack},
                                  {"@", "", kWhite, kBlack},
                                  {"@", "", kWhite, kBlack},
                                  {"@", "", kWhite, kBlack},
                                  {"@", "", kWhite, kBlack},
                                  {"@", "", kWhite, kBlack},
                                  kEmpty,
                                  {"Scroll", "Up", kLight, kBlack},
                                  // row 3
                                  {"Src 5", "", kWhite, kBlack},
                                  {"Src 6", "", kWhite, kBlack},
                                  {"Src 7", "", kWhite, kBlack},
                                  {"Src 8", "", kWhite, kBlack},
                                  kSource,
                                  {"Lev 4", "Lev 12", kLight, kBlack},
                                  kEmpty,
                                  kSource,
                                  {"Lev 8", "Lev 16", kLight, kBlack},
                                  kEmpty,
                                  {"", "", kDark, kWhite},
                                  {"@", "", kWhite, kBlack},
                                  {"@", "", kWhite, kBlack},
                                  {"@", "", kWhite, kBlack},
                                  {"@", "", kWhite, kBlack},
                                  {"@", "", kWhite, kBlack},
                                  {"Mnemnic", "Numeric", kLight, kBlack},
                                  {"Take", " ", kPink, kBlack}};
// An entry added or lost would shift the later indexes away from the fixed ones in the header. Row
// 0 gives 16 keys, since four of them are two columns wide, and the other rows give 18 each: 16 +
// 3 * 18 = 70.
static_assert(std::size(kFixedKeys) == CKorPanelFace::kKeyCount);

// Keypad labels by keypad row; the last column is the variant's.
constexpr const char* kKeypadLabels[4][4] = {
    {"1", "2", "3", "A"}, {"4", "5", "6", "B"}, {"7", "8", "9", "C"}, {"F", "0", "E", "D"}};

// Key numbers run on from these two: destination keys 16 to 19 get 22 to 25 and the eight source
// keys get 26 to 33, so the ranges meet without overlapping.
constexpr int kFirstDestinationNumber = 22;
constexpr int kFirstSourceNumber = 26;

bool Contains(const int* begin, const int* end, int key)
{
    return std::find(begin, end, key) != end;
}

QColor Colour(uint32_t bgr)
{
    return QColor(static_cast<int>(bgr & 0xFF), static_cast<int>(bgr >> 8 & 0xFF), static_cast<int>(bgr >> 16 & 0xFF));
}

// Whether a column starts a double key in that row.
bool StartsDoubleKey(int row, int column)
{
    // Columns 4 and 8 hold the wide Source keys in every row; row 0 also has Destination at column
    // 0 and the model key at column 18. This has to agree with the key table, or the keys after
    // the difference land on the wrong cells.
    return column == 4 || column == 8 || (row == 0 && (column == 0 || column == 18));
}

struct KeyTexts
{
    std::string t1;
    std::string t2;
    std::string t3;
};

} // namespace

// Appends one key per table entry, then numbers the direct keys by fixed index. The list has to be
// empty at the start, so that the index AddButton returns equals the table position.
void CKorPanelFace::BuildKeys(CButtonList& keys, const Variant& variant)
{
    int keypadIndex = 0;
    for (const KeySpec& spec : kFixedKeys)
    {
        std::string label1 = spec.label1;
        std::string label2 = spec.label2;
        if (label1 == "@")
        {
            // The running count of keypad entries gives the place, with five to a row. The eighth
            // entry has keypadIndex 7, so row 1, column 2 and label "6"; the tenth has column 4
            // and takes its label from the variant.
            const int row = keypadIndex / 5;
            const int column = keypadIndex % 5;
            label1 = column < 4 ? kKeypadLabels[row][column] : variant.lastColumn[static_cast<size_t>(row)];
            label2 = " ";
            ++keypadIndex;
        }
        else if (label1 == "=")
            label1 = variant.modelLabel;
        const int index = keys.AddButton(ButtonRect{}, label1, label2, spec.fill, spec.fill, spec.text);
        // The third text of a keypad key carries its destination group, and a space keeps the
        // three-line layout while there is none. IsKeypad is needed because other keys, such as
        // Protect, also have a space as second label.
        if (label2 == " " && IsKeypad(index))
            keys.SetButtonText(index, 3, " ");
    }
    for (int i = 0; i < 4; ++i)
    {
        // Kind 2 marks a destination, and DrawKeys looks for it before it searches the
        // destinations. Source keys get no kind here, since there any kind but 2 counts as source.
        keys.SetKeyNumber(kDirectDestinationKeys[i], kFirstDestinationNumber + i);
        keys.SetAssignmentKind(kDirectDestinationKeys[i], 2);
    }
    for (int i = 0; i < 8; ++i)
        keys.SetKeyNumber(kDirectSourceKeys[i], kFirstSourceNumber + i);
}

void CKorPanelFace::PlaceKeys(CButtonList& keys, int left, int top, int width)
{
    // Integer division: a width of 1010 gives a unit of 50 and leaves 10 pixels free on the right.
    // The unit is also the key height. Below a width of 20 it is 0 and the rectangles are empty.
    const int unit = width / kColumns;
    int index = 0;
    for (int row = 0; row < kRows; ++row)
    {
        const int y = top + row * unit;
        for (int column = 0; column < kColumns; ++column)
        {
            const int span = StartsDoubleKey(row, column) ? 2 : 1;
            const int x = left + column * unit;
            keys.SetButtonRect(index++, ButtonRect{x, y, x + span * unit, y + unit});
            // Steps over the second column of a double key: in row 0 the key at column 0 covers
            // columns 0 and 1, so the next index goes to column 2.
            column += span - 1;
        }
    }
}

// Returns the largest bottom edge among the painted keys, or 0 if none is in use, so that a caller
// can put further content below the face.
int CKorPanelFace::DrawKeys(QPainter& painter, CButtonList& keys, CJR4Editor& model)
{
    CLabeler labeler(&model);
    int lowest = 0;
    for (int index = 0; index < keys.GetSlotCount(); ++index)
    {
        const CButtonDef& key = *keys.GetButtonAt(index);
        if (key.inUse == 0)
            continue;
        const ButtonRect& r = key.rect;
        painter.setBrush(Colour(key.fillColor));
        painter.drawRoundedRect(QRect(r.left, r.top, r.right - r.left, r.bottom - r.top), 2, 2);
        lowest = std::max(lowest, r.bottom);
        KeyTexts texts{key.label1, key.label2, key.thirdText};
        if (key.keyNumber != -1)
        {
            const std::string& assigned = key.extraText1;
            const bool destinationKey = IsDirectDestination(index);
            // The kind has to match the side of the key before its name is looked up. On a
            // mismatch the stored text is shown alone, over the full key.
            const bool onDestination = key.assignmentKind == 2 && destinationKey;
            const bool onSource = key.assignmentKind != 2 && IsDirectSource(index);
            if (onDestination || onSource)
            {
                // A name the device list lacks is shown as a space. The stored name stays on the
                // key, so it shows again once the list has it.
                const bool known = onDestination ? model.Destinations().NameExists(assigned) != 0
                                                 : model.Sources().NameExists(assigned) != 0;
                texts = {key.label1, known ? assigned : std::string(" "), ""};
            }
            else
                texts = {assigned, "", ""};
        }
        const bool direct = key.keyNumber != -1;
        // Without a third text, the first two share the key in halves. With one, the order becomes
        // second, first, third, which on a keypad key is source group, digit, destination group.
        if (!texts.t2.empty() && texts.t3.empty())
        {
            // An odd height leaves one pixel over at the bottom: 25 gives two halves of 12.
            const int half = (r.bottom - r.top) / 2;
            const ButtonRect upper{r.left, r.top, r.right, r.top + half};
            const ButtonRect lower{r.left, r.top + half, r.right, r.top + 2 * half};
            labeler.DrawNameLabel(painter, upper, texts.t1, direct ? Rgb(128, 128, 128) : key.textColor, key.fillColor,
                                  1, key.assignmentKind);
            labeler.DrawNameLabel(painter, lower, texts.t2, key.textColor, key.fillColor, 1, key.assignmentKind);
        }
        else if (!texts.t3.empty())
            labeler.DrawThreeLineText(painter, r, texts.t2, texts.t1, texts.t3, key.textColor, key.fillColor);
        else if (!texts.t1.empty())
            labeler.DrawNameLabel(painter, r, texts.t1, key.textColor, key.fillColor, 1, key.assignmentKind);
    }
    return lowest;
}

bool CKorPanelFace::IsDirectSource(int key)
{
    return Contains(std::begin(kDirectSourceKeys), std::end(kDirectSourceKeys), key);
}

bool CKorPanelFace::IsDirectDestination(int key)
{
    return Contains(std::begin(kDirectDestinationKeys), std::end(kDirectDestinationKeys), key);
}

bool CKorPanelFace::IsKeypad(int key)
{
    return Contains(std::begin(kKeypadKeys), std::end(kKeypadKeys), key);
}

CKorPanelFace::KeypadKeys CKorPanelFace::KeypadKeysByValue(const CButtonList& keys)
{
    KeypadKeys keyOfValue;
    keyOfValue.fill(-1);
    for (int key : kKeypadKeys)
    {
        int value = -1;
        // Label "10" reads as 16 and "F" as 15. Labels that do not parse or give 20 or more are
        // passed over, and a filled entry is not overwritten, so the first of two equal labels
        // wins.
        if (CPanelLineReader::ToHex(keys.GetButtonLabel1(key), value) && value >= 0 && value < kKeypadCount &&
            keyOfValue[static_cast<size_t>(value)] == -1)
            keyOfValue[static_cast<size_t>(value)] = key;
    }
    return keyOfValue;
}

int CKorPanelFace::HitKey(CButtonList& keys, int x, int y)
{
    for (int index = 0; index < keys.GetSlotCount(); ++index)
    {
        const ButtonRect& r = keys.GetButtonAt(index)->rect;
        // The right and bottom edges are outside, so a point on the border of two keys belongs to
        // the right or lower one, and an empty rectangle holds no point.
        if (x >= r.left && x < r.right && y >= r.top && y < r.bottom)
            return index;
    }
    return -1;
}

int CKorPanelFace::NextSourceKey(int key)
{
    // The direct source keys lie in two blocks, 34 to 37 and 52 to 55, hence the jump. Keypad keys
    // take the shared order below.
    return key == 37 ? 52 : NextDestinationKey(key);
}

int CKorPanelFace::NextDestinationKey(int key)
{
    // Jumps from the end of a keypad row to the start of the next. After the last key of a block
    // the result is a key outside it, such as 68 after 67 or 20 after 19, so the caller has to
    // test where the run ends.
    switch (key)
    {
    case 14:
        return 27;
    case 31:
        return 45;
    case 49:
        return 63;
    default:
        return key + 1;
    }
}
