#pragma once

// Enters the ZEB panel editors in the editor factory, so that the
// document and the data store make them by model text.
class ZebEditorRegistry
{
public:
    // Classes already registered are left as they are.
    static void RegisterAll();
};
