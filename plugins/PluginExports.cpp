/*
 * Exports two C functions that forward to one shared editor object. EDInitialize must come first,
 * since updates return 0 until both allocator functions are set.
 */
#include "CPluginEditor.h"

// The library's whole state: the host's allocator pair.
static CPluginEditor pluginEditor;

extern "C" __attribute__((visibility("default"))) void EDInitialize(EDAllocFunction allocate, EDFreeFunction release)
{
    pluginEditor.Initialize(allocate, release);
}

extern "C" __attribute__((visibility("default"))) int32_t
EDUpdateRepresentation(uint8_t** buffer, int32_t* length, const uint8_t* source, int32_t sourceLength)
{
    int32_t result = pluginEditor.Update(buffer, length, source, sourceLength);
    // Only the low byte decides, and the host receives exactly 1 or 0.
    return (result & 0xFF) == 1 ? 1 : 0;
}
