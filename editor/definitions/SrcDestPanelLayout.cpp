/*
 * Computes where the buttons, their background panels, the device list and the colour legend go
 * for a given window size, and paints the panels and legend. The constructor does all the
 * calculation: it settles the button size first, then stacks the three groups down the right side,
 * handing a running top position from one to the next. Painting and ButtonRect only read the
 * results, so a new size needs a new object.
 */
#include "SrcDestPanelLayout.h"

#include <QPainter>

#include <algorithm>

namespace
{
constexpr int kMargin = 10;
constexpr int kRightGap = 5;
constexpr int kPanelRadius = 10;
constexpr int kPanelPadding = 6;
// A push button draws its caption inside its frame and margins: the room
// they take on both sides together.
constexpr int kButtonTextRoom = 16;
constexpr int kLegendTop = 10;
constexpr int kLegendBottom = 65;
const QColor kHatch(192, 192, 192);
const QColor kLegendFill(200, 255, 200);
} // namespace

const std::vector<std::vector<std::string>>& SrcDestPanelLayout::ButtonGroups()
{
    // The captions are also the keys ButtonRect searches by, so they must match exactly, including
    // the leading blank of the last one.
    static const std::vector<std::vector<std::string>> groups{
        {"Save", "Cancel"},
        {"Add Device", "Add Group", "Replicate", "Edit Device", "Delete", "Grp Delete"},
        {"Verify", "Edit Group Names", "Custom Status", "Device Linker", " Validate 4 char names"},
    };
    return groups;
}

SrcDestPanelLayout::SrcDestPanelLayout(const QSize& client, const QFontMetrics& metrics, bool destinations)
    : client_(client), columnWidth_(std::max(client.width() / 20, 1)), buttonHeight_(std::max(columnWidth_ / 2, 1))
{
    // All buttons share one width: a twentieth of the window or the longest caption with its
    // frame, whichever is larger.
    int widest = columnWidth_;
    for (const auto& group : ButtonGroups())
        for (const std::string& caption : group)
            widest = std::max(widest, metrics.horizontalAdvance(QString::fromStdString(caption)) + kButtonTextRoom);
    buttonHeight_ = std::max(buttonHeight_, metrics.height() + 2);
    // The list takes what the button column leaves. For a 1200 wide window and 150 wide buttons
    // that is 1200 - 10 - (150 + 12 + 20) = 1008. The max keeps tiny windows from giving negative
    // sizes.
    listArea_ = QRect(kMargin, kMargin, std::max(client.width() - kMargin - (widest + 2 * kPanelPadding + 20), 0),
                      std::max(client.height() - 2 * kMargin, 0));
    // Must be set before PlaceGroup, which takes the button width from here.
    columnWidth_ = widest;
    // PlaceGroup moves top on past each group, so the calls have to follow the order on screen.
    int top = destinations ? kLegendBottom + buttonHeight_ / 3 : kMargin;
    PlaceGroup(ButtonGroups()[0], top, false);
    PlaceGroup(ButtonGroups()[1], top, true);
    PlaceGroup(ButtonGroups()[2], top, true);
    // Aligned with the first panel, which exists only after the groups are placed.
    if (destinations && !panels_.empty())
        legend_ = QRect(panels_.front().left(), kLegendTop, panels_.front().width(), kLegendBottom - kLegendTop);
}

void SrcDestPanelLayout::PlaceGroup(const std::vector<std::string>& captions, int& top, bool panel)
{
    const int gap = buttonHeight_ / 3;
    const int left = client_.width() - kRightGap - kPanelPadding - columnWidth_;
    const int first = top + (panel ? kPanelPadding : 0);
    int y = first;
    for (const std::string& caption : captions)
    {
        buttons_.push_back({caption, QRect(left, y, columnWidth_, buttonHeight_)});
        // "Add Group" does not move y on, so "Replicate" gets the same rectangle.
        if (caption != "Add Group")
            y += buttonHeight_ + gap;
    }
    // y is already one gap past the last button, so that gap is taken off again. Five button
    // places of height 30 with gaps of 10 give a panel 5 * 30 + 4 * 10 + 12 = 202 high.
    if (panel)
        panels_.push_back(
            QRect(left - kPanelPadding, top, columnWidth_ + 2 * kPanelPadding, y - gap + kPanelPadding - top));
    top = y + (panel ? kPanelPadding + gap : 0);
}

QRect SrcDestPanelLayout::ButtonRect(const std::string& caption) const
{
    const auto found =
        std::find_if(buttons_.begin(), buttons_.end(), [&](const Button& b) { return b.caption == caption; });
    // An unknown caption gives a null rectangle.
    return found == buttons_.end() ? QRect() : found->rect;
}

void SrcDestPanelLayout::Paint(QPainter& painter) const
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    for (const QRect& panel : panels_)
    {
        painter.setPen(QPen(kHatch));
        painter.setBrush(QBrush(kHatch, Qt::DiagCrossPattern));
        painter.drawRoundedRect(panel, kPanelRadius, kPanelRadius);
    }
    // The legend stays null unless the layout is for destinations.
    if (!legend_.isNull())
    {
        painter.setPen(Qt::black);
        painter.setBrush(kLegendFill);
        painter.drawRect(legend_);
        const char* lines[] = {"Colored cell", "indicates ", "attributes"};
        // Integer division: the height of 55 gives three lines of 18 and leaves one pixel over.
        const int third = legend_.height() / 3;
        for (int line = 0; line < 3; ++line)
            painter.drawText(QRect(legend_.left(), legend_.top() + line * third, legend_.width(), third),
                             Qt::AlignCenter, lines[line]);
    }
    // Gives the caller back the pen, brush and render hints it had set.
    painter.restore();
}
