#pragma once

#include "GridItem.h"
#include "IGridView.h"

#include <QFont>
#include <QFontMetrics>
#include <QPoint>
#include <QRect>
#include <QSize>

#include <cstdint>
#include <string>

class CGridCtrl;
class CGridDefaultCell;
class QPainter;

// One cell of a grid: its attributes, drawing, measuring, editing and
// mouse reactions. The base keeps the state; the standard cell adds the
// rest. Cells are created by class name (CGridCellFactory).
class CGridCellBase
{
public:
    CGridCellBase() = default;
    virtual ~CGridCellBase() = default;
    CGridCellBase(const CGridCellBase&) = delete;
    CGridCellBase& operator=(const CGridCellBase&) = delete;

    virtual const char* ClassName() const = 0;

    virtual void SetText(const std::string&) {}
    virtual void SetImage(int) {}
    virtual void SetData(std::intptr_t) {}
    virtual void SetState(unsigned state) { state_ = state; }
    virtual void SetFormat(uint32_t) {}
    virtual void SetTextClr(uint32_t) {}
    virtual void SetBackClr(uint32_t) {}
    virtual void SetFont(const LogFont*) {}
    virtual void SetMargin(unsigned) {}
    virtual void SetGrid(CGridCtrl*) {}
    virtual void SetCoords(int, int) {}

    virtual std::string GetText() const { return {}; }
    virtual int GetImage() const { return -1; }
    virtual std::intptr_t GetData() const { return 0; }
    virtual unsigned GetState() const { return state_; }
    virtual uint32_t GetFormat() const { return 0; }
    virtual uint32_t GetTextClr() const { return CLR_DEFAULT; }
    virtual uint32_t GetBackClr() const { return CLR_DEFAULT; }
    virtual const LogFont* GetFont() const { return nullptr; }
    virtual QFont GetFontObject() const;
    virtual CGridCtrl* GetGrid() const { return nullptr; }
    virtual IInPlaceEditor* GetEditWnd() const { return nullptr; }
    virtual unsigned GetMargin() const { return 0; }
    // The grid's default cell for this cell's kind; null without a grid.
    virtual CGridDefaultCell* GetDefaultCell() const;
    virtual bool IsDefaultFont() const { return true; }
    virtual bool IsEditing() const { return false; }

    bool IsFocused() const { return (GetState() & GVIS_FOCUSED) != 0; }
    bool IsFixed() const { return (GetState() & GVIS_FIXED) != 0; }
    bool IsFixedCol() const { return (GetState() & GVIS_FIXEDCOL) != 0; }
    bool IsFixedRow() const { return (GetState() & GVIS_FIXEDROW) != 0; }
    bool IsSelected() const { return (GetState() & GVIS_SELECTED) != 0; }
    bool IsReadOnly() const { return (GetState() & GVIS_READONLY) != 0; }
    bool IsModified() const { return (GetState() & GVIS_MODIFIED) != 0; }
    bool IsDropHighlighted() const { return (GetState() & GVIS_DROPHILITED) != 0; }

    // Takes over every attribute of the other cell (the grid's assignment).
    void CopyFrom(const CGridCellBase& other);
    virtual void Reset() { state_ = 0; }

    // The rectangle has its right and bottom on the grid lines.
    virtual bool Draw(QPainter& painter, int row, int col, QRect rect, bool eraseBackground);
    virtual QRect GetTextRect(QRect rect) const;
    virtual QSize GetTextExtent(const std::string& text) const;
    virtual QSize GetCellExtent() const;

    virtual bool Edit(int, int, const QRect&, QPoint, int, unsigned) { return false; }
    virtual bool ValidateEdit(const std::string&) { return true; }
    virtual void EndEdit() {}
    virtual void OnEndEdit() {}

    virtual void OnMouseEnter() {}
    virtual void OnMouseOver() {}
    virtual void OnMouseLeave() {}
    // True when the click changed the cell's value (a check box toggled).
    virtual bool OnClick(QPoint) { return false; }
    virtual void OnClickDown(QPoint) {}
    virtual void OnRClick(QPoint) {}
    virtual void OnDblClick(QPoint) {}

protected:
    QFontMetrics Metrics() const;

private:
    void DrawSortArrow(QPainter& painter, int col, QRect& rect) const;
    void DrawFixedEdge(QPainter& painter, int row, int col, QRect& rect) const;

    unsigned state_ = 0;
};
