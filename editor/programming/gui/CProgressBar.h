#pragma once

#include "IStatusProgress.h"

#include <QColor>
#include <QObject>
#include <QPointer>
#include <QRect>

#include <string>

class QLabel;
class QProgressBar;
class QStatusBar;

// The progress of a long operation in one pane of the main window's status
// bar: the label as the pane's text and a bar over a share of the rest. The
// status bar is the main window's; its panes are the labels named "pane<n>".
// The bar widget belongs to the status bar, so this object may live on the
// stack of the operation; clearing or destroying it gives the pane back its
// idle text.
class CProgressBar : public QObject, public IStatusProgress
{
public:
    static constexpr int kStatusBarId = 59393;
    static constexpr int kControlId = 1;

    CProgressBar() = default;
    ~CProgressBar() override;
    CProgressBar(const CProgressBar&) = delete;
    CProgressBar& operator=(const CProgressBar&) = delete;

    // size: percent of the pane's width after the label that the bar takes.
    // False without a status bar or without that pane.
    bool Create(const std::string& label, int size = 100, int maximum = 100, int pane = 0) override;
    void SetText(const std::string& label) override;
    bool SetRange(int lower, int upper, int step);
    // Each shows the bar first.
    void SetPos(int position) override;
    void SetStep(int step) override;
    void StepIt() override;
    void StepBy(int steps) override;
    // The previous colour; an invalid colour stands for the style's own.
    QColor SetBarColour(const QColor& colour) override;
    void Clear() override;

    // The bar widget; null before Create.
    QProgressBar* Bar() const { return bar_; }
    // The bar's rectangle in status-bar coordinates since the last layout.
    QRect LastRect() const { return lastRect_; }

    static QStatusBar* FindStatusBar();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Layout();
    void Show();
    QLabel* PaneLabel() const;

    int size_ = 100;
    int paneIndex_ = 0;
    int step_ = 1;
    std::string label_;
    QRect lastRect_;
    QColor colour_;
    QPointer<QStatusBar> statusBar_;
    // The pane as a widget: while it is being destroyed it is no label any more.
    QPointer<QWidget> pane_;
    QPointer<QProgressBar> bar_;
};
