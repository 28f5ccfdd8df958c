/*
 * Keeps one model pointer per thread; each Scope restores the pointer it found, so scopes can
 * nest.
 */
#include "ICfgModelContext.h"

namespace
{
thread_local ICfgModelContext* currentModel = nullptr;
}

ICfgModelContext* ICfgModelContext::Current()
{
    return currentModel;
}

ICfgModelContext::Scope::Scope(ICfgModelContext* context) : previous_(currentModel)
{
    currentModel = context;
}

ICfgModelContext::Scope::~Scope()
{
    currentModel = previous_;
}
