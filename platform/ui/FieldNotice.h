#pragma once

#include <QLabel>
#include <QTimer>

class QLineEdit;

// Says beside a field why what was typed there was refused, without taking
// the keyboard: a modal box would swallow the keys typed after the refused
// one, so that they vanish from the field as silently as the refused one.
class FieldNotice : public QLabel
{
public:
    static constexpr int kShownMs = 8000;

    // The notice is a child of the page that holds the fields.
    explicit FieldNotice(QWidget& page);

    // Shows the text just below the field, over what lies there, for
    // kShownMs or until Clear; long enough to be read while typing on.
    void Show(const QWidget& field, const QString& text);
    void Clear();
    // After the edit's text was put back from what it held before a refused
    // keystroke: the caret goes back before the refused keys, and the reason
    // shows.
    void Refused(QLineEdit& edit, int caretAsTyped, int typedLength, const QString& reason);

private:
    QTimer expiry_;
};
