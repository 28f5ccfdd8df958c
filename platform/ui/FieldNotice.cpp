/*
 * Places a label under a field and takes it away by a single-shot timer or by Clear.
 */
#include "FieldNotice.h"

#include <QApplication>
#include <QLineEdit>

#include <algorithm>

FieldNotice::FieldNotice(QWidget& page) : QLabel(&page)
{
    setObjectName("fieldNotice");
    setStyleSheet("background-color: rgb(255, 255, 225); color: rgb(160, 0, 0); border: 1px solid rgb(160, 0, 0);"
                  " padding: 1px 3px;");
    setFocusPolicy(Qt::NoFocus);
    hide();
    expiry_.setSingleShot(true);
    expiry_.setInterval(kShownMs);
    connect(&expiry_, &QTimer::timeout, this, &QWidget::hide);
}

void FieldNotice::Show(const QWidget& field, const QString& text)
{
    setText(text);
    // The size must be settled before width() is used for placing.
    adjustSize();
    const QWidget* page = parentWidget();
    QPoint place = field.mapTo(page, QPoint(0, field.height()));
    // On a page 300 wide, a notice 120 wide for a field at 250 moves left to 180.
    place.setX(std::max(0, std::min(place.x(), page->width() - width())));
    move(place);
    raise();
    show();
    QApplication::beep();
    // Starting a running timer again gives the new text its full time.
    expiry_.start();
}

void FieldNotice::Clear()
{
    expiry_.stop();
    hide();
}

void FieldNotice::Refused(QLineEdit& edit, int caretAsTyped, int typedLength, const QString& reason)
{
    // With 5 characters typed, 4 left and the caret at 3, one key was refused and the caret goes
    // to 2.
    const int refusedKeys = typedLength - static_cast<int>(edit.text().size());
    edit.setCursorPosition(std::max(0, caretAsTyped - refusedKeys));
    Show(edit, reason);
}
