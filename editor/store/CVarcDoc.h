#pragma once

#include <string>

// The editor's document.
class CVarcDoc
{
public:
    // The device model text of a data-store type; empty for a type that is
    // no device model. Exact, case-sensitive comparison.
    static std::string PluginToModelName(std::string pluginName);
};
