/*
 * Drives single key widgets directly with text and colour records and checks their state, the
 * caption they would draw and the pixels they paint. Text records choose a line and one of two
 * looks, normal or alternate, and also start or stop the blinking between these looks. Colour
 * records set the background of a look, from which its caption colour follows. Pixel checks grab
 * the widget, so the keys are given a size first. The final test covers the bitmap class that
 * leaves out one colour when drawing.
 */
#include "CImageBtn.h"
#include "CQJ16PanelEmulatorDlg.h"
#include "CQJ32PanelEmulatorDlg.h"
#include "CQJ80PanelEmulatorDlg.h"
#include "CTBitmap.h"
#include "DialogUnits.h"

#include <QElapsedTimer>
#include <QFontInfo>
#include <QImage>
#include <QPainter>
#include <QApplication>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace
{

// The fixed number 42 differs from the numbers the keys are constructed with, which shows whether
// a record's number was taken over.
KeyTextRecord Text(int linePosition, int layer, int blink, const std::string& text, int font = 0)
{
    KeyTextRecord record;
    record.keyNumber = 42;
    record.linePosition = linePosition;
    record.layer = layer;
    record.blink = blink;
    record.text = text;
    record.fontStyle = font;
    return record;
}

KeyColourRecord Colour(int layer, int red, int green, int blue)
{
    KeyColourRecord record;
    record.layer = layer;
    record.red = uint8_t(red);
    record.green = uint8_t(green);
    record.blue = uint8_t(blue);
    return record;
}

// Measures in the grabbed image rather than the widget, so it also finds the centre when the
// screen scale makes the image larger.
QColor CentrePixel(CImageBtn& key)
{
    QImage image = key.grab().toImage();
    return image.pixelColor(image.width() / 2, image.height() / 2);
}

} // namespace

TEST(CImageBtn, CaptionColourFollowsTheBrightnessRule)
{
    const QColor black(0, 0, 0);
    const QColor light(255, 236, 139);
    // For equal channels the switch lies between 110 and 111. The pure colours show that the
    // channels do not weigh the same: full green counts as bright, full red or blue does not.
    EXPECT_EQ(CImageBtn::CaptionColourFor(110, 110, 110), light);
    EXPECT_EQ(CImageBtn::CaptionColourFor(111, 111, 111), black);
    EXPECT_EQ(CImageBtn::CaptionColourFor(0, 255, 0), black);
    EXPECT_EQ(CImageBtn::CaptionColourFor(255, 0, 0), light);
    EXPECT_EQ(CImageBtn::CaptionColourFor(0, 0, 255), light);
    EXPECT_EQ(CImageBtn::CaptionColourFor(255, 255, 255), black);
}

TEST(CImageBtn, FontHeightsByStyleAndWhichLineGivesTheStyle)
{
    EXPECT_EQ(CImageBtn::FontHeight(0, false), 11);
    EXPECT_EQ(CImageBtn::FontHeight(5, true), 40);
    EXPECT_EQ(CImageBtn::FontHeight(5, false), 14);
    EXPECT_EQ(CImageBtn::FontHeight(6, false), 23);
    EXPECT_EQ(CImageBtn::FontHeight(3, true), 14);

    CImageBtn qj80Key(0, true, nullptr);
    qj80Key.ApplyText(Text(0, 1, 0, "A", 5));
    qj80Key.ApplyText(Text(12, 1, 0, "C", 0));
    EXPECT_EQ(qj80Key.FontHeightOfLine(2), 40);
    CImageBtn qj32Key(0, false, nullptr);
    qj32Key.ApplyText(Text(0, 1, 0, "A", 6));
    qj32Key.ApplyText(Text(12, 1, 0, "C", 0));
    EXPECT_EQ(qj32Key.FontHeightOfLine(0), 23);
    EXPECT_EQ(qj32Key.FontHeightOfLine(2), 11);
}

TEST(CImageBtn, TextRecordsChooseTheLineByPositionAndLayer)
{
    CImageBtn key(7, false, nullptr);
    EXPECT_EQ(key.KeyNumber(), 7);
    key.ApplyText(Text(0, 1, 0, "ONE"));
    key.ApplyText(Text(0, 2, 0, "ALT"));
    key.ApplyText(Text(5, 1, 0, "TWO"));
    key.ApplyText(Text(12, 3, 0, "THREE"));
    key.ApplyText(Text(30, 2, 2, "3ALT"));
    key.ApplyText(Text(11, 1, 0, "NONE"));
    EXPECT_EQ(key.KeyNumber(), 42);
    EXPECT_EQ(key.Line(0).normalText, "ONE");
    EXPECT_EQ(key.Line(0).alternateText, "ALT");
    EXPECT_EQ(key.Line(1).normalText, "TWO");
    EXPECT_EQ(key.Line(2).normalText, "THREE");
    EXPECT_EQ(key.Line(2).alternateText, "3ALT");

    // Blink value 1 keeps the text already there, yet the font style of the record is still
    // applied.
    key.ApplyText(Text(0, 1, 1, "KEEP", 6));
    EXPECT_EQ(key.Line(0).normalText, "ONE");
    EXPECT_EQ(key.Line(0).fontStyle, 6);
    key.ApplyText(Text(5, 3, 1, "KEEP2"));
    EXPECT_EQ(key.Line(1).normalText, "TWO");
    // The bytes are read one character each, as in Windows-1252, where 0x80 is the euro sign. Read
    // as UTF-8 the pair would be a single letter.
    key.ApplyText(Text(0, 1, 0, "\xC4\x80"));
    EXPECT_EQ(key.Line(0).normalText, QString::fromUtf8("\u00C4\u20AC"));
    EXPECT_FALSE(key.IsFlashing());
}

TEST(CImageBtn, ColourRecordsSetTheLayersLook)
{
    CImageBtn key(0, false, nullptr);
    key.resize(66, 45);
    key.ApplyColour(Colour(1, 200, 0, 0));
    key.ApplyColour(Colour(2, 0, 255, 0));
    // Unlike for texts, layer 3 has no effect for colours: the normal background stays at the
    // value from layer 1.
    key.ApplyColour(Colour(3, 0, 0, 200));
    EXPECT_EQ(key.NormalBackground(), QColor(200, 0, 0));
    EXPECT_EQ(key.NormalTextColour(), QColor(255, 236, 139));
    EXPECT_EQ(key.AlternateBackground(), QColor(0, 255, 0));
    EXPECT_EQ(key.AlternateTextColour(), QColor(0, 0, 0));
    EXPECT_EQ(CentrePixel(key), QColor(200, 0, 0));
    // A disabled key paints white whatever colours it has received.
    key.setEnabled(false);
    EXPECT_EQ(CentrePixel(key), QColor(255, 255, 255));
}

TEST(CImageBtn, BlinkAlternatesStartingWithTheAlternateLookAndStops)
{
    CImageBtn key(0, false, nullptr);
    key.resize(66, 45);
    key.ApplyColour(Colour(1, 200, 0, 0));
    key.ApplyColour(Colour(2, 0, 0, 200));
    QElapsedTimer clock;
    // Started before the record is applied, so the measured time cannot be shorter than the flash
    // phase itself.
    clock.start();
    // Blink value 2 starts the flashing, and the alternate look appears at once rather than after
    // the first period.
    key.ApplyText(Text(0, 1, 2, "FLASH"));
    ASSERT_TRUE(key.IsFlashing());
    EXPECT_TRUE(key.ShowsAlternateLook());
    EXPECT_EQ(CentrePixel(key), QColor(0, 0, 200));
    ASSERT_TRUE(QTest::qWaitFor([&key] { return !key.ShowsAlternateLook(); }, 5000));
    // A coarse timer may fire up to 5 % early, and the clock counts whole
    // milliseconds only.
    EXPECT_GE(clock.elapsed(), CImageBtn::kFlashPeriodMs * 95 / 100 - 1);
    EXPECT_EQ(CentrePixel(key), QColor(200, 0, 0));
    ASSERT_TRUE(QTest::qWaitFor([&key] { return key.ShowsAlternateLook(); }, 5000));

    key.StartFlash();
    EXPECT_EQ(key.FlashPhase(), 0);
    // A record with blink 0 ends the flashing and brings back the normal look. Stopping again
    // afterwards leaves the phase at 0.
    key.ApplyText(Text(0, 1, 0, "STILL"));
    EXPECT_FALSE(key.IsFlashing());
    EXPECT_EQ(CentrePixel(key), QColor(200, 0, 0));
    key.StopFlash();
    EXPECT_EQ(key.FlashPhase(), 0);
}

TEST(CImageBtn, EmptyKeyShowsOnlyItsBackgroundAndFrame)
{
    CImageBtn key(0, false, nullptr);
    key.resize(66, 45);
    key.ApplyColour(Colour(1, 10, 20, 30));
    QImage image = key.grab().toImage();
    // Two pixels at each edge are skipped because the frame is drawn there.
    for (int y = 2; y < image.height() - 2; ++y)
    {
        for (int x = 2; x < image.width() - 2; ++x)
            ASSERT_EQ(image.pixelColor(x, y), QColor(10, 20, 30)) << x << "," << y;
    }
    key.ApplyText(Text(0, 1, 0, "WW"));
    EXPECT_NE(key.grab().toImage(), image);
}

TEST(CImageBtn, ControlCharactersAreDrawnAsBlanks)
{
    CImageBtn key(0, false, nullptr);
    key.resize(68, 46);
    key.ApplyColour(Colour(1, 10, 20, 30));
    const QImage empty = key.grab().toImage();
    // Each control character becomes one space, so the caption keeps its length but paints
    // nothing.
    key.ApplyText(Text(0, 1, 0, "\x01\t\x1F"));
    EXPECT_EQ(key.Line(0).normalText, "   ");
    EXPECT_EQ(key.grab().toImage(), empty);
    // Octal is needed here: in a hexadecimal escape the B would be read as another digit.
    key.ApplyText(Text(0, 1, 0, "A\002B"));
    EXPECT_EQ(key.DrawnCaption()[0].text, "A B");
}

// The caption face must really be installed: a substitute is wider and
// cuts eight-character names.
TEST(CImageBtn, EightCharacterCaptionsFitTheKeysOfEveryPanel)
{
    // These are the heights FontHeight gives for the styles tested above. QFontInfo reports the
    // font really used, so a substitute shows up as another family.
    for (int height : {11, 14, 23, 40})
    {
        const QFontInfo resolved(CImageBtn::CaptionFont(height));
        EXPECT_EQ(resolved.family(), CImageBtn::kCaptionFontFamily);
        EXPECT_EQ(resolved.pixelSize(), height);
        EXPECT_TRUE(resolved.bold());
    }
    for (const PanelVariant* variant :
         {&CQJ80PanelEmulatorDlg::Variant(), &CQJ32PanelEmulatorDlg::Variant(), &CQJ16PanelEmulatorDlg::Variant()})
    {
        SCOPED_TRACE(variant->programName);
        CImageBtn key(0, variant->captionStyleFromLineOne, nullptr);
        key.resize(DialogUnits::X(variant->keyWidthDu), DialogUnits::Y(variant->keyHeightDu));
        // The three positions fill all three lines, and style 7 gives height 14 with or without
        // the line-one rule.
        for (int y : {0, 10, 19})
            key.ApplyText(Text(y, 1, 0, "MAIN M88", 7));
        const QRect area = key.CaptionArea();
        for (const DrawnCaptionLine& line : key.DrawnCaption())
        {
            EXPECT_EQ(line.text, "MAIN M88");
            EXPECT_EQ(line.font.pixelSize(), 14);
            EXPECT_GE(line.x, area.left());
            // QRect::right() is the last column inside the area, one less than left plus width,
            // hence the added 1.
            EXPECT_LE(line.x + line.width, area.right() + 1);
            EXPECT_LE(line.top + QFontMetrics(line.font).height(), key.height());
        }
    }
}

TEST(CImageBtn, RightClickShowsTheMenuAndReportsTheKeyEvenWhenDismissed)
{
    CImageBtn key(9, false, nullptr);
    key.resize(66, 45);
    key.show();
    std::vector<std::pair<int, int>> notified;
    QObject::connect(&key, &CImageBtn::RightClickNotified,
                     [&notified](int number, int type) { notified.emplace_back(number, type); });
    QString menuText;
    // The click does not return until the menu closes, so the menu has to be read and dismissed by
    // a timer set beforehand. It fires inside the menu's own event loop.
    QTimer::singleShot(100,
                       [&menuText]
                       {
                           QWidget* popup = QApplication::activePopupWidget();
                           if (popup == nullptr)
                               return;
                           auto actions = popup->actions();
                           menuText = actions.isEmpty() ? QString() : actions.front()->text();
                           QTest::keyClick(popup, Qt::Key_Escape);
                       });
    QTest::mouseClick(&key, Qt::RightButton);
    EXPECT_EQ(menuText, "Change Partition");
    ASSERT_EQ(notified.size(), 1u);
    // The pair holds the key's number and the notification type 20, sent although Escape chose
    // nothing.
    EXPECT_EQ(notified[0], std::make_pair(9, 20));
}

TEST(CTBitmap, PixelsOfTheTopLeftColourAreLeftOut)
{
    // The top left pixel is magenta, which makes magenta the colour to leave out. Mask index 1
    // marks such pixels and 0 those to draw, so only the pixel at (1, 0) replaces the target's
    // own.
    QImage picture(4, 2, QImage::Format_RGB32);
    picture.fill(qRgb(255, 0, 255));
    picture.setPixel(1, 0, qRgb(10, 20, 30));
    CTBitmap bitmap(picture);
    EXPECT_EQ(bitmap.Mask().pixelIndex(0, 0), 1);
    EXPECT_EQ(bitmap.Mask().pixelIndex(1, 0), 0);

    QImage target(4, 2, QImage::Format_RGB32);
    target.fill(qRgb(1, 2, 3));
    QPainter painter(&target);
    bitmap.DrawTransparent(painter, 0, 0);
    painter.end();
    EXPECT_EQ(target.pixel(0, 0), qRgb(1, 2, 3));
    EXPECT_EQ(target.pixel(1, 0), qRgb(10, 20, 30));
}
