/*
 * Shows the progress of a long operation in one pane of the status bar. Create() finds the status
 * bar and the pane's label, lays a QProgressBar over it and watches the pane; until it succeeds,
 * the other calls touch no widget. The calls that move the bar go through Show(), which brings a
 * hidden bar back, and Layout() writes the label and places the bar. Clear() hides the bar and
 * restores the pane, and the next moving call shows both again. The widgets are held by QPointer
 * because the status bar may be destroyed first.
 */
#include "CProgressBar.h"

#include "ProgressBarLayout.h"
#include "Win1252.h"

#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QMainWindow>
#include <QProgressBar>
#include <QStatusBar>

namespace
{

QWidget* MainWindow()
{
    for (QWidget* window : QApplication::topLevelWidgets())
        if (qobject_cast<QMainWindow*>(window) != nullptr)
            return window;
    return QApplication::activeWindow();
}

} // namespace

CProgressBar::~CProgressBar()
{
    Clear();
    delete bar_;
}

// A main window's own status bar, else its descendant with the status bar's id.
QStatusBar* CProgressBar::FindStatusBar()
{
    QWidget* window = MainWindow();
    if (window == nullptr)
        return nullptr;
    // The status bar is searched for as a child because QMainWindow::statusBar() would create one
    // where none exists.
    if (qobject_cast<QMainWindow*>(window) != nullptr)
        if (auto* bar = window->findChild<QStatusBar*>(QString(), Qt::FindDirectChildrenOnly))
            return bar;
    return window->findChild<QStatusBar*>(QString("id%1").arg(kStatusBarId));
}

bool CProgressBar::Create(const std::string& label, int size, int maximum, int pane)
{
    // Both lookups come before any member changes, so a failed Create leaves an earlier bar and
    // its pane as they were.
    QStatusBar* statusBar = FindStatusBar();
    if (statusBar == nullptr)
        return false;
    QLabel* paneLabel = statusBar->findChild<QLabel*>(QString("pane%1").arg(pane));
    if (paneLabel == nullptr)
        return false;
    label_ = label;
    size_ = size;
    paneIndex_ = pane;
    statusBar_ = statusBar;
    pane_ = paneLabel;
    delete bar_;
    bar_ = new QProgressBar(statusBar);
    bar_->setObjectName(QString("id%1").arg(kControlId));
    bar_->setTextVisible(false);
    bar_->setGeometry(paneLabel->geometry());
    // Forgets the old bar's place; otherwise Layout could find the rectangle unchanged and never
    // position the new bar.
    lastRect_ = QRect();
    SetRange(0, maximum, 1);
    SetStep(1);
    paneLabel->installEventFilter(this);
    Layout();
    return true;
}

void CProgressBar::SetText(const std::string& label)
{
    label_ = label;
    Layout();
}

bool CProgressBar::SetRange(int lower, int upper, int step)
{
    if (bar_ == nullptr)
        return false;
    bar_->setRange(lower, upper);
    // A new bar starts at the lower end, not in the unset state.
    if (bar_->value() < lower)
        bar_->setValue(lower);
    step_ = step;
    return true;
}

void CProgressBar::SetPos(int position)
{
    Show();
    // QProgressBar ignores a position outside its range, so the bar then keeps its last value.
    if (bar_ != nullptr)
        bar_->setValue(position);
}

void CProgressBar::SetStep(int step)
{
    Show();
    step_ = step;
}

void CProgressBar::StepIt()
{
    StepBy(1);
}

// Past the upper end the bar starts over from the lower one, at every step.
void CProgressBar::StepBy(int steps)
{
    Show();
    if (bar_ == nullptr)
        return;
    int value = bar_->value();
    for (int step = 0; step < steps; ++step)
    {
        // With range 0 to 100, step 10 and value 95, the first step gives 105 and so 0, the second
        // gives 10. Landing exactly on 100 stays there until the next step.
        const int next = value + step_;
        value = next > bar_->maximum() ? bar_->minimum() : next;
    }
    bar_->setValue(value);
}

QColor CProgressBar::SetBarColour(const QColor& colour)
{
    if (bar_ == nullptr)
        return QColor();
    const QColor previous = colour_;
    colour_ = colour;
    QPalette palette;
    if (colour.isValid())
        palette.setColor(QPalette::Highlight, colour);
    bar_->setPalette(palette);
    return previous;
}

// The pane gets its idle text back; without the pane (the status bar going
// away takes its panes first) there is nothing to give back.
void CProgressBar::Clear()
{
    if (bar_ == nullptr)
        return;
    bar_->hide();
    QLabel* paneLabel = PaneLabel();
    if (paneLabel == nullptr)
        return;
    paneLabel->setText(QString::fromStdString(ProgressBarLayout::ClearedPaneText(paneIndex_)));
    paneLabel->repaint();
}

QLabel* CProgressBar::PaneLabel() const
{
    return qobject_cast<QLabel*>(pane_.data());
}

void CProgressBar::Show()
{
    if (bar_ != nullptr && bar_->isHidden())
    {
        // The bar must be visible before Layout runs, since Layout writes the label only while the
        // bar shows.
        bar_->show();
        Layout();
    }
}

bool CProgressBar::eventFilter(QObject* watched, QEvent* event)
{
    // Comparing with the current pane ignores events from a pane watched since an earlier Create.
    if ((event->type() == QEvent::Resize || event->type() == QEvent::Move) && watched == pane_.data())
        Layout();
    return QObject::eventFilter(watched, event);
}

// The label goes into the pane while the bar shows; the bar follows the
// pane's size.
void CProgressBar::Layout()
{
    QLabel* paneLabel = PaneLabel();
    if (bar_ == nullptr || paneLabel == nullptr || statusBar_ == nullptr)
        return;
    const QString label = FromWin1252(label_);
    // While the bar is hidden the pane keeps its idle text, and a new label waits in label_ until
    // Show.
    if (!bar_->isHidden())
    {
        paneLabel->setText(label);
        statusBar_->repaint();
    }
    const QFontMetrics metrics = paneLabel->fontMetrics();
    const int labelWidth = label.isEmpty() ? 0 : metrics.horizontalAdvance(label);
    const QRect rect =
        ProgressBarLayout::BarRect(paneLabel->geometry(), labelWidth, metrics.horizontalAdvance(' '), size_);
    if (rect == lastRect_)
        return;
    bar_->setGeometry(rect);
    bar_->repaint();
    lastRect_ = rect;
}
