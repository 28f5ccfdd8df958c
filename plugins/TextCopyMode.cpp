/*
 * Makes the library it is linked into copy representations as text.
 */
#include "PluginCopyMode.h"

PluginCopyMode PluginCopyModeOfLibrary()
{
    return PluginCopyMode::Text;
}
