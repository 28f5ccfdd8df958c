#pragma once

#include "IEditorHost.h"
#include "ZebGpioLines.h"
#include "ZebGridRows.h"

#include <map>
#include <optional>

// A working view for the grid and GPIO faces: it keeps copies of the rows
// it was last told to show and where the grids were placed, and answers
// hit tests with a fixed row.
class ZebGridHost : public IEditorHost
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
    bool EditLevelMap(const std::array<std::string, 16>&, bool, std::array<int, 16>&) override { return false; }

    void PlacePanelGrid(int side, const ButtonRect& rect) override { placed[side] = rect; }
    void ShowGridRows(int side, const ZebGridRows& rows) override { shown.insert_or_assign(side, rows); }
    void ShowGpioLines(const ZebGpioLines& lines) override { gpio = lines; }
    int PanelGridRowAt(int, int, int) override { return rowUnderPoint; }

    std::map<int, ButtonRect> placed;
    std::map<int, ZebGridRows> shown;
    std::optional<ZebGpioLines> gpio;
    int rowUnderPoint = -1;
};
