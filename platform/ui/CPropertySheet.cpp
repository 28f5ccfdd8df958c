/*
 * Shows pages as tabs over a widget stack, with one entry per page in tab order that records
 * whether it was activated or modified. A tab click or SetActivePage passes through
 * LeaveActivePage to Activate, which initialises the page on first use and brings the stack and
 * tab bar into line. OK and Apply commit the activated pages through ApplyChanges; Cancel resets
 * them. Code here that changes the tab bar blocks its signals, because currentChanged would
 * otherwise re-enter SetActivePage.
 */
#include "CPropertySheet.h"

#include "CPropertyPage.h"
#include "DialogControlFactory.h"
#include "MessageBox.h"
#include "Win1252.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStackedWidget>
#include <QTabBar>
#include <QVBoxLayout>

#include <algorithm>

namespace
{

// The buttons sit in a row below the pages; only their sizes count.
constexpr DialogControl kButtons[] = {
    {ControlKind::PushButton, IDOK, "OK", {0, 0, 50, 14}},
    {ControlKind::PushButton, IDCANCEL, "Cancel", {0, 0, 50, 14}},
    {ControlKind::PushButton, CPropertySheet::kApplyNow, "&Apply", {0, 0, 50, 14}, ControlStyle::kDisabled},
    {ControlKind::PushButton, CPropertySheet::kHelp, "Help", {0, 0, 50, 14}},
};

} // namespace

// A sheet has no dialog template of its own: its size follows its pages.
CPropertySheet::CPropertySheet(const char* caption, QWidget* parent) : CDialog(0, parent)
{
    setWindowTitle(FromWin1252(caption));
    // Created before the pages arrive, so that Enter finds OK as the default
    // button before any default button of a page.
    buttons_ = CreateButtons();
    tabs_ = new QTabBar(this);
    tabs_->setObjectName(ControlName(kTabControl));
    tabs_->setExpanding(false);
    stack_ = new QStackedWidget(this);
    stack_->setFrameShape(QFrame::StyledPanel);
    auto* layout = new QVBoxLayout(this);
    // Ties the window to the layout's size hint, so it follows the pages when Activate enlarges
    // them.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->setSpacing(0);
    layout->addWidget(tabs_);
    layout->addWidget(stack_);
    layout->addSpacing(DialogUnits::Y(7));
    layout->addWidget(buttons_);
    connect(tabs_, &QTabBar::currentChanged, this, [this](int index) { SetActivePage(index); });
}

CPropertySheet::~CPropertySheet()
{
    for (const Entry& entry : pages_)
    {
        // With the link cleared, a page destroyed later does not call Detach on a sheet that is
        // gone. Taking away the parent keeps Qt from deleting the page as a child of the stack.
        entry.page->sheet_ = nullptr;
        entry.page->setParent(nullptr);
    }
}

void CPropertySheet::AddPage(CPropertyPage& page)
{
    page.sheet_ = this;
    page.EmbedIn(*stack_);
    stack_->addWidget(&page);
    pages_.push_back({&page});
    // The first tab added becomes current by itself; unblocked, that signal would activate the
    // page before the sheet opens.
    const QSignalBlocker blocker(tabs_);
    tabs_->addTab(page.windowTitle());
}

void CPropertySheet::RemovePage(CPropertyPage& page)
{
    const int index = IndexOf(page);
    if (index < 0)
        return;
    // Read before Detach, which resets activeIndex_ to -1. Removing active page 2 activates page
    // 1; removing active page 0 activates the new page 0.
    const bool wasActive = index == activeIndex_;
    Detach(page);
    if (wasActive && !pages_.empty())
        Activate(std::max(index - 1, 0));
}

int CPropertySheet::GetPageCount() const
{
    return static_cast<int>(pages_.size());
}

bool CPropertySheet::SetActivePage(int index)
{
    if (index < 0 || index >= GetPageCount())
        return false;
    if (index == activeIndex_)
        return true;
    if (!LeaveActivePage())
    {
        // After a click the tab bar has already moved to the new tab, so a refusal has to move it
        // back.
        SelectTab(activeIndex_);
        return false;
    }
    Activate(index);
    return true;
}

void CPropertySheet::CreateChild(QWidget& parent)
{
    EmbedIn(parent);
    // Gone rather than hidden, so that no hidden button of the sheet can
    // become the default button of the window that holds it.
    delete buttons_;
    buttons_ = nullptr;
    // The Apply button was a child of the deleted row; null tells UpdateApplyButton that there is
    // none.
    apply_ = nullptr;
    Create();
    // Needed because EmbedIn changed the parent, which hides a widget.
    show();
}

bool CPropertySheet::OnInitDialog()
{
    CDialog::OnInitDialog();
    if (activeIndex_ < 0 && !pages_.empty())
        Activate(0);
    return true;
}

void CPropertySheet::OnOK()
{
    if (ApplyChanges())
        EndDialog(IDOK);
}

void CPropertySheet::OnCancel()
{
    for (std::size_t index = 0; index < pages_.size(); ++index)
    {
        // A page that was never activated has not been initialised by the sheet and has nothing to
        // drop.
        if (pages_[index].activated)
            pages_[index].page->OnReset();
    }
    EndDialog(IDCANCEL);
}

QWidget* CPropertySheet::CreateButtons()
{
    auto* row = new QWidget(this);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addStretch();
    for (const DialogControl& control : kButtons)
    {
        auto* button = static_cast<QPushButton*>(DialogControlFactory::Create(control, *row));
        button->setFixedSize(DialogUnits::ToPixels(control.rect).size());
        layout->addWidget(button);
        connect(button, &QPushButton::clicked, this, [this, id = control.id] { Press(id); });
    }
    row->findChild<QPushButton*>(ControlName(IDOK))->setDefault(true);
    apply_ = row->findChild<QPushButton*>(ControlName(kApplyNow));
    return row;
}

void CPropertySheet::Press(int button)
{
    switch (button)
    {
    case IDOK:
        OnOK();
        break;
    case IDCANCEL:
        OnCancel();
        break;
    case kApplyNow:
        ApplyChanges();
        break;
    default:
        OnCommand(button);
    }
}

bool CPropertySheet::ApplyChanges()
{
    // Only the active page still has to hand over its control values; the others were asked when
    // they were left.
    if (!LeaveActivePage())
        return false;
    for (std::size_t index = 0; index < pages_.size(); ++index)
    {
        // A refusal stops the loop but undoes nothing: if the second of three pages refuses, the
        // first has committed, the third is not asked, and all modified marks stay.
        if (pages_[index].activated && !pages_[index].page->OnApply())
            return false;
    }
    for (Entry& entry : pages_)
        entry.modified = false;
    UpdateApplyButton();
    return true;
}

bool CPropertySheet::LeaveActivePage()
{
    return activeIndex_ < 0 || pages_[activeIndex_].page->OnKillActive();
}

void CPropertySheet::Activate(int index)
{
    CPropertyPage* page = pages_[index].page;
    pages_[index].activated = true;
    // Set before the page's own code runs, so that OnInitDialog and OnSetActive already see the
    // new active index.
    activeIndex_ = index;
    page->Create();
    GiveEveryPageTheLargestSize();
    page->OnSetActive();
    stack_->setCurrentWidget(page);
    SelectTab(index);
}

// The stack shows one page at a time in the room of the largest page, which
// may have grown when it was set up; a smaller page would leave the stack's
// own background showing beside it.
void CPropertySheet::GiveEveryPageTheLargestSize()
{
    QSize largest;
    // Width and height grow separately: pages of 200x100 and 150x180 both become 200x180.
    for (const Entry& entry : pages_)
        largest = largest.expandedTo(entry.page->size());
    for (const Entry& entry : pages_)
        entry.page->setFixedSize(largest);
}

void CPropertySheet::SelectTab(int index)
{
    const QSignalBlocker blocker(tabs_);
    tabs_->setCurrentIndex(index);
}

int CPropertySheet::IndexOf(const CPropertyPage& page) const
{
    const auto found =
        std::find_if(pages_.begin(), pages_.end(), [&page](const Entry& entry) { return entry.page == &page; });
    return found == pages_.end() ? -1 : static_cast<int>(found - pages_.begin());
}

// Also called by a page that is destroyed while it is in the sheet.
void CPropertySheet::Detach(CPropertyPage& page)
{
    // The page must be in the sheet, as the index is used unchecked; RemovePage tests this first,
    // and a destroyed page calls only while its sheet_ is set.
    const int index = IndexOf(page);
    {
        const QSignalBlocker blocker(tabs_);
        tabs_->removeTab(index);
    }
    // The stack gives up the page without deleting it but remains its parent, hence the setParent
    // below.
    stack_->removeWidget(&page);
    page.sheet_ = nullptr;
    page.setParent(nullptr);
    pages_.erase(pages_.begin() + index);
    // The active index follows its page: with page 3 active, removing page 1 makes it 2.
    if (activeIndex_ == index)
        activeIndex_ = -1;
    else if (activeIndex_ > index)
        --activeIndex_;
    // The removed entry may have held the last modified mark.
    UpdateApplyButton();
}

void CPropertySheet::OnPageModified(const CPropertyPage& page, bool modified)
{
    pages_[IndexOf(page)].modified = modified;
    UpdateApplyButton();
}

void CPropertySheet::UpdateApplyButton()
{
    if (apply_ != nullptr)
        apply_->setEnabled(
            std::any_of(pages_.begin(), pages_.end(), [](const Entry& entry) { return entry.modified; }));
}
