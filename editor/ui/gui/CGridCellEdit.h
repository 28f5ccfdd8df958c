#pragma once

#include "CGridCtrl.h"
#include "IGridView.h"

#include <QLineEdit>

// The single-line editor laid over a standard cell. It ends when it loses
// the focus or a leaving key is pressed, tells the grid and deletes itself.
class CGridCellEdit : public QLineEdit, public IInPlaceEditor
{
public:
    CGridCellEdit(CGridCtrl& grid, QWidget* viewport, const QRect& rect, const InPlaceEditRequest& request);

    void EndEdit() override;
    void SendChar(unsigned character) override;
    bool CanPaste() const override { return true; }
    void Paste() override { paste(); }
    void Abandon() override;

    unsigned LastKey() const { return lastKey_; }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void StartWith(unsigned firstChar);
    void Leave(unsigned key);
    void GrowToText();

    CGridCtrl* grid_;
    int row_;
    int col_;
    std::string initialText_;
    unsigned lastKey_ = 0;
    bool exitOnArrows_;
    bool ended_ = false;
};
