#include "WholeText.h"

#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QStyle>
#include <QTableWidget>

namespace WholeText
{
namespace
{

const QLabel* FindLabel(const QWidget& window, const QString& text)
{
    for (const QLabel* label : window.findChildren<QLabel*>())
        if (label->text() == text)
            return label;
    return nullptr;
}

// Where the label draws its text, in its parent's coordinates: a label
// that wraps takes the lines it needs at its width.
QRect TextArea(const QLabel& label)
{
    if (label.wordWrap())
        return QRect(label.pos(), QSize(label.width(), label.heightForWidth(label.width())));
    return QRect(label.pos(), QSize(label.fontMetrics().horizontalAdvance(label.text()), label.height()));
}

std::string Overlap(const QLabel& label, const QRect& text)
{
    for (const QWidget* other : label.parentWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
    {
        const bool encloses = qobject_cast<const QGroupBox*>(other) != nullptr;
        if (other != &label && !other->isHidden() && !encloses && other->geometry().intersects(text))
            return "lies under " + other->objectName().toStdString() + " " + other->metaObject()->className();
    }
    return std::string();
}

} // namespace

std::string OfLabel(const QWidget& window, const QString& text)
{
    const QLabel* label = FindLabel(window, text);
    if (label == nullptr)
        return "no label shows it";
    const QRect area = TextArea(*label);
    if (area.width() > label->width())
        return "needs " + std::to_string(area.width()) + " px, has " + std::to_string(label->width());
    if (area.height() > label->height())
        return "needs " + std::to_string(area.height()) + " px high, has " + std::to_string(label->height());
    if (!label->parentWidget()->rect().contains(area))
        return "runs past the edge of its window";
    return Overlap(*label, area);
}

std::string OfHeader(const QTableWidget& list, const QString& title)
{
    const QHeaderView& header = *list.horizontalHeader();
    for (int column = 0; column < list.columnCount(); ++column)
    {
        const QTableWidgetItem* item = list.horizontalHeaderItem(column);
        if (item == nullptr || item->text() != title)
            continue;
        const int margin = header.style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, &header);
        const int needed = header.fontMetrics().horizontalAdvance(title) + 2 * margin;
        if (list.columnWidth(column) < needed)
            return "needs " + std::to_string(needed) + " px, has " + std::to_string(list.columnWidth(column));
        return std::string();
    }
    return "no column has it";
}

} // namespace WholeText
