#pragma once

#include "EditorPluginAbi.h"
#include "PluginCopyMode.h"

#include <cstdint>

// The plug-in's one editor object: it keeps only the host's allocator pair
// and copies new representations into buffers that belong to the host.
class CPluginEditor
{
public:
    void Initialize(EDAllocFunction allocate, EDFreeFunction release);
    // 1 when *buffer now holds sourceLength bytes of source and *length is
    // sourceLength; 0 when nothing was done.
    int32_t Update(uint8_t** buffer, int32_t* length, const uint8_t* source, int32_t sourceLength) const;

private:
    uint8_t* Destination(uint8_t* current, int32_t currentLength, int32_t sourceLength) const;
    static void Copy(uint8_t* destination, const uint8_t* source, int32_t count);

    EDAllocFunction allocate_ = nullptr;
    EDFreeFunction release_ = nullptr;
};
