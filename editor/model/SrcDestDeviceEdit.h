#pragma once

#include <cstddef>

class CSrcDestDeviceDef;
class CSrcDestDeviceList;

// A stored record of a device list handed out for changing in place. While
// it lives the list's look-ups check the record first, and when it ends the
// list takes the record's key, name and use into its look-up tables again,
// so that look-ups stay exact without scanning. It reads as a pointer to
// the record (null when nothing was found); a plain pointer taken from it
// is for reading only.
class SrcDestDeviceEdit
{
public:
    SrcDestDeviceEdit() = default;
    SrcDestDeviceEdit(std::nullptr_t) {}
    SrcDestDeviceEdit(CSrcDestDeviceList& list, int slot);
    ~SrcDestDeviceEdit();
    SrcDestDeviceEdit(SrcDestDeviceEdit&& other) noexcept;
    SrcDestDeviceEdit& operator=(SrcDestDeviceEdit&& other) noexcept;
    SrcDestDeviceEdit(const SrcDestDeviceEdit&) = delete;
    SrcDestDeviceEdit& operator=(const SrcDestDeviceEdit&) = delete;

    CSrcDestDeviceDef* Get() const;
    CSrcDestDeviceDef* operator->() const { return Get(); }
    CSrcDestDeviceDef& operator*() const { return *Get(); }
    operator const CSrcDestDeviceDef*() const { return Get(); }

private:
    void End();

    CSrcDestDeviceList* list_ = nullptr;
    int slot_ = -1;
};
