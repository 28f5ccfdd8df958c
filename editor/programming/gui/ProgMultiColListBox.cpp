/*
 * Mirrors the rows kept in ProgStatusRows into a QTableWidget. Every change, whether a new report,
 * a removal or a sort, is made in the core rows first, and Show() then copies their texts into the
 * table. The table never sorts by itself, so table row n is core row n, which RemoveSelected()
 * depends on. A delegate paints the cells, with the progress column drawn differently.
 */
#include "ProgMultiColListBox.h"

#include "GridPaintHelpers.h"

#include <QHeaderView>
#include <QPainter>
#include <QStyledItemDelegate>
#include <QTableWidget>

#include <set>

namespace
{

// Paints every cell through the core rows' owner drawing.
class StatusCellDelegate : public QStyledItemDelegate
{
public:
    StatusCellDelegate(const int& progressColumn, QObject* parent)
        : QStyledItemDelegate(parent), progressColumn_(progressColumn)
    {
    }

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        const std::string text = FromQText(index.data().toString());
        const bool selected = (option.state & QStyle::State_Selected) != 0;
        if (index.column() == progressColumn_)
            ProgStatusRows::PaintProgressCell(*painter, option.rect, text, selected);
        else
            ProgStatusRows::PaintTextCell(*painter, option.rect, text, selected);
    }

private:
    // A reference to the list's own member, so the list must live as long as cells are painted.
    const int& progressColumn_;
};

} // namespace

ProgMultiColListBox::ProgMultiColListBox(QTableWidget& table) : QObject(&table), table_(table)
{
    table_.setSelectionBehavior(QAbstractItemView::SelectRows);
    table_.setSelectionMode(QAbstractItemView::ExtendedSelection);
    table_.setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_.verticalHeader()->hide();
    table_.setShowGrid(false);
    connect(table_.horizontalHeader(), &QHeaderView::sectionClicked, this,
            [this](int column) { OnHeaderClicked(column); });
}

void ProgMultiColListBox::SetProgressColumn(int column)
{
    rows_.SetProgressColumn(column);
    progressColumn_ = column;
    // setItemDelegate takes no ownership, so the table is made the delegate's parent.
    table_.setItemDelegate(new StatusCellDelegate(progressColumn_, &table_));
}

void ProgMultiColListBox::SetRow(int transferId, const ProgStatusRows::Texts& texts)
{
    const size_t before = rows_.Rows().size();
    rows_.SetRow(transferId, texts);
    Show();
    // Scrolls only when a row was added; an update of a known transfer leaves the user's scroll
    // position alone.
    if (rows_.Rows().size() > before)
        table_.scrollToBottom();
}

void ProgMultiColListBox::RemoveSelected()
{
    // The selection lists every cell, so a row turns up once per column. The set keeps each row
    // once and in ascending order.
    std::set<int> selected;
    for (const QModelIndex& index : table_.selectionModel()->selectedIndexes())
        selected.insert(index.row());
    rows_.Remove(std::vector<int>(selected.begin(), selected.end()));
    // Later rows move up after a removal, and a selection kept by position would fall on other
    // transfers.
    table_.clearSelection();
    Show();
}

void ProgMultiColListBox::Clear()
{
    rows_.Clear();
    Show();
}

void ProgMultiColListBox::OnHeaderClicked(int column)
{
    rows_.SortByColumn(column);
    Show();
}

void ProgMultiColListBox::Show()
{
    const std::vector<ProgStatusRows::Row>& rows = rows_.Rows();
    table_.setRowCount(int(rows.size()));
    for (size_t row = 0; row < rows.size(); ++row)
        for (int column = 0; column < ProgStatusRows::kColumns; ++column)
        {
            const QString text = ToQText(rows[row].texts[size_t(column)]);
            // Existing items are reused; only cells of newly added rows have none yet.
            if (QTableWidgetItem* item = table_.item(int(row), column))
                item->setText(text);
            else
                table_.setItem(int(row), column, new QTableWidgetItem(text));
        }
    table_.viewport()->update();
}
