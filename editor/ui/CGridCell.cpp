/*
 * Keeps a cell's own values and falls back to the grid's default cell for format, font and margin
 * that were not set. Editing goes from Edit through OpenEditor to the grid's view, which supplies
 * the editor; OnEndEdit returns the cell to its resting state.
 */
#include "CGridCell.h"

#include "CGridCtrl.h"
#include "CGridDefaultCell.h"

namespace
{
constexpr uint32_t ES_LEFT = 0x0;
constexpr uint32_t ES_CENTER = 0x1;
constexpr uint32_t ES_RIGHT = 0x2;
} // namespace

CGridCell::CGridCell() = default;

CGridCell::~CGridCell() = default;

void CGridCell::SetFont(const LogFont* font)
{
    // Null gives up the cell's own font, so that the default cell's font applies again.
    if (!font)
    {
        ownFont_.reset();
        return;
    }
    if (!ownFont_)
        ownFont_ = std::make_unique<LogFont>();
    *ownFont_ = *font;
}

uint32_t CGridCell::GetFormat() const
{
    if (format_ != kUnsetFormat)
        return format_;
    const CGridDefaultCell* defaultCell = GetDefaultCell();
    return defaultCell ? defaultCell->GetFormat() : 0;
}

const LogFont* CGridCell::GetFont() const
{
    if (ownFont_)
        return ownFont_.get();
    const CGridDefaultCell* defaultCell = GetDefaultCell();
    return defaultCell ? defaultCell->GetFont() : nullptr;
}

QFont CGridCell::GetFontObject() const
{
    return ownFont_ ? ownFont_->font : CGridCellBase::GetFontObject();
}

unsigned CGridCell::GetMargin() const
{
    if (margin_ != kUnsetMargin)
        return margin_;
    const CGridDefaultCell* defaultCell = GetDefaultCell();
    return defaultCell ? defaultCell->GetMargin() : 0;
}

// Also forgets the grid, so the cell finds neither default cell nor view until SetGrid is called
// again.
void CGridCell::Reset()
{
    CGridCellBase::Reset();
    text_.clear();
    image_ = -1;
    format_ = kUnsetFormat;
    margin_ = kUnsetMargin;
    data_ = 0;
    grid_ = nullptr;
    editing_ = false;
    editor_ = nullptr;
    textColour_ = CLR_DEFAULT;
    backColour_ = CLR_DEFAULT;
    ownFont_.reset();
}

bool CGridCell::Edit(int row, int col, const QRect& rect, QPoint, int, unsigned firstChar)
{
    // A key that arrives while the editor is open goes on to it instead of opening a second one.
    if (editing_)
    {
        if (editor_)
            editor_->SendChar(firstChar);
        return true;
    }
    const uint32_t format = GetFormat();
    InPlaceEditRequest request;
    request.kind = InPlaceEditRequest::kEdit;
    request.row = row;
    request.column = col;
    request.rect = rect;
    // Right wins when both alignment flags are set, and left is what remains when neither is.
    request.style = (format & DT_RIGHT) ? ES_RIGHT : (format & DT_CENTER) ? ES_CENTER : ES_LEFT;
    request.text = text_;
    request.firstChar = firstChar;
    request.limit = textLimit_;
    return OpenEditor(request);
}

bool CGridCell::OpenEditor(const InPlaceEditRequest& request)
{
    IGridView* view = grid_ ? grid_->View() : nullptr;
    if (!view)
        return false;
    // The cell already counts as editing while the view opens the editor; this is taken back if
    // none comes.
    editing_ = true;
    editor_ = view->OpenEditor(request);
    if (!editor_)
        editing_ = false;
    return editor_ != nullptr;
}

void CGridCell::EndEdit()
{
    // Only asks the editor to finish; the cell's own editing state is cleared in OnEndEdit.
    if (editor_)
        editor_->EndEdit();
}

void CGridCell::OnEndEdit()
{
    editing_ = false;
    editor_ = nullptr;
}
