/*
 * Stacks child pages in one sheet page and shows one at a time. Pages are added first;
 * initialising then creates them all hidden, sizes the container to the largest and shows the
 * first. Leaving, or switching with validation, asks the shown page before anything changes.
 */
#include "CAttrPropPage.h"

namespace
{

constexpr DialogControl kControls[] = {
    {ControlKind::Static, CAttrPropPage::kAnchor, "", {4, 4, 1, 1}},
};
constexpr DialogTemplate kTemplate{"", 8, 8, kControls};

} // namespace

CAttrPropPage::CAttrPropPage(int resourceId) : CPropertyPage(resourceId)
{
    Build(kTemplate);
    setAutoFillBackground(true);
    QPalette colours = palette();
    colours.setColor(QPalette::Window, QColor(49, 79, 79));
    setPalette(colours);
}

CAttrPropPage::~CAttrPropPage()
{
    // A Qt widget deletes its children, so pages still parented here are detached to survive.
    for (CPropertyPage* page : pages_)
        if (page->parent() == this)
            page->setParent(nullptr);
}

void CAttrPropPage::AddPage(CPropertyPage* page)
{
    if (page == nullptr)
        return;
    pages_.push_back(page);
}

// The container grows to hold its largest child page.
bool CAttrPropPage::OnInitDialog()
{
    CPropertyPage::OnInitDialog();
    const QPoint anchor = Control(kAnchor)->pos();
    QSize room = size();
    for (CPropertyPage* page : pages_)
    {
        page->CreateInside(*this);
        page->hide();
        // Twice the anchor leaves an equal margin opposite: anchor 6 and page width 400 need 412.
        room = room.expandedTo(page->size() + QSize(anchor.x(), anchor.y()) * 2);
    }
    setFixedSize(room);
    shown_ = 0;
    SetActivePage(0, false);
    return true;
}

bool CAttrPropPage::SetActivePage(int index, bool validate)
{
    if (index < 0 || index >= PageCount())
        return false;
    CPropertyPage* old = shown_ < PageCount() ? Page(shown_) : nullptr;
    if (old != nullptr && validate && !old->OnKillActive())
        return false;
    shown_ = index;
    CPropertyPage* page = Page(index);
    page->OnSetActive();
    // On the first activation old and new are the same page, so nothing is hidden.
    if (old != nullptr && old != page)
        old->hide();
    page->move(Control(kAnchor)->pos());
    page->show();
    return true;
}

bool CAttrPropPage::OnKillActive()
{
    if (shown_ < PageCount() && !Page(shown_)->OnKillActive())
        return false;
    return CPropertyPage::OnKillActive();
}

void CAttrPropPage::OnReset()
{
    for (CPropertyPage* page : pages_)
        page->OnReset();
    CPropertyPage::OnReset();
}
