#pragma once

#include <string>

// The base editor of every device editor.
class CVarcEditor {
public:
    // The data-store type (and plug-in name) of a device model; empty for an
    // unknown model. Exact, case-sensitive comparison.
    static std::string ModelToPluginName(const std::string& model);
    // Turns a device name into the key of its edit-session copy, in place.
    static void MakeStoreKey(std::string& name);
    // True for an edit-session key: at least one character, the last "$".
    static bool IsStoreKey(const std::string& name);
};
