#pragma once

#include "CDialog.h"

#include <vector>

class CPropertyPage;
class QPushButton;
class QStackedWidget;
class QTabBar;

// Pages shown as tabs. Run modally, the sheet has OK, Cancel, Apply and
// Help below the pages (Help calls OnCommand(kHelp)) and DoModal returns
// IDOK or IDCANCEL; embedded in a window (CreateChild) it has no buttons.
// Leaving a page asks its OnKillActive first, which may refuse. OK and
// Apply commit every page that has been active (OnApply, in tab order)
// once the active page agreed to be left; Cancel drops their changes
// (OnReset). Apply is enabled while a page is marked modified. Every page
// takes the size of the largest. The sheet does not own its pages.
class CPropertySheet : public CDialog
{
public:
    static constexpr int kTabControl = 0x3020;
    static constexpr int kApplyNow = 0x3021;
    static constexpr int kHelp = 9;

    // The caption is in Windows-1252. The first page added is shown first
    // unless another is made active before the sheet opens.
    explicit CPropertySheet(const char* caption, QWidget* parent = nullptr);
    ~CPropertySheet() override;

    // Adds the page as the last tab, captioned with the page's title.
    void AddPage(CPropertyPage& page);
    // Takes the page out; when it was the active page, the page before it
    // (or the new first page) becomes active.
    void RemovePage(CPropertyPage& page);
    int GetPageCount() const;
    // -1 before a page has been active.
    int GetActiveIndex() const { return activeIndex_; }
    // Shows the page with the index once the active page agreed to be left;
    // false when it refused or there is no such page.
    bool SetActivePage(int index);

    // Shows the sheet inside the parent window, without buttons, as editors
    // and dialogs embed it.
    void CreateChild(QWidget& parent);

protected:
    // Shows the first page unless one is active already.
    bool OnInitDialog() override;
    // Commits every page that has been active and closes with IDOK.
    void OnOK() override;
    // Drops the changes of every page that has been active and closes with
    // IDCANCEL.
    void OnCancel() override;

private:
    friend class CPropertyPage;

    struct Entry
    {
        CPropertyPage* page;
        bool activated = false;
        bool modified = false;
    };

    QWidget* CreateButtons();
    void Press(int button);
    bool ApplyChanges();
    bool LeaveActivePage();
    void Activate(int index);
    void GiveEveryPageTheLargestSize();
    void SelectTab(int index);
    int IndexOf(const CPropertyPage& page) const;
    void Detach(CPropertyPage& page);
    void OnPageModified(const CPropertyPage& page, bool modified);
    void UpdateApplyButton();

    std::vector<Entry> pages_;
    int activeIndex_ = -1;
    QTabBar* tabs_ = nullptr;
    QStackedWidget* stack_ = nullptr;
    QWidget* buttons_ = nullptr;
    QPushButton* apply_ = nullptr;
};
