#pragma once

#include <cstddef>
#include <cstdint>

// The program's allocator for store data: buffers read from the store, and
// the buffers plug-ins replace, come from here and go back here, so that one
// side may allocate what the other frees.
extern "C"
{
    // A new buffer of `size` bytes; null for a size below 1.
    void* HostAlloc(int32_t size);
    // Returns a buffer; null is ignored.
    void HostFree(void* buffer);
}

// A buffer of at least one byte, so that even empty data has a buffer.
uint8_t* HostAllocData(size_t size);
