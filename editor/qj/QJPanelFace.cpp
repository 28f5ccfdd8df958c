/*
 * Keeps the key face as a flat vector whose positions, partitions and numbers are filled in
 * separate passes, then painted or hit-tested. Build comes first because it sizes the vector;
 * Place alone renews the positions for another frame width. ShowLayout or ClearLayout then sets
 * partitions, numbers and colours. Place and Paint both go through Walk, so they agree on which
 * index sits at which row and column.
 */
#include "QJPanelFace.h"

#include "CCfgLayout.h"

#include <QFont>
#include <QPainter>
#include <QPen>

#include <algorithm>

namespace
{

constexpr std::array<uint32_t, QJPanelFace::kPartitionColours> kDefaultColours = {
    0xD355BA, 0x98FB98, 0xFFBF00, 0xC4C4FF, 0x0000FF, 0xC4FFC4, 0xFF80FF, 0xFFFF80,
    0xC4C4C4, 0xFFFFFF, 0xC4FFFF, 0xFFC4FF, 0xFFFFC4, 0xC4C4FF, 0xC8FFC4, 0xAACD66};

// Colours are kept as 0x00BBGGRR.
QColor ToColor(uint32_t colour)
{
    // The low byte is red, so kOutlineColour 0xFF0000 becomes red 0, green 0, blue 255.
    return QColor(static_cast<int>(colour & 0xFF), static_cast<int>((colour >> 8) & 0xFF),
                  static_cast<int>((colour >> 16) & 0xFF));
}

} // namespace

QJPanelFace::QJPanelFace()
{
    ResetColours();
}

QJPanelFace::Geometry QJPanelFace::GeometryOf(const std::string& modelText)
{
    if (modelText == "ZEB-QJ32" || modelText == "ZEB-QJ16" || modelText.empty())
        return {2, 21, {8, 17}, 18, false};
    if (modelText == "ZEB-QJ80")
        return {4, 20, {-1, -1}, -1, true};
    // With no rows Walk visits nothing, and with no columns Place returns before it would divide
    // by zero.
    return {};
}

int QJPanelFace::KeyCountOf(const std::string& modelText)
{
    return modelText == "ZEB-QJ80" ? 80 : 38;
}

void QJPanelFace::ResetColours()
{
    colours_ = kDefaultColours;
}

// The right block has indices of its own, so the running index is parked in saved and taken up
// again on the next row. On a ZEB-QJ32, row 0 gives 0..7, 8..15 and then 32..34; row 1 resumes
// with 16..31 and ends with 35..37.
template <class Visit>
void QJPanelFace::Walk(Visit visit) const
{
    const Geometry geometry = GeometryOf(modelText_);
    int index = 0;
    int saved = -1;
    for (int row = 0; row < geometry.rows; ++row)
    {
        if (saved >= 0)
            index = saved;
        for (int column = 0; column < geometry.columns; ++column)
        {
            if (column == geometry.gapColumns[0] || column == geometry.gapColumns[1])
                continue;
            if (column == geometry.rightBlockColumn)
            {
                saved = index;
                index = row == 0 ? 32 : 35;
            }
            // Before Build there are no keys, yet the empty model text has a geometry; this keeps
            // visitors inside the vector.
            if (index < KeyCount())
                visit(index, row, column);
            ++index;
        }
    }
}

void QJPanelFace::Build(const std::string& modelText, int frameWidth)
{
    modelText_ = modelText;
    keys_.assign(static_cast<size_t>(KeyCountOf(modelText)), PhysButton());
    for (PhysButton& key : keys_)
        key.partition = 0;
    Place(frameWidth);
}

void QJPanelFace::Place(int frameWidth)
{
    const Geometry geometry = GeometryOf(modelText_);
    if (geometry.columns == 0)
        return;
    // Whole pixels only: a frame 430 wide with 21 columns gives 20 per column and leaves 10 over
    // at the right. Column 1 then spans 24 to 40, after a gap of 4 pixels.
    const int columnWidth = frameWidth / geometry.columns;
    const int rowHeight = geometry.halfHeightRows ? columnWidth / 2 : columnWidth;
    Walk(
        [&](int index, int row, int column)
        {
            PhysButton& key = keys_[static_cast<size_t>(index)];
            key.row = row;
            key.column = column;
            key.left = column * columnWidth + 4;
            key.top = row * rowHeight + 4;
            key.right = (column + 1) * columnWidth;
            key.bottom = (row + 1) * rowHeight;
        });
}

void QJPanelFace::ClearLayout()
{
    for (PhysButton& key : keys_)
    {
        key.partition = -1;
        key.keyNumber = -1;
    }
    // Paint gives keys without a partition the colour at partitionCount, so a count of 0 shows
    // them grey. The grey stays until ResetColours or a layout that uses partition 0 replaces it.
    colours_[0] = kNoLayoutColour;
}

void QJPanelFace::ShowLayout(const CCfgLayout& layout)
{
    for (PhysButton& key : keys_)
    {
        key.partition = -1;
        key.keyNumber = -1;
    }
    const int partitions = static_cast<int>(layout.m_validpartition.size());
    for (int p = 0; p < partitions && p < kPartitionColours; ++p)
    {
        const CCfgLayout::partition& partition = layout.m_validpartition[static_cast<size_t>(p)];
        if (!partition.used)
            continue;
        colours_[static_cast<size_t>(p)] = static_cast<uint32_t>(partition.colour);
        for (int k = 0; k < KeyCount() && k < static_cast<int>(layout.keyMap.size()); ++k)
        {
            if (layout.keyMap[static_cast<size_t>(k)] != p)
                continue;
            keys_[static_cast<size_t>(k)].partition = p;
            // The region index counts from 0, key numbers from 1.
            keys_[static_cast<size_t>(k)].keyNumber = layout.mapEntries[static_cast<size_t>(k)].regionIndex + 1;
        }
    }
}

int QJPanelFace::HitTest(QPoint point) const
{
    for (int index = 0; index < KeyCount(); ++index)
    {
        const PhysButton& key = keys_[static_cast<size_t>(index)];
        // The edges count as hits, while a point in the gap between two keys finds none.
        if (point.x() >= key.left && point.x() <= key.right && point.y() >= key.top && point.y() <= key.bottom)
            return index;
    }
    return -1;
}

std::pair<int, int> QJPanelFace::FoldRows(int firstRow, int lastRow, int partitionKeys)
{
    if (partitionKeys < 1 || firstRow <= partitionKeys)
        return {firstRow, lastRow};
    // With 8 keys, rows 11..13 become 3..5. Row 16 leaves remainder 0 and must become 8, the last
    // key of its page, since key numbers start at 1.
    int first = firstRow % partitionKeys;
    if (first == 0)
        first = partitionKeys;
    int last = lastRow - (firstRow - first);
    if (last == 0)
        last = partitionKeys;
    return {first, last};
}

void QJPanelFace::Paint(QPainter& painter, const QRect& frame, int selectedPartition, int firstRow, int lastRow,
                        int partitionCount) const
{
    painter.save();
    painter.fillRect(frame, ToColor(kFrameColour));
    painter.translate(frame.topLeft());
    painter.setFont(QFont("Arial", 7));
    const QPen thin(Qt::black, 1);
    const QPen thick(ToColor(kOutlineColour), 3);
    Walk(
        [&](int index, int row, int column)
        {
            // In the second row of a QJ16 only the right block, from column 18 on, is drawn.
            if (modelText_ == "ZEB-QJ16" && row == 1 && column <= 16)
                return;
            const PhysButton& key = keys_[static_cast<size_t>(index)];
            // Keys outside the counted partitions take the colour after the last one: with 3
            // partitions that is colour 3. The clamp keeps a count of 16 within the table.
            const int brush = key.partition < 0 || key.partition >= partitionCount ? partitionCount : key.partition;
            painter.setBrush(ToColor(colours_[static_cast<size_t>(std::clamp(brush, 0, kPartitionColours - 1))]));
            const bool outlined =
                key.partition == selectedPartition && key.keyNumber >= firstRow && key.keyNumber <= lastRow;
            painter.setPen(outlined ? thick : thin);
            painter.drawRect(key.Rect());
            painter.setPen(thin);
            if (key.keyNumber >= 1)
                painter.drawText(QRect(key.left + 2, key.top + 2, key.right - key.left, key.bottom - key.top),
                                 Qt::AlignLeft | Qt::AlignTop, QString::number(key.keyNumber));
        });
    painter.restore();
}
