/*
 * Replaces the content of a host's buffer, in place when the length is unchanged, otherwise
 * through a newly allocated buffer. The old buffer is released only after the copy, so a failed
 * allocation leaves the host's pointer and length as they were.
 */
#include "CPluginEditor.h"

#include <cstring>

void CPluginEditor::Initialize(EDAllocFunction allocate, EDFreeFunction release)
{
    allocate_ = allocate;
    release_ = release;
}

int32_t CPluginEditor::Update(uint8_t** buffer, int32_t* length, const uint8_t* source, int32_t sourceLength) const
{
    if (buffer == nullptr || length == nullptr || allocate_ == nullptr || release_ == nullptr)
        return 0;
    if (source == nullptr && sourceLength > 0)
        return 0;
    uint8_t* destination = Destination(*buffer, *length, sourceLength);
    if (destination == nullptr)
        return 0;
    Copy(destination, source, sourceLength);
    if (sourceLength != *length)
    {
        if (*buffer != nullptr)
            release_(*buffer);
        *buffer = destination;
        *length = sourceLength;
    }
    return 1;
}

uint8_t* CPluginEditor::Destination(uint8_t* current, int32_t currentLength, int32_t sourceLength) const
{
    // May be null, when the host has no buffer and both lengths are 0; Update then returns 0.
    if (sourceLength == currentLength)
        return current;
    // A buffer is never shrunk to nothing: Update returns 0 and the old content stays.
    if (sourceLength < 1)
        return nullptr;
    return static_cast<uint8_t*>(allocate_(sourceLength));
}

void CPluginEditor::Copy(uint8_t* destination, const uint8_t* source, int32_t count)
{
    // Also keeps a negative count from becoming a huge size_t.
    if (count <= 0)
        return;
    size_t size = size_t(count);
    if (PluginCopyModeOfLibrary() == PluginCopyMode::Bytes)
    {
        std::memcpy(destination, source, size);
        return;
    }
    // For the bytes 'A', 'B', 0, 'C', 'D' three are copied, the zero included, and the last two
    // are zero-filled.
    const void* zero = std::memchr(source, 0, size);
    size_t copied = zero != nullptr ? size_t(static_cast<const uint8_t*>(zero) - source) + 1 : size;
    std::memcpy(destination, source, copied);
    std::memset(destination + copied, 0, size - copied);
}
