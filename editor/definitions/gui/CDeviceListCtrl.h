#pragma once

#include "CDeviceListModel.h"
#include "CQVListCtrl.h"
#include "IMessageTarget.h"

// The source/destination editor's device table on screen: a list control
// that shows its device list model and forwards in-place edits, header
// clicks, keys, double clicks and tooltip requests to it.
class CDeviceListCtrl : public CQVListCtrl, public CDeviceListModel, public IMessageTarget
{
public:
    static constexpr int kControlId = 123123;

    explicit CDeviceListCtrl(QWidget* parent = nullptr);

    void PostMessage(unsigned message, std::uintptr_t wParam, std::intptr_t lParam) override;
    std::intptr_t SendMessage(unsigned message, std::uintptr_t wParam, std::intptr_t lParam) override;
    uint32_t CellBackground(int row, int column) const override;

protected:
    void OnRowsReset() override;
    void OnRowInserted(int row) override;
    void OnRowRemoved(int row) override;
    void OnRowChanged(int row) override;
    void OnSelectionChanged() override;
    void OnHeaderSortChanged() override;

    void keyPressEvent(QKeyEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    bool viewportEvent(QEvent* event) override;

private:
    void ShowRowTexts(int row);
    void TakeSelectionFromView();

    bool mirroring_ = false;
};
