/*
 * Binds command ids to the CGridCtrl methods that carry them out, and hands out one shared table
 * for all grids.
 */
#include "GridCommandTable.h"

#include "GridMenus.h"

namespace
{
// The four edit-menu rows also name a Can or Is method; the context-menu rows leave that member at
// its default.
constexpr CommandEntry<CGridCtrl> kGridCommands[] = {
    {ID_GRID_CUT, &CGridCtrl::OnGridCut},
    {ID_GRID_COPY, &CGridCtrl::OnCopyCommand},
    {ID_GRID_PASTE, &CGridCtrl::OnGridPaste},
    {ID_GRID_DELETE, &CGridCtrl::OnGridDelete},
    {ID_GRID_INHERIT, &CGridCtrl::OnGridInherit},
    {ID_GRID_NO_INHERIT, &CGridCtrl::OnGridNoInherit},
    {ID_GRID_INSERT_ROW, &CGridCtrl::OnInsertRows},
    {ID_GRID_DELETE_ROW, &CGridCtrl::OnDeleteRows},
    {ID_EDIT_CUT, &CGridCtrl::OnEditCutSelection, &CGridCtrl::CanCutSelection},
    {ID_EDIT_COPY, &CGridCtrl::OnEditCopy, &CGridCtrl::CanCopySelection},
    {ID_EDIT_PASTE, &CGridCtrl::OnEditPasteSelection, &CGridCtrl::CanPasteAtFocus},
    {ID_EDIT_SELECT_ALL, &CGridCtrl::OnEditSelectAll, &CGridCtrl::IsSelectable},
};

// Static storage keeps the returned reference valid for the whole run.
constexpr CCommandTable<CGridCtrl> kTable{kGridCommands};
} // namespace

const CCommandTable<CGridCtrl>& GridCommandTable()
{
    return kTable;
}
