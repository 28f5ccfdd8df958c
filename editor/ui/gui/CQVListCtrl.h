#pragma once

#include "ColumnEditor.h"
#include "QVListRules.h"

#include <QTableWidget>

#include <array>
#include <functional>
#include <string>
#include <utility>
#include <vector>

class CInPlaceCombo;
class CInPlaceEdit;
class CSortImageHeader;
class IMessageTarget;

// The report list of the editing dialogs: per-column in-place editors, cell
// travel by keys, owner messages that carry the cell and the list's tag,
// and per-cell or alternating row colours.
class CQVListCtrl : public QTableWidget
{
public:
    static constexpr int kMaxColumns = 100;

    explicit CQVListCtrl(QWidget* parent = nullptr);
    ~CQVListCtrl() override;

    // The owner's window gets the list's messages.
    void SetOwnerTarget(IMessageTarget* owner) { owner_ = owner; }
    void SetColumnEditor(int column, int kind, uint32_t style, int extra, const std::string& text, int rowHeight);
    void SetListTag(int tag) { tag_ = tag; }
    void SetBackground(bool tinted, uint32_t colour);
    void SetAlternatingColours(bool alternating) { alternating_ = alternating; }
    void SetCellColour(int row, int column, uint32_t colour);
    void ClearCellColours();
    virtual uint32_t CellBackground(int row, int column) const;
    void SelectRange(int first, int last);
    void StartCellEdit(int row, int column = -1);
    void CommitInPlaceEditors();
    bool EndInPlaceEdit();
    void CancelInPlaceEdit();
    // A cell's box is open: what it holds is not in the list yet.
    bool IsEditingCell() const;
    // The column's header shows the bitmap right of its text; every other
    // header loses its bitmap.
    void SetHeaderSortImage(int column, int bitmapId);
    CSortImageHeader& SortHeader() const { return *header_; }

    int Modified() const { return modified_; }
    void ClearModified() { modified_ = 0; }
    int CurrentRow() const { return currentRow_; }
    int CurrentColumn() const { return currentColumn_; }
    std::string CellText(int row, int column) const;
    void SetCellText(int row, int column, const std::string& text);

protected:
    // Answers the window that also gets the choice and change requests now,
    // or null when none should (see SetForwardTarget).
    using ForwardTarget = std::function<IMessageTarget*()>;

    // Lists that serve the source/destination editor set this: their choice
    // requests and cell changes then also reach the editor's device list.
    void SetForwardTarget(ForwardTarget target) { forwardTarget_ = std::move(target); }

    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    int GetColumnEditor(int row, int column, ColumnEditor& editor) const;
    void ShowInPlaceCombo(int row, int column, const ColumnEditor& editor);
    void ShowInPlaceEdit(int row, int column, const ColumnEditor& editor);
    void OnEndLabelEdit(int row, int column, const std::string& text);
    void OnChar(unsigned key);
    void HideEditors();
    void PostCurrentCell();
    bool HasEditor(int row, int column) const;
    bool HasEditorAfter(int row, int column) const;
    bool OnTab(bool next);
    std::intptr_t SendToOwner(unsigned message, std::uintptr_t wParam, std::intptr_t lParam) const;
    int RowsPerPage() const;
    int PageRow(unsigned key, int row) const;
    int StepColumns(unsigned key, int& row, int column) const;
    void ScrollCellIntoView(int row, int column);

    IMessageTarget* owner_ = nullptr;
    int modified_ = 0;
    bool alternating_ = false;
    bool tinted_ = false;
    std::array<ColumnEditor, kMaxColumns> editors_{};
    std::vector<QVListRules::CellColour> colours_;
    int currentRow_ = -1;
    int currentColumn_ = -1;
    int tag_ = 0;
    CInPlaceEdit* edit_ = nullptr;
    CInPlaceCombo* combo_ = nullptr;
    CSortImageHeader* header_ = nullptr;
    ForwardTarget forwardTarget_;
};
