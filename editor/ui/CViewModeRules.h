#pragma once

#include "CWorkingViewGrids.h"

#include <string>
#include <vector>

// What the working view does in each view mode: which editor is current,
// which grids show, and which mouse events reach the editor. Modes are the
// fixed view names ("mainview", "srcdesteditor", ...) or a device model.
class CViewModeRules
{
public:
    // The key of the editor that serves the mode (the first model text of
    // its class, such as "ZEB-64" for "ZEB-128"), or empty when the mode
    // has no current editor (overview, panels, dialogs, unknown models).
    static std::string EditorKey(const std::string& mode);
    // The key of the embedded page that shows the mode (editor, dialog or
    // panel), or empty for the overview and unknown modes.
    static std::string PageKey(const std::string& mode);
    static bool IsQJModel(const std::string& mode);
    static bool IsControllerModel(const std::string& mode);
    static bool IsDymModel(const std::string& mode);
    // Panel, DYM and QJ modes: a button-up (or a drop) reaches the editor.
    static bool ForwardsButtonUp(const std::string& mode);
    static bool ForwardsMouseMove(const std::string& mode);
    static bool ForwardsDoubleClick(const std::string& mode);
    // A right click on the inherit button clears the default destination.
    static bool ClearsDefaultDestination(const std::string& mode);
    static std::vector<CWorkingViewGrids::Grid> GridsShown(const std::string& mode);
    // The grid an editor's panel-grid call names (0 sources, 1 destinations,
    // 2 GPIO lines) in the mode; kGridCount when the mode has none there.
    static CWorkingViewGrids::Grid PanelGrid(const std::string& mode, int side);
};
