/*
 * Creates entries of the kind the mode selects and finds stored ones by a linear search in list
 * order, so the first match wins. Index searches answer -1 and pointer look-ups null when nothing
 * matches. The pointers handed out stay owned by the list and die with Clear.
 */
#include "CFxnObjList.h"

#include "CFxnFxn.h"
#include "CGrpFxn.h"
#include "CPanelQJ32Fxn.h"

std::unique_ptr<CFxnObj> CFxnObjList::CreateObject() const
{
    if (mode_ == kQJ32Functions)
        return std::make_unique<CPanelQJ32Fxn>();
    if (mode_ == kGroups)
        return std::make_unique<CGrpFxn>();
    // SetMode checks nothing, so a mode outside the enum also ends up here.
    return std::make_unique<CFxnFxn>();
}

CFxnObj* CFxnObjList::GetAt(int index) const
{
    return index >= 0 && index < GetCount() ? objects_[static_cast<size_t>(index)].get() : nullptr;
}

int CFxnObjList::FindIndexByName(const std::string& name, int start) const
{
    // A negative start counts as 0; a start at or past the end finds nothing.
    for (int index = std::max(start, 0); index < GetCount(); ++index)
        if (GetAt(index)->name == name)
            return index;
    return -1;
}

int CFxnObjList::FindIndexByNumber(int start, int number) const
{
    for (int index = std::max(start, 0); index < GetCount(); ++index)
        if (GetAt(index)->number == number)
            return index;
    return -1;
}

CFxnObj* CFxnObjList::FindByNumber(int number) const
{
    return GetAt(FindIndexByNumber(0, number));
}

CFxnObj* CFxnObjList::FindFunction(int group, int opcode) const
{
    for (const auto& object : objects_)
    {
        // The operation code exists in panel functions only, so entries of another kind are passed
        // over.
        const auto* function = dynamic_cast<const CFxnFxn*>(object.get());
        if (function != nullptr && function->number == group && function->opcode == opcode)
            return object.get();
    }
    return nullptr;
}

int CFxnObjList::FindIndexByGroupId(int start, int groupId) const
{
    for (int index = std::max(start, 0); index < GetCount(); ++index)
    {
        const auto* definition = dynamic_cast<const CPanelQJ32Fxn*>(GetAt(index));
        if (definition != nullptr && definition->groupId == groupId)
            return index;
    }
    return -1;
}
