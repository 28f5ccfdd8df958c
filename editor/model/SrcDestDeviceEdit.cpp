/*
 * Brackets a change to a list slot: the constructor calls BeginEdit and End calls EndEdit once,
 * with a null list_ marking an object that has nothing left to end.
 */
#include "SrcDestDeviceEdit.h"

#include "CSrcDestDeviceList.h"

#include <utility>

SrcDestDeviceEdit::SrcDestDeviceEdit(CSrcDestDeviceList& list, int slot) : list_(&list), slot_(slot)
{
    list_->BeginEdit(slot_);
}

SrcDestDeviceEdit::~SrcDestDeviceEdit()
{
    End();
}

// Emptying the source keeps its destructor from ending the edit that this object now owns.
SrcDestDeviceEdit::SrcDestDeviceEdit(SrcDestDeviceEdit&& other) noexcept
    : list_(std::exchange(other.list_, nullptr)), slot_(std::exchange(other.slot_, -1))
{
}

SrcDestDeviceEdit& SrcDestDeviceEdit::operator=(SrcDestDeviceEdit&& other) noexcept
{
    if (&other != this)
    {
        // The edit held so far must be ended before its list and slot are overwritten.
        End();
        list_ = std::exchange(other.list_, nullptr);
        slot_ = std::exchange(other.slot_, -1);
    }
    return *this;
}

CSrcDestDeviceDef* SrcDestDeviceEdit::Get() const
{
    return list_ != nullptr ? list_->RecordInSlot(slot_) : nullptr;
}

void SrcDestDeviceEdit::End()
{
    if (list_ != nullptr)
        list_->EndEdit(slot_);
    list_ = nullptr;
}
