/*
 * Builds key, mouse and wheel events and sends them synchronously, so a widget has handled the
 * input by the time a helper returns. Key sends a press without a release.
 */
#pragma once

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWheelEvent>
#include <QWidget>

// Input events delivered straight to a widget, as the window system would.
namespace GridInput
{
inline void Key(QWidget& widget, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier, const QString& text = {})
{
    QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
    QApplication::sendEvent(&widget, &press);
}

// The key code comes from the capital letter and the text keeps the case: 'a' gives code 0x41 with
// text "a".
inline void Type(QWidget& widget, char letter)
{
    Key(widget, QChar(letter).toUpper().unicode(), Qt::NoModifier, QString(QChar(letter)));
}

inline void Mouse(QWidget& widget, QEvent::Type type, QPoint point, Qt::MouseButton button = Qt::LeftButton,
                  Qt::MouseButtons held = Qt::LeftButton)
{
    QMouseEvent event(type, point, widget.mapToGlobal(point), button, held, Qt::NoModifier);
    QApplication::sendEvent(&widget, &event);
}

inline void Click(QWidget& widget, QPoint point)
{
    Mouse(widget, QEvent::MouseButtonPress, point);
    Mouse(widget, QEvent::MouseButtonRelease, point, Qt::LeftButton, Qt::NoButton);
}

// Qt counts wheel turns in eighths of a degree, so 120 is one notch of a common mouse.
inline void Wheel(QWidget& widget, int delta)
{
    QWheelEvent event(QPointF(5, 5), QPointF(widget.mapToGlobal(QPoint(5, 5))), QPoint(), QPoint(0, delta),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(&widget, &event);
}
} // namespace GridInput
