#pragma once

#include <cstdint>

// The two C entry points every editor plug-in library exports, and the
// allocator pair the host hands it. Shared by the host and the plug-ins.
extern "C"
{
    typedef void* (*EDAllocFunction)(int32_t size);
    typedef void (*EDFreeFunction)(void* buffer);
    typedef void (*EDInitializeFunction)(EDAllocFunction allocate, EDFreeFunction release);
    typedef int32_t (*EDUpdateRepresentationFunction)(uint8_t** buffer, int32_t* length, const uint8_t* source,
                                                      int32_t sourceLength);
}

inline constexpr const char* kEDInitializeName = "EDInitialize";
inline constexpr const char* kEDUpdateRepresentationName = "EDUpdateRepresentation";
