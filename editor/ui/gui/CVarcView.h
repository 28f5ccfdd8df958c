#pragma once

#include <QWidget>

class CMainWinTab;
class CWorkingViewTable;

// The document's one view: on screen it holds the main tab strip over its
// whole client area; it also runs the printing of the current view.
class CVarcView : public QWidget
{
public:
    explicit CVarcView(const CWorkingViewTable& table, QWidget* parent = nullptr);

    CMainWinTab& TabStrip() { return *tabs_; }
    // Makes the working view's windows and fills the tabs; the application
    // reaches the strip from now on.
    void OnInitialUpdate();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    CMainWinTab* tabs_;
};
