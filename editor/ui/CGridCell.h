/*
 * Holds one cell's contents and appearance, with marker values for whatever the cell leaves to the
 * grid's default cell. The setters store values as given, and the fallback happens on reading. A
 * cell needs its grid set before it can resolve defaults or open an editor. Derived cells can
 * reuse the editing path through OpenEditor and SetEditing.
 */
#pragma once

#include "CGridCellBase.h"

#include <memory>

// The standard cell: text, user data, image, format, colours, own font and
// margin, edited in a single-line in-place edit.
class CGridCell : public CGridCellBase
{
public:
    static constexpr const char* kClassName = "CGridCell";

    CGridCell();
    ~CGridCell() override;

    const char* ClassName() const override { return kClassName; }

    void SetText(const std::string& text) override { text_ = text; }
    void SetImage(int image) override { image_ = image; }
    void SetData(std::intptr_t data) override { data_ = data; }
    void SetFormat(uint32_t format) override { format_ = format; }
    void SetTextClr(uint32_t colour) override { textColour_ = colour; }
    void SetBackClr(uint32_t colour) override { backColour_ = colour; }
    // Copies the font, so the caller keeps its own; null returns to the default font.
    void SetFont(const LogFont* font) override;
    void SetMargin(unsigned margin) override { margin_ = margin; }
    void SetGrid(CGridCtrl* grid) override { grid_ = grid; }

    std::string GetText() const override { return text_; }
    int GetImage() const override { return image_; }
    std::intptr_t GetData() const override { return data_; }
    // Gives the default cell's format while none is set, or 0 when there is no default cell to
    // ask.
    uint32_t GetFormat() const override;
    // Unlike format, font and margin, the colours come back unresolved: CLR_DEFAULT means that the
    // drawing code must ask the default cell.
    uint32_t GetTextClr() const override { return textColour_; }
    uint32_t GetBackClr() const override { return backColour_; }
    const LogFont* GetFont() const override;
    QFont GetFontObject() const override;
    CGridCtrl* GetGrid() const override { return grid_; }
    IInPlaceEditor* GetEditWnd() const override { return editor_; }
    unsigned GetMargin() const override;
    bool IsDefaultFont() const override { return !ownFont_; }
    bool IsEditing() const override { return editing_; }

    void Reset() override;
    bool Edit(int row, int col, const QRect& rect, QPoint point, int controlId, unsigned firstChar) override;
    void EndEdit() override;
    // Clears the editing flag and the editor pointer, after which Edit opens a new editor.
    void OnEndEdit() override;

    // At most this many characters in the in-place editor; 0 is no limit.
    void SetTextLimit(int limit) { textLimit_ = limit; }
    int GetTextLimit() const { return textLimit_; }

protected:
    // Opens the request through the grid's window; false without one.
    bool OpenEditor(const InPlaceEditRequest& request);
    void SetEditing(bool editing) { editing_ = editing; }

private:
    int textLimit_ = 0;
    std::string text_;
    std::intptr_t data_ = 0;
    int image_ = -1;
    uint32_t format_ = kUnsetFormat;
    uint32_t textColour_ = CLR_DEFAULT;
    uint32_t backColour_ = CLR_DEFAULT;
    // Empty while the cell uses the default font; IsDefaultFont tests just this.
    std::unique_ptr<LogFont> ownFont_;
    unsigned margin_ = kUnsetMargin;
    bool editing_ = false;
    CGridCtrl* grid_ = nullptr;
    // Set only while an in-place editor is open; the cell does not delete it.
    IInPlaceEditor* editor_ = nullptr;
};
