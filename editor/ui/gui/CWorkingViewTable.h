#pragma once

#include "CWorkingViewPage.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

class CWorkingView;

// The working view's editors and embedded dialogs, keyed by the model
// text or view mode that selects them (the first model text of an editor
// serving several, such as "ZEB-64" for "ZEB-128"; see CViewModeRules).
// A mode whose key has no entry acts as an unknown model.
class CWorkingViewTable
{
public:
    using Creator = std::function<std::unique_ptr<CWorkingViewPage>(CWorkingView& view)>;

    struct Entry
    {
        std::string key;
        Creator create;
    };

    // The program's table, filled by RegisterWorkingViewPages.
    static CWorkingViewTable Program();

    // A second entry for a key replaces the first.
    void Register(const std::string& key, Creator create);
    const std::vector<Entry>& Entries() const { return entries_; }

private:
    std::vector<Entry> entries_;
};

// Adds every editor and dialog of the program to the table: the one place
// where a new editor is wired in.
void RegisterWorkingViewPages(CWorkingViewTable& table);
// The panel editors' pages (KOR, DYM, ZEB), by the key of their models.
void RegisterPanelEditorPages(CWorkingViewTable& table);
