/*
 * Decides whether wide blocks run, from a processor check made once and an atomic switch that can
 * be set at any time.
 */
#include "ByteBlocks.h"

#include <atomic>

namespace
{

std::atomic<bool> keptNarrow{false};

bool ProcessorHasWideBlocks()
{
#if defined(__x86_64__)
    static const bool has = __builtin_cpu_supports("avx2") != 0;
    return has;
#else
    return false;
#endif
}

} // namespace

bool ByteBlocks::WideRuns()
{
    // Relaxed order is enough, as the flag publishes no other data.
    return ProcessorHasWideBlocks() && !keptNarrow.load(std::memory_order_relaxed);
}

void ByteBlocks::KeepNarrow(bool narrow)
{
    keptNarrow.store(narrow, std::memory_order_relaxed);
}
