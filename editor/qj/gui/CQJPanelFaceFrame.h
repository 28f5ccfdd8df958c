#pragma once

#include <QFrame>

class CZEBQJDlg;

// The sunken frame of the QJ panel dialog that shows the panel face; it
// hands painting and mouse presses to the dialog.
class CQJPanelFaceFrame : public QFrame
{
public:
    CQJPanelFaceFrame(CZEBQJDlg& dialog, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    CZEBQJDlg& dialog_;
};
