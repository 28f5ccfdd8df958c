#include "CGlobalSrcDstEdit.h"

#include "CSrcDestDeviceList.h"

std::string CGlobalSrcDstEdit::ApplySourceEdits(const std::string& name) const
{
    return ApplyEdits(name, kSourceRemoved, kSourceRenamed);
}

std::string CGlobalSrcDstEdit::ApplyDestinationEdits(const std::string& name) const
{
    return ApplyEdits(name, kDestinationRemoved, kDestinationRenamed);
}

std::string CGlobalSrcDstEdit::ApplyEdits(const std::string& name, int removedKind, int renamedKind) const
{
    std::string current = name;
    for (const edit_message& entry : entries_)
    {
        // A panel text names the device without the blanks the list pads
        // its name with.
        if (CSrcDestDeviceList::WithoutTrailingSpace(entry.oldName) ==
            CSrcDestDeviceList::WithoutTrailingSpace(current))
        {
            if (entry.kind == removedKind)
            {
                current.clear();
                NoteRemoval(name);
            }
            else if (entry.kind == renamedKind)
                current = entry.newName;
        }
        if (current.empty())
            break;
    }
    return current;
}

void CGlobalSrcDstEdit::NoteRemovalsOf(const std::string& panel)
{
    notedPanel_ = panel;
    namesNotedOfPanel_.clear();
}

void CGlobalSrcDstEdit::NoteRemoval(const std::string& name) const
{
    if (!notedPanel_.empty() && namesNotedOfPanel_.insert(name).second)
        removals_.push_back({notedPanel_, name});
}

void CGlobalSrcDstEdit::ClearNotedRemovals()
{
    NoteRemovalsOf(std::string());
    removals_.clear();
}
