/*
 * Supplies tool bar icons by command id, preferring the desktop's icon theme. For looks in kThemed
 * first, whose fallback is the style's standard icon, then at the edit and print ids, whose
 * fallback is a painted picture; other ids are painted outright. Drawn prepares a transparent
 * pixmap and DrawPicture chooses the shapes, passing ids it does not know on to DrawEditPicture.
 * The drawing helpers share one painter and leave their pen and brush set, so the order of calls
 * matters.
 */
#include "ToolBarPictures.h"

#include <QApplication>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QStyle>

namespace
{

// The pictures' coordinates are fixed pixels within this 24 by 25 area, so changing the size means
// redrawing them.
constexpr int kWidth = 24;
constexpr int kHeight = 25;
const QColor kDevice(70, 90, 120);
const QColor kSend(30, 140, 60);
const QColor kAlert(200, 120, 20);

// A command whose icon comes from the theme, or from the widget style where the theme has none.
struct ThemedPicture
{
    int id;
    const char* themeName;
    QStyle::StandardPixmap standard;
};

// For searches this table before its switch, so an id listed here is not painted by the code
// below.
constexpr ThemedPicture kThemed[] = {
    {57600, "document-new", QStyle::SP_FileIcon},
    {57601, "document-open", QStyle::SP_DirOpenIcon},
    {57603, "document-save", QStyle::SP_DialogSaveButton},
    {57664, "help-about", QStyle::SP_MessageBoxInformation},
    {57669, "help-contextual", QStyle::SP_MessageBoxQuestion},
};

// A device front: a rounded box with a row of keys.
void DrawDevice(QPainter& painter, QRect box)
{
    painter.setPen(QPen(kDevice, 1));
    painter.setBrush(QColor(225, 230, 240));
    painter.drawRoundedRect(box, 2, 2);
    painter.setBrush(kDevice);
    // Multiplying before dividing spreads the rounding: a box 20 wide from x 2 gets keys at 4, 9
    // and 14.
    for (int key = 0; key < 3; ++key)
        painter.drawRect(box.left() + 2 + key * (box.width() - 4) / 3, box.center().y(), 2, 2);
}

// The tip lies on the row bottom. The shaft stops 3 pixels short so that its 2-pixel pen does not
// blunt the head: from 0 to 10 the shaft ends at 7 and the head spans 6 to 10.
void DrawArrowDown(QPainter& painter, QColor colour, int x, int top, int bottom)
{
    painter.setPen(QPen(colour, 2));
    painter.drawLine(x, top, x, bottom - 3);
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    painter.drawPolygon(QPolygon({QPoint(x - 4, bottom - 4), QPoint(x + 4, bottom - 4), QPoint(x, bottom)}));
}

// A right-pointing arrow from left to tip on the row y.
void DrawArrowRight(QPainter& painter, QColor colour, int left, int tip, int y)
{
    painter.setPen(QPen(colour, 2));
    painter.drawLine(left, y, tip, y);
    painter.drawLine(tip - 4, y - 4, tip, y);
    painter.drawLine(tip - 4, y + 4, tip, y);
}

// Fixed to the top of the picture, above the device that the verify picture draws from row 13.
void DrawCheck(QPainter& painter)
{
    painter.setPen(QPen(kSend, 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPolyline(QPolygon({QPoint(8, 7), QPoint(12, 11), QPoint(20, 1)}));
}

// Lines of text on a sheet, with a pencil or an arrow beside it.
void DrawSheet(QPainter& painter, QRect sheet)
{
    painter.setPen(QPen(kDevice, 1));
    painter.setBrush(Qt::white);
    painter.drawRect(sheet);
    // Lines stand 3 pixels apart and stop short of the lower edge: a sheet 15 high from row 2 has
    // its bottom at 16 and gets lines at 5, 8, 11 and 14.
    for (int y = sheet.top() + 3; y < sheet.bottom() - 1; y += 3)
        painter.drawLine(sheet.left() + 2, y, sheet.right() - 2, y);
}

void DrawDatabase(QPainter& painter)
{
    painter.setPen(QPen(kDevice, 1));
    painter.setBrush(QColor(200, 215, 235));
    QPainterPath body;
    body.addRect(4, 5, 16, 14);
    painter.drawPath(body);
    painter.drawEllipse(4, 2, 16, 6);
    // Angles count in sixteenths of a degree, so this is the lower half of the ellipse, bulging
    // below the body's bottom edge at 19.
    painter.drawArc(4, 16, 16, 6, 180 * 16, 180 * 16);
}

// Changes the painter's font and pen for good, which is harmless while it stays the last step of a
// picture. The text is centred in rows 15 to 24, the bottom of the picture.
void DrawLabel(QPainter& painter, const char* text, QColor colour)
{
    QFont font = painter.font();
    font.setPixelSize(8);
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(colour);
    painter.drawText(QRect(0, 15, kWidth, 10), Qt::AlignCenter, QString::fromLatin1(text));
}

// Cut, copy, paste and print, for desktops without an icon theme.
void DrawEditPicture(QPainter& painter, int id)
{
    painter.setPen(QPen(kDevice, 1));
    // Leaves the scissors' handles as open rings; the other pictures set their own fill.
    painter.setBrush(Qt::NoBrush);
    switch (id)
    {
    case 57635:
        painter.drawEllipse(3, 15, 6, 6);
        painter.drawEllipse(15, 15, 6, 6);
        painter.drawLine(8, 15, 17, 2);
        painter.drawLine(16, 15, 7, 2);
        break;
    case 57634:
        DrawSheet(painter, QRect(3, 2, 11, 15));
        // The second sheet's white fill covers the corner of the first, so it looks like the one
        // in front.
        DrawSheet(painter, QRect(10, 8, 11, 15));
        break;
    case 57637:
        painter.setBrush(QColor(190, 150, 90));
        painter.drawRect(3, 4, 14, 18);
        DrawSheet(painter, QRect(10, 9, 11, 14));
        break;
    case 57607:
        DrawSheet(painter, QRect(7, 1, 10, 9));
        // The brush must be set again here, as DrawSheet leaves it white.
        painter.setBrush(QColor(180, 185, 195));
        painter.drawRoundedRect(2, 9, 20, 9, 2, 2);
        // Drawn last, so that the sheet coming out overlaps the printer's lower edge.
        DrawSheet(painter, QRect(7, 16, 10, 7));
        break;
    default:
        break;
    }
}

// A new painted command needs a case here; otherwise it ends in DrawEditPicture's default and its
// icon stays fully transparent.
void DrawPicture(QPainter& painter, int id)
{
    switch (id)
    {
    case 32773: // send everything: controller and panels
        DrawArrowDown(painter, kSend, 12, 0, 10);
        DrawDevice(painter, QRect(2, 11, 20, 6));
        DrawLabel(painter, "ALL", kSend);
        break;
    case 32778: // send the panels only
        DrawArrowDown(painter, kSend, 12, 0, 10);
        DrawDevice(painter, QRect(5, 11, 14, 9));
        break;
    case 32863: // send by area
        DrawArrowDown(painter, kSend, 12, 0, 10);
        DrawDevice(painter, QRect(2, 11, 20, 6));
        DrawLabel(painter, "AREA", kSend);
        break;
    case 32783: // verify the panels
        DrawDevice(painter, QRect(3, 13, 18, 9));
        DrawCheck(painter);
        break;
    case 32810: // master control configuration
        DrawDevice(painter, QRect(2, 3, 20, 10));
        DrawLabel(painter, "MC", kDevice);
        break;
    case 32811: // back up the data store
        DrawDatabase(painter);
        // Drawn after the cylinder so that it lies on top; its tip touches row 24, the last one.
        DrawArrowDown(painter, kAlert, 18, 10, 24);
        break;
    case 32817: // the text editor
        DrawSheet(painter, QRect(3, 2, 13, 20));
        // Set after DrawSheet, which would replace this thick pen with its thin one.
        painter.setPen(QPen(kAlert, 3, Qt::SolidLine, Qt::RoundCap));
        painter.drawLine(20, 6, 12, 20);
        break;
    case 32906: // export the editable list
        DrawSheet(painter, QRect(2, 2, 12, 20));
        // Starts at the sheet's right edge and points away from it, while the import arrow below
        // ends just before its sheet at 10.
        DrawArrowRight(painter, kSend, 14, 22, 12);
        break;
    case 32907: // import the edited list
        DrawSheet(painter, QRect(10, 2, 12, 20));
        DrawArrowRight(painter, kAlert, 1, 9, 12);
        break;
    default:
        DrawEditPicture(painter, id);
        break;
    }
}

} // namespace

// Painting a QPixmap needs the application object, so call this after it has been created.
QIcon ToolBarPictures::For(int id)
{
    for (const ThemedPicture& picture : kThemed)
        if (picture.id == id)
            return QIcon::fromTheme(picture.themeName, QApplication::style()->standardIcon(picture.standard));
    // fromTheme takes its fallback as a ready icon, so the picture is painted even when the theme
    // has one.
    switch (id)
    {
    case 57635:
        return QIcon::fromTheme("edit-cut", Drawn(id));
    case 57634:
        return QIcon::fromTheme("edit-copy", Drawn(id));
    case 57637:
        return QIcon::fromTheme("edit-paste", Drawn(id));
    case 57607:
        return QIcon::fromTheme("document-print", Drawn(id));
    default:
        return Drawn(id);
    }
}

QIcon ToolBarPictures::Drawn(int id)
{
    QPixmap pixmap(kWidth, kHeight);
    // A new pixmap's content is undefined, so it is cleared before anything is painted.
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    DrawPicture(painter, id);
    return QIcon(pixmap);
}
