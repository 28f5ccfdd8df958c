/*
 * Wraps malloc and free, so buffers from either allocating function go back through HostFree.
 */
#include "HostAllocator.h"

#include <cstdlib>

extern "C" void* HostAlloc(int32_t size)
{
    return size >= 1 ? std::malloc(size_t(size)) : nullptr;
}

extern "C" void HostFree(void* buffer)
{
    std::free(buffer);
}

uint8_t* HostAllocData(size_t size)
{
    // malloc(0) may return null, so empty data asks for one byte.
    return static_cast<uint8_t*>(std::malloc(size > 0 ? size : 1));
}
