#pragma once

#include "GridMenus.h"

#include <QPoint>
#include <QRect>

#include <cstdint>
#include <string>
#include <vector>

enum class GridCursor
{
    Arrow,
    SizeWE,
    SizeNS
};

// What a cell asks for when its in-place editor opens.
struct InPlaceEditRequest
{
    enum Kind
    {
        kEdit,
        kCombo,
        kColourCombo
    };

    Kind kind = kEdit;
    int row = -1;
    int column = -1;
    QRect rect;
    uint32_t style = 0;
    std::string text;
    unsigned firstChar = 0;
    int limit = 0;
    std::vector<std::string> options;
    std::vector<uint32_t> colours;
    uint32_t textColour = 0;
    uint32_t backColour = 0;
};

// An open in-place editor; it deletes itself after it told the grid the
// result.
class IInPlaceEditor
{
public:
    virtual ~IInPlaceEditor() = default;
    // Commits and closes.
    virtual void EndEdit() = 0;
    // A character typed while the editor is already open.
    virtual void SendChar(unsigned character) = 0;
    // An editor with an edit field that can take a paste.
    virtual bool CanPaste() const = 0;
    virtual void Paste() = 0;
    // Closes without telling the grid, which is going away.
    virtual void Abandon() = 0;
};

// The window that shows a grid: the grid asks it for what only a window
// can do. A grid without a window runs all its rules and draws nothing.
class IGridView
{
public:
    virtual ~IGridView() = default;
    // An empty rectangle repaints everything.
    virtual void InvalidateRect(const QRect& rect) = 0;
    virtual void ScrollBarsChanged() = 0;
    virtual void SetCursorShape(GridCursor cursor) = 0;
    virtual void CaptureMouse(bool capture) = 0;
    virtual void StartDragTimer(int intervalMs) = 0;
    virtual void StopDragTimer() = 0;
    // The mouse pointer in client coordinates.
    virtual QPoint CursorPosition() const = 0;
    virtual void TakeFocus() = 0;
    // Tab without an edit: the dialog's next control gets the focus.
    virtual void MoveDialogFocus() = 0;
    // Shows the menu at the client point and returns the chosen command, 0 for none.
    virtual int TrackPopupMenu(const GridMenu& menu, QPoint clientPoint, bool pasteEnabled) = 0;
    virtual IInPlaceEditor* OpenEditor(const InPlaceEditRequest& request) = 0;
};
