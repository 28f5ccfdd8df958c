/*
 * Paints keypad pictures into images and hands them to the bitmap resources under fixed ids.
 * Register pairs each id with a function that calls Draw with a key order and a chosen or grey
 * look. It needs a running Qt application, since Draw paints text.
 */
#include "DymKeypadPictures.h"

#include "CBitmapResources.h"

#include <QFont>
#include <QImage>
#include <QPainter>

namespace DymKeypadPictures
{
namespace
{

QImage Draw(const char* const rows[4], bool chosen)
{
    QImage image(kSize, kSize, QImage::Format_RGB32);
    image.fill(chosen ? QColor(255, 255, 255) : QColor(212, 212, 212));
    QPainter painter(&image);
    painter.setPen(QPen(chosen ? QColor(220, 0, 0) : QColor(150, 150, 150), 3));
    // The pen is 3 wide and centred on the rectangle's edge, so starting at 1 with size 46 the
    // frame covers pixels 0 to 48, the whole image.
    painter.drawRect(1, 1, kSize - 3, kSize - 3);
    QFont font("Arial");
    font.setPixelSize(9);
    painter.setFont(font);
    painter.setPen(chosen ? QColor(0, 0, 0) : QColor(140, 140, 140));
    constexpr int kCell = 13;
    for (int row = 0; row < 4; ++row)
        for (int column = 0; column < 3; ++column)
        {
            // Columns start at 5, 18 and 31 and rows at 4, 14, 24 and 34, so the cells end at 44,
            // inside the frame.
            const QRect cell(5 + column * kCell, 4 + row * 10, kCell, 10);
            painter.drawText(cell, Qt::AlignCenter, QString(QChar(rows[row][column])));
        }
    return image;
}

} // namespace

void Register()
{
    static const char* const kTeleRows[4] = {"123", "456", "789", "*0#"};
    static const char* const kCalcRows[4] = {"789", "456", "123", "*0#"};
    CBitmapResources& resources = CBitmapResources::Instance();
    const std::pair<int, QImage (*)()> pictures[] = {
        {kTele,
         []
         {
             return Draw(kTeleRows, true);
         }},
        {kTeleGrey,
         []
         {
             return Draw(kTeleRows, false);
         }},
        {kCalc,
         []
         {
             return Draw(kCalcRows, true);
         }},
        {kCalcGrey,
         []
         {
             return Draw(kCalcRows, false);
         }},
    };
    // A picture already registered stays, and its drawing function is not run.
    for (const auto& [id, draw] : pictures)
        if (resources.Find(id).isNull())
            resources.Register(id, draw());
}

} // namespace DymKeypadPictures
