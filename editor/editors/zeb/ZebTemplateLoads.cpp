/*
 * Keeps a per-thread tally that callers must check and raise themselves; counting never refuses.
 */
#include "ZebTemplateLoads.h"

namespace
{
thread_local int t_loads = 0;
} // namespace

void ZebTemplateLoads::Reset()
{
    t_loads = 0;
}

bool ZebTemplateLoads::Allowed()
{
    return t_loads < kMaxLoads;
}

void ZebTemplateLoads::Count()
{
    ++t_loads;
}

int ZebTemplateLoads::Loaded()
{
    return t_loads;
}
