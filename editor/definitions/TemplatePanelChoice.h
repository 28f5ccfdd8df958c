#pragma once

#include "TemplatePanelSelectArgs.h"

#include <string>
#include <vector>

class CQvlDataStore;

// What the template chooser lists and selects: the other panels of the
// editor's model (the ZEB-64 family counts as one model) that are not
// edit-session keys, plus "None", in the order of a sorted list box.
class TemplatePanelChoice
{
public:
    static constexpr const char* kNone = "None";

    static std::vector<std::string> Entries(const TemplatePanelSelectArgs& args);
    // Index of the entry to select first: the first starting with the
    // current template's name, "None" without a template; -1 for none.
    static int InitialSelection(const std::vector<std::string>& entries, const std::string& templateName);
    // Stores the chosen entry's result in the record.
    static void Choose(TemplatePanelSelectArgs& args, const std::string& entry);
    // Every device of the store with its model, in catalogue order.
    static std::vector<TemplatePanelEntry> Catalogue(const CQvlDataStore& store);

private:
    static bool SameModelFamily(const std::string& model, const std::string& editorModel);
};
