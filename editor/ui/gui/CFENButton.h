#pragma once

#include <QImage>
#include <QPushButton>

#include <array>
#include <string>

class IMessageTarget;

// A bitmap button of the editors' standard button bar: three colour sets of
// up, down and focus bitmaps under a word-wrapped caption. A click is the
// command of its id; a right click and a double click are reported to the
// owner instead of pressing it.
class CFENButton : public QPushButton
{
public:
    static constexpr unsigned kRightClick = 0x0400 + 105;
    static constexpr unsigned kDoubleClick = 0x0400 + 106;
    static constexpr unsigned kCommand = 0x0111;
    static constexpr int kBitmapCount = 9;

    CFENButton() = default;

    // Makes the button a child of the parent with its control id, reporting
    // to the owner; nothing when it exists already.
    void CreateButton(QWidget& parent, IMessageTarget& owner, int controlId);
    // Set 2 up, down, focus, set 1 up, down, focus, set 0 up, down, focus.
    int SetBitmaps(const std::array<int, kBitmapCount>& resourceIds);
    void SetCaption(const std::string& caption);
    const std::string& Caption() const { return caption_; }
    void SetColourSet(int set);
    int ColourSet() const { return colourSet_; }
    void GetBitmapSize(int& height, int& width) const;
    int ControlId() const { return controlId_; }
    // The slot of the nine bitmaps a state draws.
    static int BitmapSlot(int colourSet, bool pressed, bool focused);
    int LastDrawnSlot() const { return lastDrawnSlot_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    void Report(unsigned message);

    IMessageTarget* owner_ = nullptr;
    int controlId_ = 0;
    std::string caption_;
    std::array<QImage, kBitmapCount> bitmaps_;
    int colourSet_ = 2;
    int lastDrawnSlot_ = -1;
};
