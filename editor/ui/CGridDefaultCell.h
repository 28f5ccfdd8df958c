#pragma once

#include "CGridCell.h"

// The default attributes of one kind of cell of a grid (normal, fixed row,
// fixed column, corner): format, colours, font, margin and the size new
// rows and columns get.
class CGridDefaultCell : public CGridCell
{
public:
    static constexpr const char* kClassName = "CGridDefaultCell";
    static constexpr uint32_t kDefaultFormat = DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX | DT_END_ELLIPSIS;

    CGridDefaultCell();

    const char* ClassName() const override { return kClassName; }

    void SetData(std::intptr_t) override {}
    void SetState(unsigned) override {}
    unsigned GetState() const override { return CGridCellBase::GetState() | GVIS_READONLY; }
    // Measures the margin and the default size with the new font.
    void SetFont(const LogFont* font) override;
    const LogFont* GetFont() const override { return &font_; }
    QFont GetFontObject() const override { return font_.font; }

    int GetStyle() const { return style_; }
    void SetStyle(int style) { style_ = style; }
    int GetWidth() const { return width_; }
    int GetHeight() const { return height_; }
    void SetWidth(int width) { width_ = width; }
    void SetHeight(int height) { height_ = height; }

private:
    int width_ = 30;
    int height_ = 10;
    LogFont font_;
    int style_ = 0;
};
