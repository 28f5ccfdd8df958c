#pragma once

#include "CDialog.h"
#include "QJPanelFace.h"

class CZEBQJDlg;
class QFrame;

// The QJ panel dialog's face drawn large in a resizable window of its own,
// with the keys of the buttons grid's selection outlined.
class CPanelDetailDlg : public CDialog
{
public:
    static constexpr int kResourceId = 133;
    static constexpr int kFace = 1376;
    static constexpr int kPanelName = 1012;
    static constexpr int kPanelType = 1134;

    explicit CPanelDetailDlg(const CZEBQJDlg& source, QWidget* parent = nullptr);

    const QJPanelFace& Face() const { return face_; }

protected:
    bool OnInitDialog() override;
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void LayoutFace();

    const CZEBQJDlg& source_;
    QJPanelFace face_;
    QFrame* frame_ = nullptr;
};
