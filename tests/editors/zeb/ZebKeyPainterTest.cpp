#include "CFxnFxn.h"
#include "CZeb36Editor.h"
#include "CZeb48Editor.h"
#include "CZeb72Editor.h"
#include "RecordingPaintDevice.h"
#include "ZebPanelFixture.h"

#include <QFontMetricsF>
#include <QPainter>

#include <gtest/gtest.h>

#include <algorithm>

namespace
{
constexpr int kSourceGroup = 1;
constexpr int kDestinationGroup = 2;
constexpr int kKeypadGroup = 6;
constexpr int kDestinationPairGroup = 13;
constexpr int kSourcePairGroup = 17;
constexpr int kNone = -1;
// Sources and destinations with names of all eight characters, added to
// the fixture's installation.
constexpr int kGraphics = 10;
constexpr int kStudio12 = 11;
constexpr int kSatFeed = 7;
constexpr int kMonitors = 10;
constexpr int kRecord10 = 11;
// The key of each face that shows the case; all three faces have it in
// their upper row.
constexpr int kKey = 5;
// The working view's widths on a 96 dpi screen: in a 1400 by 900 main
// window, and narrowed until "Destination" only just fits a ZEB-36 key in
// the smallest legible font.
constexpr int kViewWidths[] = {1070, 924};
constexpr int kViewHeight = 750;
// The recording page has 600 dots to the inch.
constexpr int OnPage(int screenDots)
{
    return screenDots * 600 / 96;
}
// Text boxes are measured in real numbers, keys in whole dots.
constexpr qreal kDot = 1.0;

struct KeyCase
{
    std::string what;
    int group;
    int number;
    int assignment1;
    int assignment2;
    std::string label1;
    std::string label2;
    // The texts the key shows, from the top, each whole.
    std::string shown;
};

const KeyCase kDeviceCases[] = {
    {"source with a group of the whole name", kSourceGroup, kKey, kGraphics, kNone, "", "", "GRAPHICS"},
    {"source with group and number", kSourceGroup, kKey, kStudio12, kNone, "", "", "STUDIO 12"},
    {"source with a bar", kSourceGroup, kKey, kSatFeed, kNone, "", "", "SAT FEED"},
    {"destination with a group of the whole name", kDestinationGroup, kKey, kMonitors, kNone, "", "", "MONITORS"},
    {"destination with group and number", kDestinationGroup, kKey, kRecord10, kNone, "", "", "RECORD 10"},
    {"empty source pair", kSourcePairGroup, kKey, kNone, kNone, "", "", "Source Pair"},
    {"empty destination pair", kDestinationPairGroup, kKey, kNone, kNone, "", "", "Destination Pair"},
    {"source pair holding two", kSourcePairGroup, kKey, kGraphics, kStudio12, "", "", "GRAPHICS Source Pair STUDIO12"},
    {"source pair holding the lower", kSourcePairGroup, kKey, kNone, kSatFeed, "", "", "Source Pair SAT|FEED"},
    {"destination pair holding two", kDestinationPairGroup, kKey, kMonitors, kRecord10, "", "",
     "MONITORS Destination Pair RECORD10"},
    {"destination pair holding the upper", kDestinationPairGroup, kKey, kRecord10, kNone, "", "",
     "RECORD10 Destination Pair"},
    {"destination pair of the fixture", kDestinationPairGroup, kKey, 2, kNone, "", "", "MON 2 Destination Pair"},
    {"keypad key with both groups", kKeypadGroup, 15, kNone, kNone, "GRAPHICS", "MONITORS", "GRAPHICS F MONITORS"},
    {"keypad key of two digits", kKeypadGroup, 19, kNone, kNone, "STUDIO", "RECORD", "STUDIO 19 RECORD"},
};
} // namespace

// Every text a key of the ZEB-36, ZEB-48 and ZEB-72 faces shows, measured
// in the font it is drawn in on a page of the working view's size: whole,
// inside its key and clear of the key's other texts.
class ZebKeyPainterTest : public ZebPanelFixture
{
protected:
    void SetUp() override
    {
        ZebPanelFixture::SetUp();
        AddGroup(5, "GRAPHICS", "GRPH", 0);
        AddGroup(6, "STUDIO", "STUD", 2);
        AddGroup(7, "MONITORS", "MONS", 0);
        AddGroup(8, "RECORD", "RECD", 2);
        AddDevice(installation.Sources(), kGraphics, "GRAPHICS", "GRPH", 5, {40});
        AddDevice(installation.Sources(), kStudio12, "STUDIO12", "ST12", 6, {41});
        AddDevice(installation.Destinations(), kMonitors, "MONITORS", "MONS", 7, {120});
        AddDevice(installation.Destinations(), kRecord10, "RECORD10", "RC10", 8, {121});
    }

    static void Put(CButtonList& keys, const KeyCase& key)
    {
        keys.SetFunctionGroup(kKey, key.group);
        keys.SetFunctionNumber(kKey, key.number);
        keys.SetAssignment1(kKey, key.assignment1);
        keys.SetAssignment2(kKey, key.assignment2);
        keys.SetButtonText(kKey, 1, key.label1);
        keys.SetButtonText(kKey, 2, key.label2);
    }

    // The face drawn on the recording page with the case on its key; the
    // key's rectangle.
    template <class Editor>
    ButtonRect DrawOn(RecordingPaintDevice& page, const KeyCase& key, int viewWidth)
    {
        Editor editor;
        Attach(editor);
        editor.BuildKeyLayout();
        Put(editor.keyList, key);
        QPainter painter(&page);
        editor.DrawPanel(painter, QRect(0, 0, OnPage(viewWidth), OnPage(kViewHeight)));
        return editor.keyList.GetButtonRect(kKey);
    }

    // The texts drawn with their baseline start on the key, from the top.
    static std::vector<RecordingPaintDevice::DrawnText> TextsOn(const RecordingPaintDevice& page, const ButtonRect& key)
    {
        std::vector<RecordingPaintDevice::DrawnText> texts;
        for (const RecordingPaintDevice::DrawnText& drawn : page.Texts())
            if (drawn.position.x() >= key.left && drawn.position.x() < key.right && drawn.position.y() > key.top &&
                drawn.position.y() <= key.bottom)
                texts.push_back(drawn);
        std::stable_sort(texts.begin(), texts.end(),
                         [](const auto& first, const auto& second)
                         { return first.position.y() < second.position.y(); });
        return texts;
    }

    static QRectF Box(const RecordingPaintDevice& page, const RecordingPaintDevice::DrawnText& drawn)
    {
        const QFontMetricsF metrics(drawn.font, &page);
        return QRectF(drawn.position.x(), drawn.position.y() - metrics.ascent(), metrics.horizontalAdvance(drawn.text),
                      metrics.height());
    }

    // Whole, inside the key, clear of each other.
    static void ExpectFitting(const RecordingPaintDevice& page, const ButtonRect& key, const std::string& shown)
    {
        const QRectF room =
            QRectF(key.left, key.top, key.right - key.left, key.bottom - key.top).adjusted(-kDot, -kDot, kDot, kDot);
        QStringList texts;
        std::vector<QRectF> boxes;
        for (const RecordingPaintDevice::DrawnText& drawn : TextsOn(page, key))
        {
            texts << drawn.text;
            const QRectF box = Box(page, drawn);
            EXPECT_TRUE(room.contains(box)) << drawn.text.toStdString() << " runs out of its key";
            for (const QRectF& other : boxes)
            {
                const QRectF common = box.intersected(other);
                EXPECT_FALSE(common.width() > kDot && common.height() > kDot)
                    << drawn.text.toStdString() << " overlaps another text";
            }
            boxes.push_back(box);
        }
        EXPECT_EQ(texts.join(' ').toStdString(), shown);
    }

    template <class Editor>
    void ExpectEveryCaseFitting(const char* face, const std::vector<KeyCase>& cases)
    {
        for (const int viewWidth : kViewWidths)
            for (const KeyCase& key : cases)
            {
                SCOPED_TRACE(std::string(face) + " " + std::to_string(viewWidth) + ": " + key.what);
                RecordingPaintDevice page(OnPage(viewWidth), OnPage(kViewHeight));
                const ButtonRect rect = DrawOn<Editor>(page, key, viewWidth);
                ExpectFitting(page, rect, key.shown);
            }
    }

    // A function key for every function of the definitions that is drawn
    // by its name, showing the name whole.
    std::vector<KeyCase> FunctionCases() const
    {
        std::vector<KeyCase> cases;
        for (int index = 0; index < functions.GetFunctionCount(); ++index)
        {
            const auto* function = dynamic_cast<const CFxnFxn*>(functions.Functions().GetAt(index));
            const int group = function->number;
            if (group != kSourceGroup && group != kDestinationGroup && group != kKeypadGroup &&
                group != kDestinationPairGroup && group != kSourcePairGroup)
                cases.push_back({function->name, group, function->opcode, kNone, kNone, "", "", function->name});
        }
        return cases;
    }

    std::vector<KeyCase> AllCases() const
    {
        std::vector<KeyCase> cases(std::begin(kDeviceCases), std::end(kDeviceCases));
        const std::vector<KeyCase> functionCases = FunctionCases();
        cases.insert(cases.end(), functionCases.begin(), functionCases.end());
        return cases;
    }
};

TEST_F(ZebKeyPainterTest, EveryKeyKindShowsItsTextsWholeInsideTheKey)
{
    const std::vector<KeyCase> cases = AllCases();
    ASSERT_GT(cases.size(), std::size(kDeviceCases)) << "the function definitions are loaded";
    ExpectEveryCaseFitting<CZeb36Editor>("ZEB-36", cases);
    ExpectEveryCaseFitting<CZeb72Editor>("ZEB-72", cases);
    ExpectEveryCaseFitting<CZeb48Editor>("ZEB-48", cases);
}
