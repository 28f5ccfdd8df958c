/*
 * Supplies the dialog's panel through one installed provider kept in a function-local static;
 * until SetProvider has run, Current returns an empty panel.
 */
#include "LabelPanel.h"

#include <utility>

namespace
{
LabelPanel::Provider& InstalledProvider()
{
    static LabelPanel::Provider provider;
    return provider;
}
} // namespace

void LabelPanel::SetProvider(Provider provider)
{
    InstalledProvider() = std::move(provider);
}

LabelPanel LabelPanel::Current()
{
    const Provider& provider = InstalledProvider();
    return provider ? provider() : LabelPanel{};
}
