#pragma once

#include "CColorPickerCB.h"
#include "CInPlaceComboSession.h"

// The colour combo laid over a colour drop-down cell: each entry shows its
// colour as a swatch next to its name.
class CInPlaceList2 : public CColorPickerCB, public IInPlaceEditor
{
public:
    CInPlaceList2(CGridCtrl& grid, QWidget* viewport, const QRect& rect, const InPlaceEditRequest& request);

    void EndEdit() override { session_->EndEdit(); }
    void SendChar(unsigned) override {}
    bool CanPaste() const override { return false; }
    void Paste() override {}
    void Abandon() override { session_->Abandon(); }
    int GetCorrectDropWidth() const { return session_->GetCorrectDropWidth(); }

private:
    CInPlaceComboSession* session_;
};
