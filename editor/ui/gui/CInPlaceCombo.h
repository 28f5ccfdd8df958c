#pragma once

#include <QComboBox>

#include <functional>
#include <string>
#include <vector>

// The list control's combo box over one cell: offers the owner's choices,
// with the cell's text first when it is not among them.
class CInPlaceCombo : public QComboBox
{
public:
    using EndHandler = std::function<void(int row, int column, const std::string& text)>;
    using KeyHandler = std::function<void(unsigned key)>;

    CInPlaceCombo(QWidget* parent, EndHandler onEnd, KeyHandler onKey);

    void BeginEdit(bool pickOnly, const QRect& rect, int row, int column, const std::vector<std::string>& choices,
                   const std::string& text, int limit, const std::string& allowed);
    // Writes the value back: the text, or the start text after Escape.
    std::string GetWindowTextValue();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    bool IsTextFull() const;

    EndHandler onEnd_;
    KeyHandler onKey_;
    int row_ = -1;
    int column_ = -1;
    std::string startText_;
    std::string allowed_;
    int limit_ = -1;
    bool cancelled_ = false;
};
