/*
 * Makes a table widget into a grid edited in place: pressing a cell selects its row, tells the
 * owner and opens a combo box or text field according to the column's setup. Tab and the keys
 * passed on by an editor commit the open editor, choose the next cell, scroll to it and send
 * mousePressEvent a made-up left press, so mouse and keyboard open editors by one path. That
 * travel follows the row and column kept here, apart from Qt's own current cell. Edited text ends
 * in OnEndLabelEdit, which stores it and reports the change.
 */
#include "CQVListCtrl.h"

#include "CInPlaceCombo.h"
#include "CInPlaceEdit.h"
#include "CSortImageHeader.h"
#include "HeaderTextFit.h"
#include "GridPaintHelpers.h"
#include "IMessageTarget.h"
#include "VirtualKeyMapping.h"
#include "Win1252.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyledItemDelegate>

#include <QLineEdit>

#include <algorithm>
#include <optional>

namespace
{

// Paints each cell's background by the list's colour rules.
class CellColourDelegate : public QStyledItemDelegate
{
public:
    explicit CellColourDelegate(CQVListCtrl& list) : QStyledItemDelegate(&list), list_(list) {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        // A selected cell keeps the style's highlight. For the others the fill must come first, as
        // the base class paints the text over it.
        if (!(option.state & QStyle::State_Selected))
            painter->fillRect(option.rect, ToQColor(list_.CellBackground(index.row(), index.column())));
        QStyledItemDelegate::paint(painter, option, index);
    }

private:
    CQVListCtrl& list_;
};
} // namespace

CQVListCtrl::CQVListCtrl(QWidget* parent) : QTableWidget(parent), header_(new CSortImageHeader(this))
{
    setHorizontalHeader(header_);
    HeaderTextFit::Install(*this);
    // Qt's own cell editors stay off, because mousePressEvent opens the list's editors itself.
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    setTabKeyNavigation(false);
    // Selecting a row must not scroll: the list scrolls only to show the
    // cell it opens.
    setAutoScroll(false);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setShowGrid(true);
    verticalHeader()->hide();
    setItemDelegate(new CellColourDelegate(*this));
}

CQVListCtrl::~CQVListCtrl()
{
    // The editors go first, while the list they write back to still exists.
    delete edit_;
    delete combo_;
}

void CQVListCtrl::SetColumnEditor(int column, int kind, uint32_t style, int extra, const std::string& text,
                                  int rowHeight)
{
    // The row height belongs to the whole list, so it is applied even when the column is out of
    // range and gets no editor.
    verticalHeader()->setDefaultSectionSize(rowHeight);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    if (column < 0 || column >= kMaxColumns)
        return;
    // A style of 0 asks for the default of the editor's kind.
    if (style == 0 && kind == ColumnEditor::kCombo)
        style = QVListRules::kDefaultComboStyle;
    else if (style == 0 && kind == ColumnEditor::kEdit)
        style = QVListRules::kDefaultEditStyle;
    editors_[static_cast<std::size_t>(column)] = ColumnEditor{kind, style, extra, text};
}

void CQVListCtrl::SetBackground(bool tinted, uint32_t colour)
{
    tinted_ = tinted;
    QPalette palette = viewport()->palette();
    palette.setColor(QPalette::Base, ToQColor(colour));
    viewport()->setPalette(palette);
}

void CQVListCtrl::SetCellColour(int row, int column, uint32_t colour)
{
    // The old entry goes first, so a cell has at most one. White is stored as no entry, which
    // makes setting white the way to remove a cell's colour.
    std::erase_if(colours_, [&](const auto& entry) { return entry.row == row && entry.column == column; });
    if (colour != QVListRules::kWhite)
        colours_.push_back({row, column, colour});
    viewport()->update();
}

void CQVListCtrl::ClearCellColours()
{
    colours_.clear();
    viewport()->update();
}

uint32_t CQVListCtrl::CellBackground(int row, int column) const
{
    // Alternating rows take precedence over both the tint and the single cell colours.
    if (alternating_)
        return QVListRules::AlternatingBackground(row);
    return QVListRules::CellBackground(row, column, tinted_, colours_);
}

std::string CQVListCtrl::CellText(int row, int column) const
{
    const QTableWidgetItem* cell = item(row, column);
    return cell ? ToWin1252(cell->text()) : std::string();
}

void CQVListCtrl::SetCellText(int row, int column, const std::string& text)
{
    QTableWidgetItem* cell = item(row, column);
    // A cell that was never filled has no item. setItem hands the new one to the table, which
    // deletes it.
    if (!cell)
        setItem(row, column, cell = new QTableWidgetItem);
    cell->setText(FromWin1252(text));
}

int CQVListCtrl::GetColumnEditor(int row, int column, ColumnEditor& editor) const
{
    // A column outside the table of editors gets a default ColumnEditor instead of an index out of
    // bounds.
    editor = column >= 0 && column < kMaxColumns ? editors_[static_cast<std::size_t>(column)] : ColumnEditor{};
    if (editor.kind == ColumnEditor::kAskOwner && owner_)
    {
        // The column sits in the lowest byte, the tag above it and the row's low 16 bits on top:
        // column 2, tag 3 and row 5 give 2 + 768 + 327680 = 328450. The owner receives a pointer
        // to the caller's editor and may rewrite it, so the kind is read only after the call.
        const uint32_t packed = static_cast<uint32_t>(column) + static_cast<uint32_t>(tag_) * 256u +
                                (static_cast<uint32_t>(row) % 65536u) * 65536u;
        owner_->SendMessage(QVListRules::kEditorForCell, packed, reinterpret_cast<std::intptr_t>(&editor));
    }
    return editor.kind;
}

bool CQVListCtrl::HasEditor(int row, int column) const
{
    ColumnEditor editor;
    const int kind = GetColumnEditor(row, column, editor);
    return kind == ColumnEditor::kCombo || kind == ColumnEditor::kEdit;
}

std::intptr_t CQVListCtrl::SendToOwner(unsigned message, std::uintptr_t wParam, std::intptr_t lParam) const
{
    // The result is the owner's, or 0 without one. The forward target gets the same message
    // afterwards and its answer is dropped.
    const std::intptr_t result = owner_ ? owner_->SendMessage(message, wParam, lParam) : 0;
    if (IMessageTarget* forward = forwardTarget_ ? forwardTarget_() : nullptr)
        forward->SendMessage(message, wParam, lParam);
    return result;
}

void CQVListCtrl::SetHeaderSortImage(int column, int bitmapId)
{
    header_->SetSortImage(column, bitmapId);
}

void CQVListCtrl::PostCurrentCell()
{
    // The row travels alone, and the tag and column share the other value: tag 3 and column 2 give
    // 770.
    if (owner_)
        owner_->PostMessage(QVListRules::kCurrentCell, static_cast<std::uintptr_t>(currentRow_),
                            tag_ * 256 + currentColumn_);
}

void CQVListCtrl::HideEditors()
{
    // An open combo box is asked for its text before it goes, whereas the text field is only
    // hidden. EndEdit is called in CommitInPlaceEditors, which EndInPlaceEdit therefore runs
    // before this.
    if (combo_ && combo_->isVisible())
        combo_->GetWindowTextValue();
    if (combo_)
        combo_->hide();
    if (edit_)
        edit_->hide();
}

void CQVListCtrl::mousePressEvent(QMouseEvent* event)
{
    const QModelIndex index = indexAt(event->position().toPoint());
    if (!index.isValid())
        return;
    setFocus(Qt::MouseFocusReason);
    currentRow_ = index.row();
    currentColumn_ = index.column();
    ColumnEditor editor;
    const int kind = GetColumnEditor(currentRow_, currentColumn_, editor);
    const bool ctrl = (event->modifiers() & Qt::ControlModifier) != 0;
    // Ctrl on a cell without an editor is left to Qt's selection handling. The kept position has
    // already moved to that cell, but the owner is not told and an open editor is not hidden here.
    if (ctrl && kind == ColumnEditor::kNone)
    {
        QTableWidget::mousePressEvent(event);
        return;
    }
    HideEditors();
    // Other buttons select and report the row but open no editor.
    if (event->button() != Qt::LeftButton)
    {
        selectRow(currentRow_);
        PostCurrentCell();
        return;
    }
    selectRow(currentRow_);
    PostCurrentCell();
    if (kind == ColumnEditor::kCombo)
        ShowInPlaceCombo(currentRow_, currentColumn_, editor);
    else if (kind == ColumnEditor::kEdit)
        ShowInPlaceEdit(currentRow_, currentColumn_, editor);
    else
        QTableWidget::mousePressEvent(event);
}

void CQVListCtrl::ShowInPlaceCombo(int row, int column, const ColumnEditor& editor)
{
    // The recipients get a pointer to this local list, so they must fill it before they return.
    std::vector<std::string> choices;
    SendToOwner(QVListRules::kFillChoices, QVListRules::PackCell(row, tag_, column),
                reinterpret_cast<std::intptr_t>(&choices));
    // Made on first use and then reused. Its parent is the viewport, so the rectangles from
    // visualRect fit it without conversion.
    if (!combo_)
        combo_ = new CInPlaceCombo(
            viewport(), [this](int r, int c, const std::string& text) { OnEndLabelEdit(r, c, text); },
            [this](unsigned key) { OnChar(key); });
    const bool pickOnly = QVListRules::IsPickOnly(editor.style);
    combo_->BeginEdit(pickOnly, visualRect(model()->index(row, column)), row, column, choices, CellText(row, column),
                      pickOnly ? 0 : editor.extra, pickOnly ? std::string() : editor.text);
    // The filter brings Tab to OnTab while the combo box has the focus. An editable combo box
    // types into an inner line edit, which needs the filter too. Installing the same filter again
    // does not double it, so doing this at each edit is harmless.
    combo_->installEventFilter(this);
    if (combo_->lineEdit())
        combo_->lineEdit()->installEventFilter(this);
}

void CQVListCtrl::ShowInPlaceEdit(int row, int column, const ColumnEditor& editor)
{
    if (!edit_)
    {
        edit_ = new CInPlaceEdit(
            viewport(), [this](int r, int c, const std::string& text) { OnEndLabelEdit(r, c, text); },
            [this](unsigned key) { OnChar(key); });
        edit_->installEventFilter(this);
    }
    edit_->BeginEdit(visualRect(model()->index(row, column)), row, column, CellText(row, column), editor.extra,
                     editor.text);
}

void CQVListCtrl::OnEndLabelEdit(int row, int column, const std::string& text)
{
    // Rows or columns may have been removed since the edit began; text for a cell that is gone is
    // dropped.
    if (row >= 0 && row < rowCount() && column >= 0 && column < columnCount())
    {
        const std::string previous = CellText(row, column);
        // Unchanged text neither marks the list modified nor sends a message. The owner receives
        // the previous text by pointer, valid only during the call, and can read the new text from
        // the cell.
        if (previous != text)
        {
            modified_ = 1;
            SetCellText(row, column, text);
            SendToOwner(QVListRules::kCellChanged, QVListRules::PackCell(row, tag_, column),
                        reinterpret_cast<std::intptr_t>(&previous));
        }
    }
    if (edit_)
        edit_->hide();
}

void CQVListCtrl::CommitInPlaceEditors()
{
    // Only a visible editor is committed, so one that was closed earlier does not write its old
    // text again.
    if (combo_ && combo_->isVisible())
        combo_->GetWindowTextValue();
    if (edit_ && edit_->isVisible())
        edit_->EndEdit();
}

bool CQVListCtrl::IsEditingCell() const
{
    return (edit_ && edit_->isVisible()) || (combo_ && combo_->isVisible());
}

bool CQVListCtrl::EndInPlaceEdit()
{
    // Read before the commit, because OnEndLabelEdit hides the text field. The answer concerns the
    // text field alone: an open combo box is closed too but does not make it true.
    const bool editVisible = edit_ && edit_->isVisible();
    CommitInPlaceEditors();
    HideEditors();
    return editVisible;
}

void CQVListCtrl::CancelInPlaceEdit()
{
    if (combo_ && combo_->isVisible())
    {
        combo_->hide();
        combo_->setCurrentIndex(0);
    }
    if (edit_ && edit_->isVisible())
    {
        edit_->hide();
        edit_->clear();
    }
}

void CQVListCtrl::SelectRange(int first, int last)
{
    if (combo_)
        combo_->hide();
    if (edit_)
        edit_->hide();
    clearSelection();
    // A last row beyond the end of the list is cut off at the final row.
    for (int row = first; row <= last && row < rowCount(); ++row)
    {
        selectRow(row);
        scrollToItem(item(row, 0));
    }
}

namespace
{
// Scrolls the bar so that [first, last] lies inside [0, extent).
void ScrollToShow(QScrollBar& bar, int first, int last, int extent)
{
    // The bars count in pixels, so distances add directly: a first of -12 moves back 12, and a
    // last of 215 in an extent of 200 moves on 16. When both ends stick out, the start is the one
    // shown.
    if (first < 0)
        bar.setValue(bar.value() + first);
    else if (last >= extent)
        bar.setValue(bar.value() + last + 1 - extent);
}
} // namespace

void CQVListCtrl::ScrollCellIntoView(int row, int column)
{
    // The scroll ranges follow rows and columns added or sized just now.
    updateGeometries();
    const QRect rowRect = visualRect(model()->index(row, column));
    ScrollToShow(*verticalScrollBar(), rowRect.top(), rowRect.bottom(), viewport()->height());
    const QRect cell = visualRect(model()->index(row, column));
    ScrollToShow(*horizontalScrollBar(), cell.left(), cell.right(), viewport()->width());
}

void CQVListCtrl::StartCellEdit(int row, int column)
{
    // A negative column means the current one. A cell outside the list is ignored, which callers
    // such as OnChar rely on for an empty list.
    if (column < 0)
        column = currentColumn_;
    if (row < 0 || row >= rowCount() || column < 0 || column >= columnCount())
        return;
    // Scrolling must precede the press: scrollContentsBy hides the editors, so an editor opened
    // first would vanish at once. The centre is also measured only when the cell is in its final
    // place.
    ScrollCellIntoView(row, column);
    const QPoint centre = visualRect(model()->index(row, column)).center();
    QMouseEvent press(QEvent::MouseButtonPress, centre, viewport()->mapToGlobal(centre), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    mousePressEvent(&press);
}

int CQVListCtrl::RowsPerPage() const
{
    // The first row stands for all rows. The lower limit of 1 avoids dividing by zero, and the
    // result is at least one row.
    const int height = rowCount() > 0 ? std::max(rowHeight(0), 1) : 1;
    return std::max(viewport()->height() / height, 1);
}

int CQVListCtrl::PageRow(unsigned key, int row) const
{
    // The list scrolls by pixels: a row cut at the top does not count.
    int top = std::max(rowAt(0), 0);
    if (rowViewportPosition(top) < 0 && top + 1 < rowCount())
        ++top;
    const int page = RowsPerPage();
    // Page Up goes to the top row first and moves a page only from there. With 10 rows to a page
    // and row 30 on top, row 35 goes to 30 and row 30 goes to 21, so one row stays in common.
    if (key == VK_PRIOR)
        return row == top ? std::max(row - (page - 1), 0) : top;
    const int lastVisible = std::min(top + page - 1, rowCount() - 1);
    // Page Down works the same way at the bottom: with rows 30 to 39 in view, row 35 goes to 39
    // and row 39 goes to 48, or to the last row if that comes sooner. An empty list gives -1,
    // which StartCellEdit turns away.
    const int from = row == lastVisible ? row : top;
    return std::min(from + page - 1, rowCount() - 1);
}

// Steps cell by cell, wrapping between rows, to the next cell with an
// editor; gives up after one row's worth of steps.
int CQVListCtrl::StepColumns(unsigned key, int& row, int column) const
{
    const int columns = columnCount();
    const int rows = rowCount();
    const bool right = key == VK_RIGHT;
    for (int step = 0; step < columns; ++step)
    {
        // The first and last cells of the list stop the walk, so the wrap below cannot leave the
        // list.
        if ((right && row == rows - 1 && column == columns - 1) || (!right && row == 0 && column == 0))
            break;
        column += right ? 1 : -1;
        // With four columns, a step right from column 3 of row 2 lands on column 0 of row 3. The
        // row changes through the reference, while the new column is the return value.
        if (column >= columns)
            column = 0, ++row;
        else if (column < 0)
            column = columns - 1, --row;
        if (HasEditor(row, column))
            break;
    }
    return column;
}

void CQVListCtrl::OnChar(unsigned key)
{
    // Committing comes before the position and the row count are read, because the owner hears of
    // the changed cell and may alter the list in answer.
    CommitInPlaceEditors();
    int row = std::max(currentRow_, 0);
    int column = std::max(currentColumn_, 0);
    const int rows = rowCount();
    switch (key)
    {
    case VK_PRIOR:
    case VK_NEXT:
        row = PageRow(key, row);
        break;
    case VK_RIGHT:
    case VK_LEFT:
        column = StepColumns(key, row, column);
        break;
    case VK_DOWN:
    case VK_UP:
    {
        int next = row + (key == VK_DOWN ? 1 : -1);
        // Up and Down pass over rows whose cell in this column has no editor. If none is found
        // before the end of the list, the position stays and no editor opens, though the commit
        // above has been done.
        while (next >= 0 && next < rows && !HasEditor(next, column))
            next += key == VK_DOWN ? 1 : -1;
        if (next < 0 || next >= rows)
            return;
        row = next;
        break;
    }
    case VK_HOME:
        // Home reaches the first row only when the list itself has the focus; from inside an
        // editor it goes to the first column of the same row.
        row = hasFocus() ? 0 : row;
        column = 0;
        break;
    default:
        return;
    }
    StartCellEdit(row, column);
}

bool CQVListCtrl::HasEditorAfter(int row, int column) const
{
    for (int next = columnCount() - 1; next > column; --next)
        if (HasEditor(row, next))
            return true;
    return false;
}

namespace
{
// Tab forward (true) or back (false); none for any other event.
std::optional<bool> TabDirection(const QEvent& event)
{
    if (event.type() != QEvent::KeyPress)
        return std::nullopt;
    const auto& key = static_cast<const QKeyEvent&>(event);
    // Qt usually reports Shift+Tab as Key_Backtab, but Key_Tab with Shift is taken as backward
    // too.
    if (key.key() == Qt::Key_Backtab)
        return false;
    if (key.key() == Qt::Key_Tab)
        return (key.modifiers() & Qt::ShiftModifier) == 0;
    return std::nullopt;
}
} // namespace

bool CQVListCtrl::event(QEvent* event)
{
    // Tab is caught here because QWidget::event would otherwise use it to move the focus. The
    // condition asks whether a direction is present, so a backward Tab, holding false, still
    // enters.
    if (const std::optional<bool> next = TabDirection(*event))
        return OnTab(*next);
    return QTableWidget::event(event);
}

bool CQVListCtrl::eventFilter(QObject* watched, QEvent* event)
{
    // Sees Tab before the editor does. When OnTab returns false, the key goes on to the editor as
    // usual.
    if (const std::optional<bool> next = TabDirection(*event))
        return OnTab(*next);
    return QTableWidget::eventFilter(watched, event);
}

// Tab and Shift+Tab, on the list or in one of its editors, travel from cell
// to cell; at the ends of the list they move the dialog focus on.
bool CQVListCtrl::OnTab(bool next)
{
    if (rowCount() == 0)
        return QWidget::focusNextPrevChild(next);
    const int row = std::max(currentRow_, 0);
    const int column = std::max(currentColumn_, 0);
    // NoUpdate brings Qt's current cell to the kept position without touching the selected rows.
    setCurrentCell(row, column, QItemSelectionModel::NoUpdate);
    // Forward travel leaves as soon as the last row has no further editor: with five columns and
    // an editor only in column 1, Tab from column 1 goes straight on to the next control.
    if (next && row == rowCount() - 1 && (column == columnCount() - 1 || !HasEditorAfter(row, column)))
    {
        SelectRange(row, row);
        return QWidget::focusNextPrevChild(next);
    }
    // Backward travel leaves only from the very first cell, whether or not the cells before the
    // current one have editors.
    if (!next && row == 0 && column == 0)
        return QWidget::focusNextPrevChild(next);
    OnChar(next ? VK_RIGHT : VK_LEFT);
    return true;
}

void CQVListCtrl::keyPressEvent(QKeyEvent* event)
{
    const unsigned key = ToVirtualKey(*event);
    switch (key)
    {
    // Returning without ignoring the event leaves it accepted, so Return and Escape do not travel
    // on to a parent dialog and close it.
    case VK_RETURN:
    case VK_ESCAPE:
        return;
    case VK_PRIOR:
    case VK_NEXT:
    case VK_UP:
    case VK_DOWN:
        PostCurrentCell();
        break;
    case VK_HOME:
        OnChar(VK_HOME);
        return;
    default:
        break;
    }
    QTableWidget::keyPressEvent(event);
}

void CQVListCtrl::scrollContentsBy(int dx, int dy)
{
    // An editor's rectangle was taken from its cell when the edit began, so the editor is closed
    // before the contents move.
    HideEditors();
    QTableWidget::scrollContentsBy(dx, dy);
}
