/*
 * Draws a small sort triangle after the text of one header column. SetSortImage keeps the image
 * and its column together, and ImageRectIn turns them into a rectangle that painting and
 * SortImageRect share, so both agree on the position.
 */
#include "CSortImageHeader.h"

#include <QAbstractItemModel>
#include <QPainter>
#include <QPolygon>

namespace
{
constexpr int kBitmapSize = 8;
constexpr int kTextMargin = 6;
} // namespace

CSortImageHeader::CSortImageHeader(QWidget* parent) : QHeaderView(Qt::Horizontal, parent)
{
    setSectionsClickable(true);
    setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
}

QImage CSortImageHeader::SortBitmap(int resourceId)
{
    if (resourceId != kSortAscending && resourceId != kSortDescending)
        return {};
    QImage image(kBitmapSize, kBitmapSize, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(64, 64, 64));
    // With a size of 8, last is 7: the upward triangle has its tip at (3, 1) and its base from (0,
    // 6) to (7, 6).
    const int last = kBitmapSize - 1;
    const QPolygon up{QPoint(last / 2, 1), QPoint(last, last - 1), QPoint(0, last - 1)};
    const QPolygon down{QPoint(0, 1), QPoint(last, 1), QPoint(last / 2, last - 1)};
    painter.drawPolygon(resourceId == kSortAscending ? up : down);
    return image;
}

void CSortImageHeader::SetSortImage(int column, int resourceId)
{
    image_ = SortBitmap(resourceId);
    // An id without a bitmap resets the column to -1, so image and column are set or cleared
    // together.
    column_ = image_.isNull() ? -1 : column;
    viewport()->update();
}

QRect CSortImageHeader::ImageRectIn(const QRect& section, int logicalIndex) const
{
    if (logicalIndex != column_ || image_.isNull() || model() == nullptr)
        return {};
    const QString text = model()->headerData(logicalIndex, orientation(), Qt::DisplayRole).toString();
    // For a section starting at 100 with text 40 wide, the image starts at 100 + 6 + 40 + 6 = 152.
    const int left = section.left() + kTextMargin + fontMetrics().horizontalAdvance(text) + kTextMargin;
    const QRect image(QPoint(left, section.center().y() - image_.height() / 2), image_.size());
    return image.intersected(section);
}

QRect CSortImageHeader::SortImageRect(int column) const
{
    const int left = sectionViewportPosition(column);
    return ImageRectIn(QRect(left, 0, sectionSize(column), height()), column);
}

void CSortImageHeader::paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const
{
    QHeaderView::paintSection(painter, rect, logicalIndex);
    const QRect image = ImageRectIn(rect, logicalIndex);
    if (image.isEmpty())
        return;
    // The style may leave its label clip behind.
    painter->save();
    painter->setClipRect(rect);
    // The source has the size of the clipped rectangle, so a narrow column cuts the triangle off
    // instead of squeezing it.
    painter->drawImage(image.topLeft(), image_, QRect(QPoint(0, 0), image.size()));
    painter->restore();
}
