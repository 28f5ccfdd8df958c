/*
 * Supplies the default answers to a sheet's calls and reports back to the sheet through sheet_,
 * which is null outside one.
 */
#include "CPropertyPage.h"

#include "CPropertySheet.h"

CPropertyPage::CPropertyPage(int resourceId) : CDialog(resourceId) {}

CPropertyPage::~CPropertyPage()
{
    if (sheet_ != nullptr)
        sheet_->Detach(*this);
}

void CPropertyPage::CreateInside(QWidget& parent)
{
    // Embedding comes first, so that OnInitDialog runs with the parent in place.
    EmbedIn(parent);
    Create();
}

void CPropertyPage::SetModified(bool modified)
{
    if (sheet_ != nullptr)
        sheet_->OnPageModified(*this, modified);
}

void CPropertyPage::OnSetActive() {}

bool CPropertyPage::OnKillActive()
{
    UpdateData(true);
    return true;
}

bool CPropertyPage::OnApply()
{
    OnOK();
    return true;
}

void CPropertyPage::OnReset()
{
    OnCancel();
}

void CPropertyPage::OnOK() {}

void CPropertyPage::OnCancel() {}
