#include "CGlobalSrcDstEdit.h"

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
        if (entry.oldName == current)
        {
            if (entry.kind == removedKind)
                current.clear();
            else if (entry.kind == renamedKind)
                current = entry.newName;
        }
        if (current.empty())
            break;
    }
    return current;
}
