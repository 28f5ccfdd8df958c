/*
 * Pastes the source-group keys of one panel editor into another. The target's own source keys are
 * cleared first, then the copied ones are written slot by slot, keeping their index. Unless every
 * key is overwritten, source names and aux assignments follow.
 */
#include "SourceKeyPaste.h"

#include "CButtonList.h"
#include "CVarcEditor.h"
#include "CZeb48Editor.h"

namespace
{
constexpr int kNone = -1;
} // namespace

void SourceKeyPaste::Paste(const CVarcEditor& source, CVarcEditor& target, bool overwriteEveryKey)
{
    // Clearing must come first: it sets the group to kNone, which lets CopySourceKeys refill those
    // slots, and done later it would wipe the keys just copied.
    ClearSourceKeys(target.keyList);
    CopySourceKeys(source.keyList, target.keyList, overwriteEveryKey);
    if (overwriteEveryKey)
        return;
    // The call in the argument also changes the target, replacing its source names before any
    // assignment is copied.
    CopyAuxAssignments(source.keyList, target.keyList, TakeSourceNames(source, target));
}

// The ZEB-48 and ZEB-32 keep blank names, as many as the copied panel has;
// -1 for panels without such a list.
int SourceKeyPaste::TakeSourceNames(const CVarcEditor& source, CVarcEditor& target)
{
    const auto* from = dynamic_cast<const CZeb48Editor*>(&source);
    auto* to = dynamic_cast<CZeb48Editor*>(&target);
    if (from == nullptr || to == nullptr)
        return -1;
    // Only the number of entries is taken over; the target's former names are discarded.
    to->sourceEntries.assign(from->sourceEntries.size(), CZeb48Editor::Names());
    return static_cast<int>(to->sourceEntries.size());
}

void SourceKeyPaste::ClearSourceKeys(CButtonList& keys)
{
    for (int index = 0; index < keys.GetSlotCount(); ++index)
    {
        if (keys.IsButtonUsed(index) == 0 || keys.GetFunctionGroup(index) != kSourceGroup)
            continue;
        keys.SetFunctionNumber(index, kNone);
        keys.SetFunctionGroup(index, kNone);
        keys.SetButtonLabel1(index, std::string());
        keys.SetButtonLabel2(index, std::string());
    }
}

void SourceKeyPaste::CopySourceKeys(const CButtonList& from, CButtonList& to, bool overwriteEveryKey)
{
    for (int index = 0; index < from.GetSlotCount(); ++index)
    {
        if (from.IsButtonUsed(index) == 0 || from.GetFunctionGroup(index) != kSourceGroup)
            continue;
        // Without overwriting, a target key that still has a function group is kept.
        if (!overwriteEveryKey && to.GetFunctionGroup(index) != kNone)
            continue;
        CButtonDef record;
        from.CopyButtonTo(index, record);
        to.CopyButtonFrom(index, record);
    }
}

void SourceKeyPaste::CopyAuxAssignments(const CButtonList& from, CButtonList& to, int count)
{
    // The count is an exclusive end, so the -1 from TakeSourceNames for other panels copies
    // nothing.
    for (int index = kFirstAuxKey; index < count; ++index)
        to.SetAltAssignment(index, from.GetAltAssignment(index));
}
