#pragma once

#include <QLineEdit>

#include <functional>
#include <string>

// The list control's edit box over one cell. Typing is filtered by the
// column's allowed characters; it writes back when it loses the focus.
// Escape puts the cell's starting text back and leaves the box open.
class CInPlaceEdit : public QLineEdit
{
public:
    using EndHandler = std::function<void(int row, int column, const std::string& text)>;
    using KeyHandler = std::function<void(unsigned key)>;

    CInPlaceEdit(QWidget* parent, EndHandler onEnd, KeyHandler onKey);

    void BeginEdit(const QRect& rect, int row, int column, const std::string& text, int limit,
                   const std::string& allowed);
    void EndEdit();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    EndHandler onEnd_;
    KeyHandler onKey_;
    int row_ = -1;
    int column_ = -1;
    std::string startText_;
    std::string allowed_;
};
