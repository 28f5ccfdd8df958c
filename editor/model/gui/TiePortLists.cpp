/*
 * Sets up, fills and reads the two lists in which the ports of a tie line are typed. Setup comes
 * first, as it creates the columns and the port editor; Fill then adds a row for each level of the
 * current pool. Rows and Ports read the cells back, and ShowPorts overwrites the ports of rows
 * that already exist.
 */
#include "TiePortLists.h"

#include "CQVListCtrl.h"
#include "CTieLineEditor.h"
#include "QVListRules.h"

namespace
{
constexpr int kRowHeight = 24;
constexpr int kPortLimit = 4;
} // namespace

void TiePortLists::Setup(CQVListCtrl& list, IMessageTarget& owner, int tag)
{
    const bool to = tag == kToTag;
    list.SetOwnerTarget(&owner);
    list.SetListTag(tag);
    list.setColumnCount(2);
    list.setHorizontalHeaderLabels(
        {to ? "To (Src levels)" : "From (Dst levels)", to ? "Physical Input" : "Physical Output"});
    list.setColumnWidth(0, 120);
    list.setColumnWidth(kPortColumn, 100);
    list.setSelectionBehavior(QAbstractItemView::SelectRows);
    list.SetColumnEditor(0, ColumnEditor::kNone, 0, -1, "", kRowHeight);
    list.SetColumnEditor(kPortColumn, ColumnEditor::kEdit, QVListRules::kDefaultEditStyle, kPortLimit, "1234567890 ",
                         kRowHeight);
}

void TiePortLists::Fill(const CTieLineEditor& editor, CQVListCtrl& to, CQVListCtrl& from,
                        const std::vector<std::string>& toValues, const std::vector<std::string>& fromValues,
                        const std::string& missing)
{
    size_t nextTo = 0;
    size_t nextFrom = 0;
    const TieLineList& list = editor.list;
    for (int column = TieLineList::kFirstLevel; column < list.ColumnCount(); ++column)
    {
        // The masks hold one bit for each level column, counted from kFirstLevel: the third level
        // column has offset 2 and so bit 4.
        const int bit = 1 << (column - TieLineList::kFirstLevel);
        const bool toLevel = (editor.Current().toColumns & bit) != 0;
        // A level in neither mask does not belong to the pool and gets no row.
        if (!toLevel && (editor.Current().fromColumns & bit) == 0)
            continue;
        CQVListCtrl& target = toLevel ? to : from;
        const std::vector<std::string>& values = toLevel ? toValues : fromValues;
        // Each side counts its own values, so two "To" levels with the single value "5" get "5"
        // and then missing.
        size_t& next = toLevel ? nextTo : nextFrom;
        // Rows are appended, so a list that is not empty keeps its old ones.
        const int row = target.rowCount();
        target.setRowCount(row + 1);
        target.SetCellText(row, 0, list.titles[static_cast<size_t>(column)]);
        target.SetCellText(row, kPortColumn, next < values.size() ? values[next++] : missing);
    }
}

std::vector<TiePortUse::LevelPort> TiePortLists::Rows(const CQVListCtrl& list)
{
    std::vector<TiePortUse::LevelPort> rows;
    for (int row = 0; row < list.rowCount(); ++row)
        rows.push_back({list.CellText(row, 0), list.CellText(row, kPortColumn)});
    return rows;
}

std::vector<std::string> TiePortLists::Ports(const CQVListCtrl& list)
{
    std::vector<std::string> ports;
    for (int row = 0; row < list.rowCount(); ++row)
        ports.push_back(list.CellText(row, kPortColumn));
    return ports;
}

// Goes by position, not by level name. No rows are added, so the list needs at least as many as
// are given.
void TiePortLists::ShowPorts(CQVListCtrl& list, const std::vector<TiePortUse::LevelPort>& rows)
{
    for (int row = 0; row < static_cast<int>(rows.size()); ++row)
        list.SetCellText(row, kPortColumn, rows[static_cast<size_t>(row)].port);
}
