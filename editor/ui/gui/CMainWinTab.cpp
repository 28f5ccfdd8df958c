/*
 * Runs the tab strip and opens the working view page that belongs to the chosen tab. A user's
 * choice arrives in OnSelectionChange, which stores the edit of the page being left and, if that
 * is allowed, has ShowSelectedTab open the new page and set the view mode. Fixed tabs find their
 * mode in a table; other captions are looked up as devices in the document. The shown caption,
 * mode and index are remembered, because the next change needs them to leave the right page or to
 * go back.
 */
#include "CMainWinTab.h"

#include "CQvlDataStore.h"
#include "CVarcApp.h"
#include "CVarcAppData.h"
#include "CVarcDoc.h"
#include "CViewModeRules.h"
#include "CWorkingView.h"
#include "Win1252.h"

#include <QScrollArea>
#include <QSignalBlocker>
#include <QTabBar>

#include <initializer_list>

namespace
{

constexpr int kCaptionLimit = 99;

// The fixed tabs and the mode each shows.
struct FixedTab
{
    const char* caption;
    const char* mode;
};

// Sources and Destinations share one mode, so the caption passed to Open is what distinguishes
// them.
constexpr FixedTab kFixedTabs[] = {
    {"System", "mainview"},
    {"Program", "viewprogdev"},
    {"Sources", "srcdesteditor"},
    {"Destinations", "srcdesteditor"},
    {"Devices Info", "viewdevicesinfo"},
    {"Categories", "categoryeditor"},
    {"Bins", "bineditor"},
};

const FixedTab* FindFixedTab(const std::string& caption)
{
    for (const FixedTab& tab : kFixedTabs)
    {
        if (caption == tab.caption)
            return &tab;
    }
    return nullptr;
}

// Models whose view mode is set before the device opens (their grids are
// made first).
bool SetsModeFirst(const std::string& model)
{
    for (const char* first :
         {"KOR-2", "ZEB-2", "ZEB-1", "ZEB-XY", "ZEB-MX", "ZEB-SX", "KOR-XY/16", "KOR-SD16", "KOR-SX/16", "KOR-MX/16"})
    {
        if (model == first)
            return true;
    }
    return false;
}

std::string DeviceModel(const std::string& caption)
{
    CVarcApp* app = CVarcApp::Instance();
    CVarcDoc* document = app != nullptr ? app->GetDocument() : nullptr;
    return document != nullptr ? document->dataStore.GetDeviceModel(caption) : std::string();
}

} // namespace

// The view takes port_ as its parent, so port_ must stay declared before view_ in the class.
CMainWinTab::CMainWinTab(const CWorkingViewTable& table, QWidget* parent)
    : QWidget(parent), bar_(new QTabBar(this)), port_(new QScrollArea(this)), view_(new CWorkingView(table, port_))
{
    setObjectName("id" + QString::number(kControlId));
    bar_->setShape(QTabBar::RoundedSouth);
    bar_->setFocusPolicy(Qt::NoFocus);
    bar_->setExpanding(false);
    view_->setObjectName("id" + QString::number(CWorkingView::kControlId));
    view_->SetTabStrip(this);
    port_->setFrameShape(QFrame::NoFrame);
    port_->setFocusPolicy(Qt::NoFocus);
    port_->setWidgetResizable(true);
    port_->setWidget(view_);
    connect(bar_, &QTabBar::currentChanged, this, [this](int index) { OnSelectionChange(index); });
}

// The bar lies along the bottom and the page area keeps a 15 pixel margin. At 800 by 600 with a
// bar 25 high, the area is 770 wide and 600 - 25 - 30 = 545 high; a tiny window gives 0, not a
// negative size.
void CMainWinTab::resizeEvent(QResizeEvent*)
{
    const int barHeight = bar_->sizeHint().height();
    bar_->setGeometry(0, height() - barHeight, width(), barHeight);
    port_->setGeometry(15, 15, std::max(0, width() - 30), std::max(0, height() - barHeight - 30));
}

void CMainWinTab::DeleteAllItems()
{
    // Removing tabs moves the bar's selection; without the blocker that would store edits and open
    // pages.
    const QSignalBlocker quiet(bar_);
    while (bar_->count() > 0)
        bar_->removeTab(0);
}

void CMainWinTab::InsertItem(int index, const std::string& caption)
{
    // The first tab put into an empty bar becomes current, which would otherwise count as a user's
    // choice.
    const QSignalBlocker quiet(bar_);
    bar_->insertTab(index, FromWin1252(caption.substr(0, kCaptionLimit)));
}

int CMainWinTab::GetItemCount() const
{
    return bar_->count();
}

std::string CMainWinTab::GetItemText(int index) const
{
    return ToWin1252(bar_->tabText(index));
}

void CMainWinTab::SetItemText(int index, const std::string& caption)
{
    bar_->setTabText(index, FromWin1252(caption.substr(0, kCaptionLimit)));
}

// A programmatic selection, as the application makes it: no change
// notification.
void CMainWinTab::SetCurSel(int index)
{
    const QSignalBlocker quiet(bar_);
    bar_->setCurrentIndex(index);
}

void CMainWinTab::SelectTab(int index)
{
    bar_->setCurrentIndex(index);
}

void CMainWinTab::OnSelectionChange(int index)
{
    if (index == currentIndex_)
        return;
    if (StoreUnfinishedEdit() != 1)
    {
        // SetCurSel blocks the bar's signals, so going back does not ask the page a second time.
        SetCurSel(currentIndex_);
        return;
    }
    currentIndex_ = index;
    ShowSelectedTab(0xFEED);
    TheAppData().RequestRedraw();
}

void CMainWinTab::ShowSelectedTab(int selector)
{
    currentIndex_ = bar_->currentIndex();
    const std::string caption = GetItemText(currentIndex_).substr(0, kCaptionLimit);
    std::string mode = TheAppData().currentView;
    if (const FixedTab* fixed = FindFixedTab(caption))
    {
        mode = fixed->mode;
        if (CWorkingViewPage* page = view_->PageForMode(mode))
            page->Open({caption, mode, selector});
        SetMode(mode);
    }
    else
    {
        OpenDeviceTab(caption, selector);
        // An unknown model leaves the former mode in place, so the mode in force is read back.
        mode = TheAppData().currentView;
    }
    shownCaption_ = caption;
    shownMode_ = mode;
    view_->RedrawAll();
}

// A device opens in the page of its model; an unknown model opens nothing
// and keeps the view mode.
void CMainWinTab::OpenDeviceTab(const std::string& caption, int selector)
{
    const std::string model = DeviceModel(caption);
    CWorkingViewPage* page = view_->PageForMode(model);
    if (page == nullptr)
        return;
    // Controller models share one view mode, while the page still receives the device's own model.
    const std::string mode = CViewModeRules::IsControllerModel(model) ? "JR4-REV-02" : model;
    for (const CWorkingViewGrids::Grid grid : CViewModeRules::GridsShown(model))
        view_->CreateGrid(grid);
    if (SetsModeFirst(model))
        SetMode(mode);
    page->Open({caption, model, selector});
    SetMode(mode);
}

void CMainWinTab::SetMode(const std::string& mode)
{
    if (CVarcApp* app = CVarcApp::Instance())
        app->SelectView(mode);
    else
        TheAppData().currentView = mode;
    view_->SelectEditorForModel(mode);
}

int CMainWinTab::StoreUnfinishedEdit()
{
    // 1 lets the tab change go on. The page is told to leave in any mode, but its answer counts
    // only for srcdesteditor: a 0 from bineditor still gives 1 here.
    int result = 1;
    if (CWorkingViewPage* page = view_->PageForMode(shownMode_))
    {
        const int left = page->Leave();
        if (shownMode_ == "srcdesteditor")
            result = left;
    }
    view_->update();
    return result;
}

// Records System as shown and takes over the bar's index, without opening a page or storing an
// edit.
void CMainWinTab::ResetToSystem()
{
    currentIndex_ = bar_->currentIndex();
    shownCaption_ = "System";
    shownMode_.clear();
}

bool CMainWinTab::IsDeviceTabShown() const
{
    return FindFixedTab(shownCaption_) == nullptr;
}

bool CMainWinTab::ShownTabHoldsEdit() const
{
    // A device tab counts as holding an edit without its page being asked.
    if (IsDeviceTabShown())
        return true;
    const CWorkingViewPage* page = view_->PageForMode(shownMode_);
    return page != nullptr && page->HoldsUnsavedEdit();
}
