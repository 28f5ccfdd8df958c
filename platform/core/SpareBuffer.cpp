/*
 * Passes one spare buffer between callers under a mutex: taking moves it out, so no two callers
 * hold it, and offering keeps only a larger one.
 */
#include "SpareBuffer.h"

#include <mutex>
#include <utility>

namespace
{

struct KeptBuffer
{
    std::mutex lock;
    SpareBuffer::Bytes bytes;
};

KeptBuffer& Kept()
{
    static KeptBuffer* const kept = new KeptBuffer;
    return *kept;
}

} // namespace

SpareBuffer::Bytes SpareBuffer::TakeAtLeast(std::size_t size)
{
    KeptBuffer& kept = Kept();
    const std::lock_guard<std::mutex> locked(kept.lock);
    if (kept.bytes.data == nullptr || kept.bytes.size < size)
        return {};
    // Resets the size too: a stale one would make Offer turn down smaller buffers.
    return std::exchange(kept.bytes, {});
}

void SpareBuffer::Offer(Bytes bytes)
{
    KeptBuffer& kept = Kept();
    const std::lock_guard<std::mutex> locked(kept.lock);
    if (bytes.data != nullptr && bytes.size > kept.bytes.size)
        kept.bytes = std::move(bytes);
}
