#pragma once

#include <QComboBox>

#include <cstdint>
#include <string>

// A combo box of colours: every entry shows a swatch of its colour (the
// entry's data, 0x00BBGGRR) left of its name.
class CColorPickerCB : public QComboBox
{
public:
    explicit CColorPickerCB(QWidget* parent = nullptr);

    void AddColour(const std::string& name, uint32_t colour);
    uint32_t ColourAt(int index) const;
    void showPopup() override;

protected:
    // A click first takes the keyboard focus.
    void mousePressEvent(QMouseEvent* event) override;
};
