/*
 * Keeps the one installed panel locator in an atomic pointer that is swapped whole.
 */
#include "IPanelLocator.h"

#include <atomic>

namespace
{
std::atomic<IPanelLocator*> currentLocator{nullptr};
}

IPanelLocator* SetPanelLocator(IPanelLocator* locator)
{
    return currentLocator.exchange(locator);
}

IPanelLocator* ThePanelLocator()
{
    return currentLocator.load();
}
