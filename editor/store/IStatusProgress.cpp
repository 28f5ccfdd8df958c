/*
 * Keeps one factory for the whole process; installing another hands back the old one, so a caller
 * can restore it later.
 */
#include "IStatusProgress.h"

#include <utility>

namespace
{

IStatusProgress::Factory& TheFactory()
{
    static IStatusProgress::Factory factory;
    return factory;
}

} // namespace

IStatusProgress::Factory IStatusProgress::SetFactory(Factory factory)
{
    return std::exchange(TheFactory(), std::move(factory));
}

std::unique_ptr<IStatusProgress> IStatusProgress::Make()
{
    return TheFactory() ? TheFactory()() : nullptr;
}
