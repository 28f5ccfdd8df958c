/*
 * Keeps two lists in step so that one index yields a handle and its address; 256 bytes reserve 64
 * entries in each.
 */
#include "ByteBufferPair.h"

void ByteBufferPair::Init(size_t bytesPerArray)
{
    Clear();
    handles_.reserve(bytesPerArray / sizeof(uint32_t));
    addresses_.reserve(bytesPerArray / sizeof(uint32_t));
}

void ByteBufferPair::Append(uint32_t handle, uint32_t address)
{
    handles_.push_back(handle);
    addresses_.push_back(address);
}

void ByteBufferPair::Clear()
{
    handles_.clear();
    addresses_.clear();
}
