/*
 * Replays the journal on one device name, in entry order, each entry meeting the name the earlier
 * ones left. Sources and destinations share the journal and differ only in the kinds they react
 * to. Removals met on the way are collected per panel, provided that NoteRemovalsOf has named the
 * panel first.
 */
#include "CGlobalSrcDstEdit.h"

#include "CSrcDestDeviceList.h"

std::string CGlobalSrcDstEdit::ApplySourceEdits(const std::string& name, const std::string& place) const
{
    return ApplyEdits(name, place, kSourceRemoved, kSourceRenamed);
}

std::string CGlobalSrcDstEdit::ApplyDestinationEdits(const std::string& name, const std::string& place) const
{
    return ApplyEdits(name, place, kDestinationRemoved, kDestinationRenamed);
}

std::string CGlobalSrcDstEdit::ApplyEdits(const std::string& name, const std::string& place, int removedKind,
                                          int renamedKind) const
{
    std::string current = name;
    bool textName = true;
    for (const edit_message& entry : entries_)
    {
        // A panel text names the device without the blanks that pad an
        // 8-character name; a name an entry gave is the list's own.
        const bool same =
            textName ? CSrcDestDeviceList::IsSameTextName(current, entry.oldName) : entry.oldName == current;
        if (same)
        {
            if (entry.kind == removedKind)
            {
                current.clear();
                // Noted under the name the panel holds, not under the one earlier renames made of
                // it.
                NoteRemoval(name, place);
            }
            else if (entry.kind == renamedKind)
            {
                // Later entries now see the new name: with A to B followed by B to C, A comes out
                // as C.
                current = entry.newName;
                textName = false;
            }
        }
        // Nothing is left to follow. A rename to an empty text ends here too, but without a noted
        // removal.
        if (current.empty())
            break;
    }
    return current;
}

bool CGlobalSrcDstEdit::MayChangeNamesIn(std::string_view text) const
{
    for (const edit_message& entry : entries_)
    {
        const bool deviceEdit = entry.kind == kSourceRemoved || entry.kind == kSourceRenamed ||
                                entry.kind == kDestinationRemoved || entry.kind == kDestinationRenamed;
        // A plain substring test, so it may say yes too often: an old name CAM1 is also found in
        // CAM12.
        if (deviceEdit && text.find(CSrcDestDeviceList::WithoutTrailingSpace(entry.oldName)) != std::string_view::npos)
            return true;
    }
    return false;
}

void CGlobalSrcDstEdit::NoteRemovalsOf(const std::string& panel)
{
    notedPanel_ = panel;
    notedOfPanel_.clear();
}

void CGlobalSrcDstEdit::NoteRemoval(const std::string& name, const std::string& place) const
{
    // Without a current panel nothing is noted. The set refuses a name and place it already holds,
    // which keeps one removal per place.
    if (!notedPanel_.empty() && notedOfPanel_.emplace(name, place).second)
        removals_.push_back({notedPanel_, name, place});
}

void CGlobalSrcDstEdit::ClearNotedRemovals()
{
    // The empty panel name also turns noting off until the next panel is named.
    NoteRemovalsOf(std::string());
    removals_.clear();
}
