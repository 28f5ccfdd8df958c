#pragma once

#include "CGridCell.h"

#include <vector>

// Combo-box styles of the drop-down cells.
constexpr uint32_t CBS_DROPDOWN = 0x2;
constexpr uint32_t CBS_DROPDOWNLIST = 0x3;

// A drop-down cell: edited in a combo box offering the option strings.
class CGridCellCombo : public CGridCell
{
public:
    static constexpr const char* kClassName = "CGridCellCombo";

    const char* ClassName() const override { return kClassName; }

    bool Edit(int row, int col, const QRect& rect, QPoint point, int controlId, unsigned firstChar) override;
    IInPlaceEditor* GetEditWnd() const override;
    bool Draw(QPainter& painter, int row, int col, QRect rect, bool eraseBackground) override;
    QSize GetCellExtent() const override;

    void SetOptions(const std::vector<std::string>& options) { options_ = options; }
    const std::vector<std::string>& GetOptions() const { return options_; }
    void SetStyle(uint32_t style) { style_ = style; }
    uint32_t GetStyle() const { return style_; }

protected:
    // The request of this cell's editor, completed by a derived cell.
    InPlaceEditRequest EditRequest(int row, int col, const QRect& rect, unsigned firstChar) const;

private:
    std::vector<std::string> options_;
    uint32_t style_ = CBS_DROPDOWN;
};
