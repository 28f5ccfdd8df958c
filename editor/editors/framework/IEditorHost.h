#pragma once

#include "CButtonDef.h"

#include <array>
#include <string>
#include <vector>

class ZebGpioLines;
class ZebGridRows;

// A command button of the editors, as the working view creates it.
struct EditorCommandButton
{
    enum Kind
    {
        kOwnerDrawn,
        kPlain,
        kCheckBox
    };

    const char* caption;
    int id;
    bool visible;
    Kind kind;
    bool multiLine;
};

// What an editor shown in the working view does with widgets: the working
// view implements it; editors without a view (heap editors, workers) have
// none and leave widgets alone.
class IEditorHost
{
public:
    virtual ~IEditorHost() = default;

    // Standard buttons of the panel face.
    virtual void CreateStandardButtons(int showMask) = 0;
    virtual void SetStandardTemplateText(const std::string& text) = 0;
    virtual void RedrawSourceCustomStatusToggle(int colourSet) = 0;

    // Command buttons: created once, then kept.
    virtual bool HasCommandButton(int id) const = 0;
    virtual void CreateCommandButton(const EditorCommandButton& button) = 0;
    virtual void SetCommandContext(int buttonId, int editorId, const std::string& deviceName,
                                   const std::string& caption) = 0;

    // The two exclude grids: column 1 of every row below the header emptied.
    virtual void ClearExcludeGrids() = 0;

    // The working view's current editor.
    virtual void SetCurrentEditor(int editorId, const std::string& deviceName) = 0;

    // Tab strip: true when the tab shown is a device tab of the main tab
    // list; switching to the first tab runs the leave step of the tab shown.
    virtual bool IsDeviceTabShown() const = 0;
    // True also when the fixed tab shown holds changes that only leaving it
    // stores: rows of the source or destination list, marks or names of
    // the bins or categories.
    virtual bool ShownTabHoldsEdit() const { return IsDeviceTabShown(); }
    virtual void ShowFirstTab() = 0;
    // The index of the tab shown, and showing a tab by its index as a
    // click on it does.
    virtual int ShownTab() const { return 0; }
    virtual void ShowTab(int) {}

    // Level map dialog: the 16 logical levels mapped to physical ones.
    virtual bool EditLevelMap(const std::array<std::string, 16>& levelNames, bool eightLevels,
                              std::array<int, 16>& levelMap) = 0;

    // Standard button by its place in the set (0 OK ... 12 description box):
    // where it sits and whether it shows, the text drawn over its picture,
    // and the picture set (0, 1 or 2) it draws.
    virtual void PlaceStandardButton(int, const ButtonRect&, bool) {}
    virtual void SetStandardButtonText(int, const std::string&) {}
    virtual void SetStandardButtonColourSet(int, int) {}

    // Exclude lists (0 sources, 1 destinations): the grid placed with its
    // top-left corner at the rectangle's, as high as it; the result is the
    // grid's right edge (the rectangle's own right edge when not shown).
    virtual int PlaceExcludeGrid(int, const ButtonRect& rect) { return rect.right; }
    // The grid shows the current editor's list, row 1 onwards.
    virtual void ShowExcludeList(int, const std::vector<std::string>&) {}
    // The grid row (0 = header) under a point of the working view; -1 none.
    virtual int ExcludeRowAt(int, int, int) { return -1; }

    // Grids under the grid-panel, GPIO and ZEB-48/32 faces (0 sources,
    // 1 destinations, 2 GPIO lines): placed at the rectangle, showing the rows
    // of the editor on screen; the row (0 = header) under a point of the
    // view, -1 none.
    virtual void PlacePanelGrid(int, const ButtonRect&) {}
    virtual void ShowGridRows(int, const ZebGridRows&) {}
    virtual void ShowGpioLines(const ZebGpioLines&) {}
    virtual int PanelGridRowAt(int, int, int) { return -1; }

    // Repaint of the panel face: all of it, or one rectangle.
    virtual void RepaintFace() {}
    virtual void RepaintRect(const ButtonRect&) {}
    // A rectangle repainted once the delay has passed, without holding up
    // the caller: a display wipes its cells one after another.
    virtual void RepaintRectAfter(const ButtonRect& rect, int /*delayMs*/) { RepaintRect(rect); }
};
