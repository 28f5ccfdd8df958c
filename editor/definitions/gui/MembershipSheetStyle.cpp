/*
 * Sizes and centres a property sheet, then sets its tab font and background.
 */
#include "MembershipSheetStyle.h"

#include "CPropertySheet.h"

#include <QTabBar>

void MembershipSheetStyle::Apply(CPropertySheet& sheet, const QWidget& placeholder)
{
    sheet.adjustSize();
    // Needs the size adjustSize has just set: a rectangle of that size is centred on the
    // placeholder and its corner becomes the sheet's position.
    QRect placed(QPoint(), sheet.size());
    placed.moveCenter(placeholder.geometry().center());
    sheet.move(placed.topLeft());
    QFont tabFont("Arial");
    tabFont.setPixelSize(14);
    tabFont.setWeight(QFont::ExtraBold);
    tabFont.setItalic(true);
    if (auto* tabs = sheet.findChild<QTabBar*>())
        tabs->setFont(tabFont);
    QPalette palette = sheet.palette();
    palette.setColor(QPalette::Window, QColor(119, 137, 153));
    sheet.setPalette(palette);
}
