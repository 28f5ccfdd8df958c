/*
 * Keeps each colour as item data beside its name and paints both in the popup through a delegate,
 * which hands the entry's data and the view's state and palette to ColourSwatchItem. The popup's
 * rows and its width are measured by that same class.
 */
#include "CColorPickerCB.h"

#include "ColourSwatchItem.h"
#include "Win1252.h"

#include <QAbstractItemView>
#include <QMouseEvent>
#include <QScrollBar>
#include <QPainter>
#include <QStyledItemDelegate>

#include <algorithm>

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
        // An entry without a number as its data reads as 0, which is black.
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

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        // Takes the larger of both in each direction, so the style's own row height remains the
        // minimum.
        return QStyledItemDelegate::sizeHint(option, index)
            .expandedTo(ColourSwatchItem::SizeFor(option.fontMetrics, index.data(Qt::DisplayRole).toString()));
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
    // An index without an entry gives 0, the same value as a black entry.
    return itemData(index).toUInt();
}

// The list is at least as wide as its widest entry, so that no colour name
// is cut however narrow the box is.
void CColorPickerCB::showPopup()
{
    int widest = 0;
    for (int index = 0; index < count(); ++index)
        widest = std::max(widest, ColourSwatchItem::SizeFor(view()->fontMetrics(), itemText(index)).width());
    // The scroll bar's width is added so that it does not take room from the widest name.
    view()->setMinimumWidth(widest + view()->verticalScrollBar()->sizeHint().width());
    QComboBox::showPopup();
}

void CColorPickerCB::mousePressEvent(QMouseEvent* event)
{
    setFocus(Qt::MouseFocusReason);
    QComboBox::mousePressEvent(event);
}
