#include "CColorPickerCB.h"

#include "Win1252.h"

#include <QMouseEvent>
#include <QPainter>
#include <QStyledItemDelegate>

namespace
{
constexpr int kSwatchInset = 2;
constexpr int kTextStop = 50;

QColor FromColorRef(uint32_t colour)
{
    return QColor(static_cast<int>(colour & 0xFF), static_cast<int>((colour >> 8) & 0xFF),
                  static_cast<int>((colour >> 16) & 0xFF));
}

// Draws one entry: the swatch in the left quarter, the name right of it.
class SwatchDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        const bool enabled = option.state & QStyle::State_Enabled;
        const bool selected = option.state & QStyle::State_Selected;
        const QPalette::ColorGroup group = enabled ? QPalette::Normal : QPalette::Disabled;
        painter->save();
        if (selected)
            painter->fillRect(option.rect, option.palette.color(group, QPalette::Highlight));
        const QRect item = option.rect;
        const QRect swatch(item.left() + kSwatchInset, item.top() + kSwatchInset, item.width() / 4 - 2 * kSwatchInset,
                           item.height() - 2 * kSwatchInset);
        const QColor colour = FromColorRef(index.data(Qt::UserRole).toUInt());
        painter->fillRect(swatch, enabled ? colour : QColor(Qt::gray));
        painter->setPen(enabled ? Qt::black : Qt::gray);
        painter->drawRect(swatch.adjusted(0, 0, -1, -1));
        painter->setPen(option.palette.color(group, selected ? QPalette::HighlightedText : QPalette::Text));
        const QRect text(item.left() + std::max(item.width() / 4, kTextStop), item.top(), item.width(), item.height());
        painter->drawText(text, Qt::AlignLeft | Qt::AlignVCenter, index.data(Qt::DisplayRole).toString());
        if (option.state & QStyle::State_HasFocus)
            painter->drawRect(item.adjusted(0, 0, -1, -1));
        painter->restore();
    }
};
} // namespace

CColorPickerCB::CColorPickerCB(QWidget* parent) : QComboBox(parent)
{
    setItemDelegate(new SwatchDelegate(this));
}

void CColorPickerCB::AddColour(const std::string& name, uint32_t colour)
{
    addItem(FromWin1252(name), QVariant::fromValue(colour));
}

uint32_t CColorPickerCB::ColourAt(int index) const
{
    return itemData(index).toUInt();
}

void CColorPickerCB::mousePressEvent(QMouseEvent* event)
{
    setFocus(Qt::MouseFocusReason);
    QComboBox::mousePressEvent(event);
}
