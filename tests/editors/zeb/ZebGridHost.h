#pragma once

#include "SilentView.h"
#include "IEditorHost.h"
#include "ZebGpioLines.h"
#include "ZebGridRows.h"

#include <map>
#include <optional>

// A working view for the grid and GPIO faces: it keeps copies of the rows
// it was last told to show and where the grids were placed, and answers
// hit tests with a fixed row.
class ZebGridHost : public SilentView
{
public:
    void PlacePanelGrid(int side, const ButtonRect& rect) override { placed[side] = rect; }
    void ShowGridRows(int side, const ZebGridRows& rows) override { shown.insert_or_assign(side, rows); }
    void ShowGpioLines(const ZebGpioLines& lines) override { gpio = lines; }
    int PanelGridRowAt(int, int, int) override { return rowUnderPoint; }

    std::map<int, ButtonRect> placed;
    std::map<int, ZebGridRows> shown;
    std::optional<ZebGpioLines> gpio;
    int rowUnderPoint = -1;
};
