#pragma once

#include "CVarcEditor.h"

#include <functional>
#include <memory>
#include <string>

// The model table: which editor class owns a device model's configuration
// text and how a programming run refreshes the stored text before sending
// it. Editors register their classes by class name; the table then makes
// them by model text (exact, case-sensitive).
class CEditorFactory
{
public:
    enum Refresh
    {
        kRefreshByEditor,    // a temporary editor opens the stored entry and stores it back
        kExportFromStore,    // not refreshed; the editor's export writes the transfer file
        kControllerLoadSave, // the controller model loads the stored text and saves it back
        kQJRequest           // not refreshed here; the QJ manager programs it
    };

    struct Model
    {
        const char* model;
        const char* editorClass;
        Refresh refresh;
    };

    using Creator = std::function<std::unique_ptr<CVarcEditor>()>;

    // Null for a model that is not programmed.
    static const Model* FindModel(const std::string& model);
    // A second creator for the same class is refused (false).
    static bool Register(const std::string& editorClass, Creator creator);
    static void Unregister(const std::string& editorClass);
    // A new editor of the model's class; null for an unknown model or a
    // class nobody registered.
    static std::unique_ptr<CVarcEditor> Create(const std::string& model);
    // A new editor of the class; null when nobody registered it.
    static std::unique_ptr<CVarcEditor> CreateByClass(const std::string& editorClass);
};
