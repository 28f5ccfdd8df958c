#pragma once

#include "CInPlaceComboSession.h"

#include <QComboBox>

// The combo box laid over a drop-down cell: a pick-only list or a list
// with an edit field; ends like the cell edit.
class CInPlaceList : public QComboBox, public IInPlaceEditor
{
public:
    CInPlaceList(CGridCtrl& grid, QWidget* viewport, const QRect& rect, const InPlaceEditRequest& request);

    void EndEdit() override { session_->EndEdit(); }
    void SendChar(unsigned) override {}
    bool CanPaste() const override { return session_->HasEditField(); }
    void Paste() override;
    void Abandon() override { session_->Abandon(); }
    int GetCorrectDropWidth() const { return session_->GetCorrectDropWidth(); }

private:
    CInPlaceComboSession* session_;
};
