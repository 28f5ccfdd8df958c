/*
 * Connects the source slots below the panel keys with sources, and shows them in the grid. Grid
 * row r, counted from 1, stands for record kFirstSlot - 1 + r of the key list and for name entry
 * sourceBase + r - 1. Names read from the text are first resolved to device keys in the key list;
 * from then on the grid can be refreshed from those keys. A slot marked as inheriting takes its
 * source from the template editor when the template can be used.
 */
#include "CZeb48Editor.h"

#include "CGridCtrl.h"
#include "CJR4Editor.h"
#include "CJR4LineReader.h"

namespace
{
constexpr const char* kInheriting = "Inheriting";
constexpr int kNameColumn = 1;
constexpr int kShortNameColumn = 2;
constexpr int kInheritColumn = 3;
constexpr uint32_t kWhite = 0xFFFFFF;
constexpr uint32_t kBlack = 0;
constexpr int kToggle = 2;

// A null inherit text leaves that cell's words alone; its colours are set all the same.
void SetRowCells(CGridCtrl& grid, int row, const std::string& name8, const std::string& name4,
                 const std::string* inherit)
{
    grid.SetItemText(row, kNameColumn, name8);
    grid.SetItemText(row, kShortNameColumn, name4);
    if (inherit != nullptr)
    {
        grid.SetItemText(row, kInheritColumn, *inherit);
    }
    for (int column = kNameColumn; column <= kInheritColumn; ++column)
    {
        grid.SetItemBkColour(row, column, kWhite);
        grid.SetItemFgColour(row, column, kBlack);
    }
}
} // namespace

std::string CZeb48Editor::GetSourceSlotName(int slot) const
{
    // Wide enough for a base read as the largest number.
    const long long entry = static_cast<long long>(slot) + sourceBase;
    // With a base of 32, slot 0 reads entry 32. Slots past the end of the list have no name.
    if (slot < 0 || entry >= static_cast<long long>(sourceEntries.size()))
    {
        return "";
    }
    return sourceEntries[static_cast<size_t>(entry)].first;
}

// Leaves out slots that inherit while a template is named, so only the panel's own slots are
// looked up.
void CZeb48Editor::ResolveOwnSourceSlots()
{
    ResolveSlots(false);
}

// Looks up inheriting slots too, in the template's name list if the template is usable and
// otherwise in this panel's.
void CZeb48Editor::ResolveSourceSlots()
{
    ResolveSlots(true);
}

// Gives each slot the source its name-list entry names; a name that is no
// longer a source leaves the slot's source as it was. A slot resolves only
// inside the list.
void CZeb48Editor::ResolveSlots(bool everyFound)
{
    const CZeb48Editor* source = everyFound && TemplateUsable() ? templateEditor_.get() : this;
    for (int slot = 1; slot <= SlotCount(); ++slot)
    {
        const int record = kFirstSlot - 1 + slot;
        const bool inherits = Inherits(record);
        if (!everyFound && inherits && !templatePanelName.empty())
        {
            continue;
        }
        const CZeb48Editor& owner = everyFound && inherits ? *source : *this;
        // The owner counts the slot from its own sourceBase in its own list, so a template whose
        // keys use a different number of sources still gives the right entry.
        const std::string name = CJR4LineReader::Trim(owner.GetSourceSlotName(slot - 1));
        const int key = name.empty() ? -1 : FindSource(name);
        if (key != -1)
        {
            // The key goes into this panel's list even when the name came from the template.
            keyList.SetAltAssignment(record, key);
        }
    }
}

void CZeb48Editor::FillSourceGrid()
{
    if (grid_ == nullptr || !templateEditor_)
    {
        return;
    }
    // Rows whose name is blank or unknown are skipped in the second loop, so their old text has to
    // be cleared here.
    for (int row = 1; row < grid_->GetRowCount(); ++row)
    {
        SetRowCells(*grid_, row, "", "", nullptr);
        grid_->SetItemText(row, kInheritColumn, "");
    }
    const int rows = std::min(SlotCount(), static_cast<int>(sourceEntries.size()));
    for (int row = 1; row <= rows && row < grid_->GetRowCount(); ++row)
    {
        const int record = kFirstSlot - 1 + row;
        const bool inherits = !templatePanelName.empty() && Inherits(record);
        const CZeb48Editor& owner = inherits ? *templateEditor_ : *this;
        const std::string name = CJR4LineReader::Trim(owner.GetSourceSlotName(row - 1));
        const int key = name.empty() ? -1 : FindSource(name);
        if (key == -1)
        {
            continue;
        }
        const std::string inheritText = inherits ? kInheriting : " ";
        SetRowCells(*grid_, row, name, Model().Sources().GetNameByKey(key, 1), &inheritText);
        // Filling also stores the source of each row the panel owns. For an inheriting row the
        // panel's own assignment stays untouched.
        if (!inherits)
        {
            keyList.SetAltAssignment(record, key);
        }
    }
}

// Works from the device keys in the effective key list, not from the names read, so it shows
// changes made since the text was read.
void CZeb48Editor::RefreshSourceGrid()
{
    if (grid_ == nullptr)
    {
        return;
    }
    const CSrcDestDeviceList& sources = Model().Sources();
    const int rows = std::min(keyList.GetButtonCount(), grid_->GetRowCount() - 1);
    for (int row = 1; row <= rows; ++row)
    {
        const int record = kFirstSlot - 1 + row;
        const bool inherits = Inherits(record) && TemplateUsable();
        const int key = EffectiveList(record).GetAltAssignment(record);
        const std::string inheritText = inherits ? kInheriting : "";
        SetRowCells(*grid_, row, key == -1 ? "" : sources.GetName8ByKey(key),
                    key == -1 ? "" : sources.GetNameByKey(key, 1), &inheritText);
    }
    grid_->Refresh();
}

// The grid reports rows 1 to the slot count; the header row is never a
// slot.
void CZeb48Editor::SetSourceInherit(int row, int, bool inherit)
{
    const int record = kFirstSlot - 1 + row;
    if (row < 1 || row > SlotCount())
    {
        return;
    }
    MarkKey(record, inherit ? 1 : 0);
    // The inherit cell is written here, which is why SetRowCells gets a null text for it below.
    // The row then shows the template's source or the panel's own.
    const bool inherits = SetInheritCell(row, inherit ? 1 : 0) && TemplateUsable();
    const int key = (inherits ? templateEditor_->keyList : keyList).GetAltAssignment(record);
    if (grid_ != nullptr)
    {
        const CSrcDestDeviceList& sources = Model().Sources();
        SetRowCells(*grid_, row, key == -1 ? " " : sources.GetName8ByKey(key),
                    key == -1 ? " " : sources.GetNameByKey(key, 1), nullptr);
    }
}

// Mode 0 switches inheriting off, 1 on, and 2 reverses what the cell shows. Without a template
// name the result is false for any mode, and without a grid a toggle gives false too.
bool CZeb48Editor::SetInheritCell(int row, int mode)
{
    mode = templatePanelName.empty() ? 0 : mode;
    bool inheriting = mode == 1;
    if (mode == kToggle && grid_ != nullptr)
    {
        inheriting = grid_->GetItemText(row, kInheritColumn) != kInheriting;
    }
    if (grid_ != nullptr)
    {
        grid_->SetItemText(row, kInheritColumn, inheriting ? kInheriting : " ");
    }
    return inheriting;
}

void CZeb48Editor::ClearSourceKey(int row)
{
    const int record = kFirstSlot - 1 + row;
    // An inheriting row shows the template's source, so it cannot be cleared here until the
    // inheriting ends. If the template is not usable, the row can be changed.
    if (row < 1 || row > SlotCount() || (Inherits(record) && TemplateUsable()))
    {
        return;
    }
    keyList.SetAltAssignment(record, -1);
    MarkKey(record, 0);
}

void CZeb48Editor::AssignSourceToRow(int row, const std::string& sourceName)
{
    const int record = kFirstSlot - 1 + row;
    if (row < 1 || row > SlotCount() || (Inherits(record) && TemplateUsable()))
    {
        return;
    }
    keyList.SetButtonUsed(record, 1);
    // A name that is not a source gives -1, which empties the row.
    keyList.SetAltAssignment(record, FindSource(sourceName));
    MarkKey(record, 0);
}
