// The pool commands and the two views of the tie-line editor.
#include "CTieLineEditor.h"

#include "CJR4Editor.h"
#include "Format.h"
#include "Joined.h"
#include "IndexedRows.h"
#include "MessageBox.h"

#include <algorithm>

namespace
{

bool PoolHasStoredTieLine(const CTieLineDef& table, int poolIndex)
{
    // A line whose index is -1 does not count, even when its pool number matches.
    for (const tieline& line : table.lines)
        if (line.pool == poolIndex && line.index != -1)
            return true;
    return false;
}

} // namespace

// Level columns for every level of a pool that has tie lines; then each
// pool's tie lines in pool order.
void CTieLineEditor::BuildAllPoolsView()
{
    // Unsaved edits of a single-pool view exist only in the rows on screen. They are copied here
    // because the list is cleared below, and that pool is later filled from the copy instead of
    // from the model.
    const bool carry = modified && current_.index != -1;
    const TieLineList shown = list;
    const std::string shownPool = current_.name;
    const auto carried = [&](const TiePoolRow& pool)
    {
        return carry && pool.name == shownPool;
    };
    // The columns are the union of the level bits of the pools that will have rows. For example, a
    // toSet of 1 and a fromSet of 4 give 5, the levels 1 and 3. The carried pool is judged by its
    // rows on screen, since the model does not have its edits yet.
    int levelSet = 0;
    for (const TiePoolRow& pool : pools)
        if (carried(pool) ? shown.RowCount() > 0
                          : PoolHasStoredTieLine(model_.TieLines(), IndexedRows::NumberOr(pool.index, -1)))
            levelSet |= pool.toSet | pool.fromSet;
    current_ = CurrentPool{};
    SetLevelColumns(levelSet);
    list.rows.clear();
    for (const TiePoolRow& pool : pools)
    {
        // Each pool is made the current one while its rows are added; the reset after the loop
        // leaves no single pool current.
        current_.index = IndexedRows::NumberOr(pool.index, -1);
        current_.name = pool.name;
        current_.toLevels = pool.toSet;
        current_.fromLevels = pool.fromSet;
        if (carried(pool))
            AppendShownRows(shown);
        else
            ListStoredTieLines();
    }
    current_ = CurrentPool{};
}

void CTieLineEditor::NoteChange(const std::string& poolName)
{
    // Each name is kept once, in the order of first change, which is also the order in which
    // AskToStoreChanges joins them for its question.
    modified = true;
    if (std::find(changedPools_.begin(), changedPools_.end(), poolName) == changedPools_.end())
        changedPools_.push_back(poolName);
}

// Asked while the view is still the one the changes were made in, so that
// a store from the all-pools view writes every pool's tie lines.
void CTieLineEditor::AskToStoreChanges()
{
    if (!modified)
        return;
    const std::string names = Joined(changedPools_);
    const std::string question = Format("Do you want to save the changes in %s tieline(s)?",
                                        changedPools_.empty() ? current_.name.c_str() : names.c_str());
    if (ShowMessageBox(question, MB_YESNO) == IDYES)
        StoreTieLines();
    else
    {
        // A refusal drops only the records of the change. The edited rows stay in the list, so the
        // callers rebuild the view afterwards.
        deleted_.clear();
        changedPools_.clear();
        modified = false;
    }
}

void CTieLineEditor::OnPoolSelected(int row)
{
    // This has to precede ShowPool, because a store clears the pool in current_ and writes the
    // rows in the list, and both still belong to the pool being left.
    AskToStoreChanges();
    viewAll = false;
    ShowPool(row);
}

int CTieLineEditor::SetViewAll(bool on, int selected)
{
    // Nothing is asked when switching to all pools: BuildAllPoolsView carries the unsaved rows
    // over and modified stays set. The result -1 means that no single pool is selected.
    if (on)
    {
        viewAll = true;
        BuildAllPoolsView();
        return -1;
    }
    AskToStoreChanges();
    viewAll = false;
    // A negative selection falls back to the first pool. With no pools at all, the result is -1.
    const int row = selected >= 0 ? selected : 0;
    ShowPool(row);
    return row < static_cast<int>(pools.size()) ? row : -1;
}

void CTieLineEditor::AppendPool(const TiePoolRow& pool)
{
    pools.push_back(pool);
    RecomputeMaxTieLines();
}

// Unsaved tie lines of the pool stay, renamed with it and laid out in its
// new level columns.
void CTieLineEditor::ReplacePool(int row, const TiePoolRow& pool)
{
    // This refers to the element inside pools, so the old name must be compared and replaced in
    // changedPools_ before the assignment below overwrites it.
    TiePoolRow& replaced = pools[static_cast<size_t>(row)];
    const bool carry = modified && current_.index != -1 && current_.name == replaced.name;
    std::replace(changedPools_.begin(), changedPools_.end(), replaced.name, pool.name);
    const TieLineList shown = list;
    replaced = pool;
    ShowPool(row);
    if (carry)
    {
        // The rows that ShowPool listed give way to the copied ones, which hold the unsaved edits.
        list.rows.clear();
        AppendShownRows(shown);
    }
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
    // A capacity that is no number adds 0. Capacities of 16 and 8 set maxTieLines to 24 and return
    // "24", while a sum of zero or less gives 0 and an empty text.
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
    // Text that is no number becomes 0 and so fails the range check. maxTieSearch keeps its former
    // value whenever the check fails.
    const int value = IndexedRows::NumberOr(text, 0);
    if (value < 1 || value > 10)
    {
        ShowMessageBox("Max. Tieline Search value has to be between 1 and 10", MB_OK);
        return false;
    }
    maxTieSearch = value;
    return true;
}
