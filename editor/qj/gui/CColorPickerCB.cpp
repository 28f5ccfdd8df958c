#include "CColorPickerCB.h"

#include "ColourSwatchItem.h"
#include "Win1252.h"

#include <QMouseEvent>
#include <QPainter>
#include <QStyledItemDelegate>

namespace
{
// Draws every entry as the colour item of the core describes it.
class SwatchDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        ColourSwatchItem item;
        item.rect = option.rect;
        item.index = index.row();
        item.text = index.data(Qt::DisplayRole).toString();
        item.colour = index.data(Qt::UserRole).toUInt();
        item.selected = option.state & QStyle::State_Selected;
        item.focused = option.state & QStyle::State_HasFocus;
        item.enabled = option.state & QStyle::State_Enabled;
        item.window = option.palette.color(QPalette::Base);
        item.highlight = option.palette.color(QPalette::Highlight);
        item.windowText = option.palette.color(QPalette::Text);
        item.greyText = option.palette.color(QPalette::Disabled, QPalette::Text);
        item.Paint(*painter);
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
