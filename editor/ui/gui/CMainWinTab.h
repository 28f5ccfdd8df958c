#pragma once

#include "IMainTabStrip.h"

#include <QWidget>

#include <string>

class CWorkingView;
class CWorkingViewTable;
class QScrollArea;
class QTabBar;

// The tab strip that fills the main window: the fixed tabs and one tab per
// device being edited, above the working view it embeds. Choosing a tab
// stores the edit of the page being left (which may refuse, and the
// selection springs back) and opens the page of the new tab. A page that
// needs more room than the strip has scrolls inside it, so that the main
// window never has to grow past its screen.
class CMainWinTab : public QWidget, public IMainTabStrip
{
public:
    static constexpr int kControlId = 1050265;

    explicit CMainWinTab(const CWorkingViewTable& table, QWidget* parent = nullptr);

    CWorkingView& WorkingView() { return *view_; }
    QTabBar& TabBar() { return *bar_; }

    // IMainTabStrip
    void DeleteAllItems() override;
    void InsertItem(int index, const std::string& caption) override;
    int GetItemCount() const override;
    std::string GetItemText(int index) const override;
    void SetItemText(int index, const std::string& caption) override;
    void SetCurSel(int index) override;

    // A user's choice of tab, as a click makes it.
    void SelectTab(int index);
    void ShowSelectedTab(int selector);
    int StoreUnfinishedEdit();
    void ResetToSystem();
    bool IsDeviceTabShown() const;
    // A device tab, or a fixed tab whose page holds unsaved changes.
    bool ShownTabHoldsEdit() const;
    int CurrentIndex() const { return currentIndex_; }
    const std::string& ShownMode() const { return shownMode_; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void OnSelectionChange(int index);
    void OpenDeviceTab(const std::string& caption, int selector);
    void SetMode(const std::string& mode);

    QTabBar* bar_;
    QScrollArea* port_;
    CWorkingView* view_;
    std::string shownCaption_ = "System";
    std::string shownMode_;
    int currentIndex_ = 0;
};
