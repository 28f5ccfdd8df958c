/*
 * Keeps the status rows together with a running total of their progress, so that the average needs
 * no pass over the rows. Progress texts go through SetProgress, which swaps the cell's old value
 * for the new one in the total, while Remove takes a row's value off and Clear zeroes it. The
 * progress column has to be set before rows are filled, because the total counts that column
 * alone. The two paint functions use none of this state.
 */
#include "ProgStatusRows.h"

#include "GridPaintHelpers.h"

#include <QPainter>

#include <algorithm>
#include <charconv>

namespace
{

constexpr int kMostPercent = 100;
const QColor kNavy(0, 0, 128);
const QColor kBlue(0, 0, 255);

} // namespace

std::optional<int> ProgStatusRows::NumberOf(const std::string& text)
{
    int value = 0;
    const char* end = text.data() + text.size();
    const auto [last, error] = std::from_chars(text.data(), end, value);
    // Leading digits are enough: "42%" reads as 42, but " 42" and "+42" give nothing, since
    // from_chars skips neither blanks nor a plus sign.
    if (error != std::errc() || text.empty())
        return std::nullopt;
    return value;
}

void ProgStatusRows::SetRow(int transferId, const Texts& texts)
{
    if (texts.empty())
        return;
    auto found =
        std::find_if(rows_.begin(), rows_.end(), [transferId](const Row& row) { return row.transferId == transferId; });
    if (found == rows_.end())
    {
        Row row;
        row.transferId = transferId;
        // The first text is written here alone; later calls for the same id leave it as it is.
        row.texts[0] = texts[0].value_or("");
        rows_.push_back(row);
        found = rows_.end() - 1;
    }
    for (size_t column = 1; column < texts.size() && column < size_t(kColumns); ++column)
    {
        if (!texts[column])
            continue;
        if (int(column) == progressColumn_)
            SetProgress(*found, *texts[column]);
        else
            found->texts[column] = *texts[column];
    }
}

void ProgStatusRows::SetProgress(Row& row, const std::string& text)
{
    const std::optional<int> value = NumberOf(text);
    if (!value || *value == -1)
        return;
    std::string& cell = row.texts[size_t(progressColumn_)];
    // With 40 in the cell and 130 coming in, the total loses 40 and gains 100. A new row's cell is
    // empty and takes nothing off.
    if (const std::optional<int> old = NumberOf(cell))
        total_ -= *old;
    const int capped = std::min(*value, kMostPercent);
    total_ += capped;
    cell = std::to_string(capped);
}

int ProgStatusRows::GetAverageProgress() const
{
    // Rows without progress count as 0, and the division drops the fraction: 100 over three rows
    // gives 33.
    return rows_.empty() ? 0 : total_ / int(rows_.size());
}

void ProgStatusRows::Remove(std::vector<int> indices)
{
    // Highest index first, so that an erase does not shift the rows still to go; sorting also puts
    // duplicates side by side for unique to drop.
    std::sort(indices.rbegin(), indices.rend());
    indices.erase(std::unique(indices.begin(), indices.end()), indices.end());
    for (int index : indices)
    {
        if (index < 0 || index >= int(rows_.size()))
            continue;
        if (progressColumn_ != kNoProgressColumn)
            if (const std::optional<int> value = NumberOf(rows_[size_t(index)].texts[size_t(progressColumn_)]))
                total_ -= *value;
        rows_.erase(rows_.begin() + index);
    }
}

void ProgStatusRows::Clear()
{
    rows_.clear();
    total_ = 0;
}

void ProgStatusRows::SortByColumn(int column)
{
    if (column < 0 || column >= kColumns)
        return;
    for (Row& row : rows_)
        row.sortText = row.texts[size_t(column)];
    sortColumn_ = column;
    // The direction turns over on each valid call, also when the column changes. Texts compare as
    // bytes, so ascending puts "100" before "20".
    sortAscending_ = !sortAscending_;
    const bool ascending = sortAscending_;
    std::stable_sort(rows_.begin(), rows_.end(),
                     [ascending](const Row& a, const Row& b)
                     { return ascending ? *a.sortText < *b.sortText : *b.sortText < *a.sortText; });
}

void ProgStatusRows::PaintTextCell(QPainter& painter, const QRect& cell, const std::string& text, bool selected)
{
    painter.save();
    painter.fillRect(cell, selected ? kNavy : QColor(Qt::white));
    painter.setPen(selected ? Qt::white : Qt::black);
    painter.drawText(cell, Qt::AlignLeft | Qt::AlignBottom | Qt::TextSingleLine, ToQText(text));
    painter.restore();
}

void ProgStatusRows::PaintProgressCell(QPainter& painter, const QRect& cell, const std::string& text, bool selected)
{
    painter.save();
    painter.fillRect(cell, selected ? QColor(Qt::black) : QColor(Qt::white));
    // drawRect outlines one pixel more than the rectangle's size. A cell of 100 by 20 gets a frame
    // of 99 by 18 and an inside of 98 by 17, where 50 percent fills 49 pixels.
    const QRect frame = cell.adjusted(0, 0, -1, -2);
    painter.setPen(kNavy);
    painter.drawRect(frame);
    const QRect inside = frame.adjusted(1, 1, 0, 0);
    const std::optional<int> percent = NumberOf(text);
    if (percent && *percent >= 0)
        painter.fillRect(QRect(inside.topLeft(), QSize(inside.width() * *percent / 100, inside.height())), kBlue);
    painter.setPen(selected ? Qt::white : Qt::black);
    painter.drawText(cell, Qt::AlignCenter | Qt::TextSingleLine, QString("%1%").arg(percent.value_or(0)));
    painter.restore();
}
