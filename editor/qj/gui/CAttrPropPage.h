#pragma once

#include "CPropertyPage.h"

#include <vector>

// A sheet page that holds child pages and shows one of them at a time, its
// top-left corner on the anchor control: the button sheet's "Button" tab
// shows the command page of the selected key's function, the menu sheet
// holds its one menu page. The container does not own its child pages.
class CAttrPropPage : public CPropertyPage
{
public:
    static constexpr int kButtonContainer = 555;
    static constexpr int kMenuContainer = 573;
    static constexpr int kAnchor = 1378;

    explicit CAttrPropPage(int resourceId);
    // The child pages outlive the container's window.
    ~CAttrPropPage() override;

    // The child page's index is its position in the order added.
    void AddPage(CPropertyPage* page);
    // Shows child page index once the shown page gave up its data (and, with
    // validate, agreed to be left); false when it refused or there is none.
    bool SetActivePage(int index, bool validate);
    int ActiveIndex() const { return shown_; }
    int PageCount() const { return static_cast<int>(pages_.size()); }
    CPropertyPage* Page(int index) const { return pages_.at(static_cast<std::size_t>(index)); }

    bool OnKillActive() override;
    void OnReset() override;

protected:
    bool OnInitDialog() override;

private:
    std::vector<CPropertyPage*> pages_;
    int shown_ = 0;
};
