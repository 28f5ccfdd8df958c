/*
 * Keeps copies of panel menus for pasting and shifts menus between a panel's slots, keeping the
 * model's id pool in step. Take() fills the clipboard, and Paste() puts its menus into consecutive
 * slots through PasteOne(), which either moves the ids along or assigns new ones. Inserting and
 * deleting rows both end in ShiftSlots(). Rows count from 1 and slots from 0. Whenever a menu's
 * content lands in another slot, Register() has to follow, since the model is given the addresses
 * of the menu and its partitions.
 */
#include "QJMenuClipboard.h"

#include "CCfgLayout.h"
#include "CCfgLayoutHdr.h"
#include "CCfgQJ32Editor.h"
#include "Format.h"
#include "MessageBox.h"
#include "QJMenuRules.h"

#include <algorithm>

namespace
{

// A negative layout number means that no layout is chosen; it gives -1 without asking the model.
int LayoutKind(const CCfgQJ32Editor& model, int layoutNumber)
{
    return layoutNumber < 0 ? -1 : model.GetLayoutKind(layoutNumber);
}

std::string LayoutName(const CCfgQJ32Editor& model, int layoutNumber)
{
    int headerId = -1;
    const CCfgLayout* layout = layoutNumber < 0 ? nullptr : model.FindLayout(layoutNumber, headerId);
    return layout != nullptr ? layout->name : std::string();
}

} // namespace

QJMenuClipboard::QJMenuClipboard() = default;
QJMenuClipboard::~QJMenuClipboard() = default;

// The assignment overwrites the slot and key positions, so both are saved first and put back after
// it. The ids come over with the content; a caller that wants others has to set them afterwards,
// as CopyInto() does. Both menus need the same number of partition slots, because the saved
// positions are read back by index.
void QJMenuClipboard::CopyContent(CCfgMenu& menu, const CCfgMenu& other)
{
    const int slot = menu.slot;
    std::vector<std::vector<int>> keyPositions;
    for (int p = 0; p < menu.SlotCount(); ++p)
        keyPositions.push_back(menu.Partition(p)->KeyPositions());
    menu = other;
    menu.slot = slot;
    for (int p = 0; p < menu.SlotCount(); ++p)
        menu.Partition(p)->SetKeyPositions(keyPositions[static_cast<size_t>(p)]);
}

void QJMenuClipboard::Take(const CCfgPanelQJ32& panel, int firstRow, int lastRow, bool cut)
{
    mode_ = cut ? kCutPending : kCopied;
    menus_.clear();
    // Rows outside the grid are cut off: rows 0 to 2 give the menus of slots 0 and 1. The earlier
    // clipboard content is gone even if no menu is found.
    for (int row = std::max(firstRow, 1); row <= lastRow && row <= QJMenuRules::kMenuRows; ++row)
        if (const CCfgMenu* menu = panel.Menu(row - 1))
        {
            auto copy = std::make_unique<CCfgMenu>();
            copy->Reset();
            *copy = *menu;
            menus_.push_back(std::move(copy));
        }
}

void QJMenuClipboard::EndMove()
{
    if (mode_ == kCutPending)
        mode_ = kCopied;
}

CCfgMenu* QJMenuClipboard::Paste(CCfgQJ32Editor& model, CCfgPanelQJ32& panel, int row)
{
    if (menus_.empty())
        return nullptr;
    // Ids can be handed on only once, so the clipboard turns into a copy before the first menu is
    // pasted. This holds even if the user then refuses the paste, and later pastes allocate new
    // ids.
    const bool move = mode_ == kCutPending;
    if (move)
        mode_ = kCopied;
    CCfgMenu* last = nullptr;
    int slot = row - 1;
    for (const auto& source : menus_)
    {
        // Clipboard menus that would fall below the last row are left out.
        CCfgMenu* destination = slot < QJMenuRules::kMenuRows ? panel.Menu(slot) : nullptr;
        if (destination == nullptr)
            break;
        bool stop = false;
        const bool pasted = PasteOne(model, *destination, *source, slot, move, stop);
        if (stop)
            break;
        // A skipped menu does not use up the slot. With three menus pasted at row 3 and the second
        // refused, the first goes to slot 2 and the third to slot 3.
        if (!pasted)
            continue;
        last = destination;
        ++slot;
    }
    return last;
}

bool QJMenuClipboard::PasteOne(CCfgQJ32Editor& model, CCfgMenu& destination, const CCfgMenu& source, int slot,
                               bool move, bool& stop)
{
    bool replaced = false;
    if (destination.used)
    {
        // The same id means the menu would be pasted onto itself, so it is skipped without a
        // question.
        if (destination.uniqueId == source.uniqueId)
            return false;
        if (source.used)
        {
            const std::string question = Format(" Are you sure you want to replace menu: %s with Menu: %s",
                                                destination.name.c_str(), source.name.c_str());
            if (ShowMessageBox(question, MB_YESNO) != IDYES)
                return false;
            replaced = true;
        }
    }
    // Checked before anything is written, so the destination is unchanged when the paste ends
    // here.
    if (slot == 0 && LayoutKind(model, source.layout) == CCfgLayoutHdr::kExistingId)
    {
        ShowMessageBox("A menu with Existing layout can not be pasted on the first menu");
        stop = true;
        return false;
    }
    if (move)
        MoveInto(model, destination, source, replaced);
    else
        CopyInto(model, destination, source, replaced);
    Register(model, destination);
    return true;
}

// A move hands the source's ids on; a replaced destination's ids are freed.
// The menu the source was cut from gives its ids up with its slot: two
// menus of one id are not stored apart. Ids freed since the cut are taken
// again.
void QJMenuClipboard::MoveInto(CCfgQJ32Editor& model, CCfgMenu& destination, const CCfgMenu& source, bool replaced)
{
    // Has to come before CopyContent(), which overwrites the ids to be freed.
    if (replaced)
        ReleaseIds(model, destination);
    // The old holder is emptied without releasing its ids, because they now belong to the
    // destination. The destination itself is left out of the search.
    if (CCfgPanelQJ32* panel = model.GetFirstPanel())
        for (int slot = 0; source.uniqueId >= 0 && slot < QJMenuRules::kMenuRows; ++slot)
            if (CCfgMenu* holder = panel->Menu(slot); holder != &destination && holder->uniqueId == source.uniqueId)
                EmptySlot(*holder);
    CopyContent(destination, source);
    TakeIds(model, destination);
}

void QJMenuClipboard::TakeIds(CCfgQJ32Editor& model, const CCfgMenu& menu)
{
    for (const int id : {menu.uniqueId, menu.entry0Menu})
        if (id >= 0)
            model.TakeId(id);
    for (int p = 0; p < menu.SlotCount(); ++p)
        if (menu.Partition(p)->uniqueId >= 0)
            model.TakeId(menu.Partition(p)->uniqueId);
}

// A copy takes new ids; a replaced destination keeps the ids it has.
void QJMenuClipboard::CopyInto(CCfgQJ32Editor& model, CCfgMenu& destination, const CCfgMenu& source, bool replaced)
{
    // The destination's ids are read now because CopyContent() replaces them with the source's.
    const int keptId = destination.uniqueId;
    const int keptSecondId = destination.entry0Menu;
    std::vector<int> keptPartitionIds;
    for (int p = 0; p < destination.SlotCount(); ++p)
        keptPartitionIds.push_back(destination.Partition(p)->uniqueId);
    CopyContent(destination, source);
    for (int p = 0; p < destination.SlotCount(); ++p)
    {
        CCfgPartition& partition = *destination.Partition(p);
        // A partition that has no id in the source stays without one. Otherwise, with kept ids 12
        // and -1 and source ids 40 and 41, a replacement gives the first partition 12 and the
        // second a new id.
        if (partition.uniqueId < 0)
            continue;
        const int kept = keptPartitionIds[static_cast<size_t>(p)];
        partition.uniqueId = replaced && kept >= 0 ? kept : model.AllocId();
    }
    destination.uniqueId = replaced ? keptId : model.AllocId();
    destination.entry0Menu = replaced ? keptSecondId : model.AllocId();
}

void QJMenuClipboard::Register(CCfgQJ32Editor& model, CCfgMenu& menu)
{
    if (menu.uniqueId >= 0)
        model.RegisterMenu(menu.uniqueId, &menu);
    for (int p = 0; p < menu.SlotCount(); ++p)
        if (menu.Partition(p)->uniqueId >= 0)
            model.RegisterPartition(menu.Partition(p)->uniqueId, menu.Partition(p));
}

// Gives the ids back to the pool but leaves them in the menu's fields, so the caller has to
// overwrite or empty the menu next.
void QJMenuClipboard::ReleaseIds(CCfgQJ32Editor& model, CCfgMenu& menu)
{
    for (int p = 0; p < menu.SlotCount(); ++p)
        if (menu.Partition(p)->uniqueId >= 0)
            model.ReleaseId(menu.Partition(p)->uniqueId);
    if (menu.uniqueId >= 0)
        model.ReleaseId(menu.uniqueId);
    if (menu.entry0Menu >= 0)
        model.ReleaseId(menu.entry0Menu);
}

void QJMenuClipboard::ClearMenu(CCfgQJ32Editor& model, CCfgMenu& menu)
{
    ReleaseIds(model, menu);
    EmptySlot(menu);
    menu.used = false;
}

// Does not release ids; the caller does that first, unless they have passed to another menu.
void QJMenuClipboard::EmptySlot(CCfgMenu& menu)
{
    const int slot = menu.slot;
    menu.Reset();
    menu.slot = slot;
}

// Moves the menus of slots from..to (in that order) by the offset, ids and
// all; the menus pushed out release their ids, the slots left become empty.
void QJMenuClipboard::ShiftSlots(CCfgQJ32Editor& model, CCfgPanelQJ32& panel, int firstSlot, int offset)
{
    const int last = QJMenuRules::kMenuRows - 1;
    const int count = offset < 0 ? -offset : offset;
    // Frees the menus about to be overwritten for good: the last ones when moving down, those from
    // firstSlot on when moving up. The count must not exceed the slots from firstSlot to the end;
    // both callers limit it.
    for (int lost = 0; lost < count; ++lost)
        ReleaseIds(model, *panel.Menu(offset > 0 ? last - lost : firstSlot + lost));
    // Goes from the end backwards so that each menu is read before its slot is overwritten. With
    // firstSlot 2 and offset 2, slot 5 takes slot 3, slot 4 takes slot 2, and slots 3 and 2 are
    // emptied. Moving up goes forwards for the same reason.
    if (offset > 0)
        for (int slot = last; slot >= firstSlot; --slot)
        {
            if (slot - offset >= firstSlot)
                CopyContent(*panel.Menu(slot), *panel.Menu(slot - offset));
            else
                EmptySlot(*panel.Menu(slot));
            Register(model, *panel.Menu(slot));
        }
    else
        for (int slot = firstSlot; slot <= last; ++slot)
        {
            if (slot + count <= last)
                CopyContent(*panel.Menu(slot), *panel.Menu(slot + count));
            else
                EmptySlot(*panel.Menu(slot));
            Register(model, *panel.Menu(slot));
        }
}

bool QJMenuClipboard::InsertRows(CCfgQJ32Editor& model, CCfgPanelQJ32& panel, int row, int count)
{
    const CCfgMenu* first = panel.Menu(row - 1);
    if (row == 1 && first != nullptr && LayoutName(model, first->layout) == "Single")
    {
        ShowMessageBox("A row can not be inserted before a menu with Single layout ");
        return false;
    }
    // Limits the shift to the rows from this one to the end: on the last row a count of 5 becomes
    // 1.
    ShiftSlots(model, panel, row - 1, std::min(count, QJMenuRules::kMenuRows - (row - 1)));
    return true;
}

bool QJMenuClipboard::DeleteRows(CCfgQJ32Editor& model, CCfgPanelQJ32& panel, int row, int count)
{
    // The menu that would move up to this row, looked up before anything changes: deleting 2 rows
    // at row 1 brings up slot 2, the menu of row 3.
    const CCfgMenu* incoming = panel.Menu(row - 1 + count);
    if (row == 1 && incoming != nullptr && LayoutKind(model, incoming->layout) == CCfgLayoutHdr::kExistingId)
    {
        ShowMessageBox("A menu with Existing layout can not be on the first menu");
        return false;
    }
    ShiftSlots(model, panel, row - 1, -std::min(count, QJMenuRules::kMenuRows - (row - 1)));
    return true;
}
