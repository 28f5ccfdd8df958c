// The pool commands and the two views of the tie-line editor.
#include "CTieLineEditor.h"

#include "CJR4Editor.h"
#include "Format.h"
#include "IndexedRows.h"
#include "MessageBox.h"

namespace
{

bool PoolHasStoredTieLine(const CTieLineDef& table, int poolIndex)
{
    for (const tieline& line : table.lines)
        if (line.pool == poolIndex && line.index != -1)
            return true;
    return false;
}

} // namespace

// Level columns for every level of a pool that has stored tie lines; then
// each pool's tie lines in pool order.
void CTieLineEditor::BuildAllPoolsView()
{
    int levelSet = 0;
    for (const TiePoolRow& pool : pools)
        if (PoolHasStoredTieLine(model_.TieLines(), IndexedRows::NumberOr(pool.index, -1)))
            levelSet |= pool.toSet | pool.fromSet;
    current_ = CurrentPool{};
    SetLevelColumns(levelSet);
    list.rows.clear();
    for (const TiePoolRow& pool : pools)
    {
        current_.index = IndexedRows::NumberOr(pool.index, -1);
        current_.name = pool.name;
        current_.toLevels = pool.toSet;
        current_.fromLevels = pool.fromSet;
        ListStoredTieLines();
    }
    current_ = CurrentPool{};
}

void CTieLineEditor::OnPoolSelected(int row)
{
    viewAll = false;
    if (modified)
    {
        const std::string question = Format("Do you want to save the changes in %s tieline(s)?", current_.name.c_str());
        if (ShowMessageBox(question, MB_YESNO) == IDYES)
            StoreTieLines();
        else
        {
            deleted_.clear();
            modified = false;
        }
    }
    ShowPool(row);
}

int CTieLineEditor::SetViewAll(bool on, int selected)
{
    viewAll = on;
    if (on)
    {
        BuildAllPoolsView();
        return -1;
    }
    const int row = selected >= 0 ? selected : 0;
    ShowPool(row);
    return row < static_cast<int>(pools.size()) ? row : -1;
}

void CTieLineEditor::AppendPool(const TiePoolRow& pool)
{
    pools.push_back(pool);
    RecomputeMaxTieLines();
}

void CTieLineEditor::ReplacePool(int row, const TiePoolRow& pool)
{
    pools[static_cast<size_t>(row)] = pool;
    ShowPool(row);
    RecomputeMaxTieLines();
}

bool CTieLineEditor::DeletePool(int row)
{
    if (ShowMessageBox("Do you want to delete this Pool?", MB_YESNO) != IDYES)
        return false;
    const std::string name = pools[static_cast<size_t>(row)].name;
    int tieLines = 0;
    for (const TieLineList::Row& texts : list.rows)
        if (texts[TieLineList::kPoolName] == name)
            ++tieLines;
    const bool confirmed =
        tieLines == 0 || ShowMessageBox(Format("The Pool: %s  has %d tielines, Do you want to delete it anyway?",
                                               name.c_str(), tieLines),
                                        MB_YESNO) == IDYES;
    if (confirmed)
    {
        pools.erase(pools.begin() + row);
        for (const TieLineList::Row& texts : list.rows)
            if (!texts[TieLineList::kIndex].empty())
                deleted_.push_back(IndexedRows::NumberOr(texts[TieLineList::kIndex], 0));
        list.rows.clear();
    }
    RecomputeMaxTieLines();
    BuildAllPoolsView();
    viewAll = true;
    return true;
}

int CTieLineEditor::PoolCapacity(int row) const
{
    return IndexedRows::NumberOr(pools[static_cast<size_t>(row)].capacity, 0);
}

std::string CTieLineEditor::RecomputeMaxTieLines()
{
    int sum = 0;
    for (int row = 0; row < static_cast<int>(pools.size()); ++row)
        sum += PoolCapacity(row);
    maxTieLines = sum > 0 ? sum : 0;
    return sum > 0 ? std::to_string(sum) : std::string();
}

bool CTieLineEditor::CheckMaxSearch(const std::string& text)
{
    if (text.empty())
    {
        ShowMessageBox("Max. Tieline Search can't be blank", MB_OK);
        return false;
    }
    const int value = IndexedRows::NumberOr(text, 0);
    if (value < 1 || value > 10)
    {
        ShowMessageBox("Max. Tieline Search value has to be between 1 and 10", MB_OK);
        return false;
    }
    maxTieSearch = value;
    return true;
}
