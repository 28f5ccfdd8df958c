#pragma once

#include <string>
#include <vector>

// A device of the data store's catalogue as the template chooser sees it.
struct TemplatePanelEntry
{
    std::string name;
    // The store's model text: a ZEB-64 with extension modules reads
    // "ZEB-128" or "ZEB-192".
    std::string model;
};

// "Select Panel For Template": a panel editor asks which stored panel its
// keys are inherited from.
// In: the open editor's model, the edited panel's own name, its current
// template (empty for none) and the catalogue to choose from.
// Out, after IDOK: templateName is the chosen panel, empty when "None" was
// chosen (noneChosen is then set and the editor toggles its template view);
// with nothing selected it stays the current template. IDCANCEL changes
// nothing.
struct TemplatePanelSelectArgs
{
    std::string editorModel;
    std::string panelName;
    std::string templateName;
    std::vector<TemplatePanelEntry> catalogue;
    bool noneChosen = false;
};
