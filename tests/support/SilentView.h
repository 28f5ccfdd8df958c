/*
 * Satisfies both host interfaces with empty actions and fixed answers, so that code needing a view
 * can run without one. The one thing it keeps is a count of ShowDymLists calls.
 */
#pragma once

#include "IDymListHost.h"
#include "IEditorHost.h"

#include <array>
#include <string>

// A working view that takes every call and shows nothing.
class SilentView : public IEditorHost, public IDymListHost
{
public:
    void CreateStandardButtons(int) override {}
    void SetStandardTemplateText(const std::string&) override {}
    void RedrawSourceCustomStatusToggle(int) override {}
    bool HasCommandButton(int) const override { return true; }
    void CreateCommandButton(const EditorCommandButton&) override {}
    void SetCommandContext(int, int, const std::string&, const std::string&) override {}
    void ClearExcludeGrids() override {}
    void SetCurrentEditor(int, const std::string&) override {}
    bool IsDeviceTabShown() const override { return false; }
    void ShowFirstTab() override {}
    // False comes back with the output array left as the caller passed it.
    bool EditLevelMap(const std::array<std::string, 16>&, bool, std::array<int, 16>&) override { return false; }
    // Counts calls, not lists: one call with four lists adds 1.
    void ShowDymLists(const std::array<CDymList*, 4>&, const std::array<ButtonRect, 4>&) override { ++listsShown; }
    int DymListWidth(int, const CDymList&) const override { return 0; }
    // -1 for any position, so no point hits a row.
    int DymListRowAt(int, int, int) const override { return -1; }

    int listsShown = 0;
};
