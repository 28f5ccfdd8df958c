/*
 * Passes page and link changes on to the owner dialog; until SetOwnerDialog has supplied one, both
 * calls do nothing.
 */
#include "CSrcDestPropSheet.h"

#include "CSrcDstDeviceDefineTabDlg.h"

CSrcDestPropSheet::CSrcDestPropSheet(QWidget* parent) : CPropertySheet("Devices", parent) {}

void CSrcDestPropSheet::ForwardPageChange(bool show, int linkIndex, const std::string& linkName, int linkRole)
{
    if (owner_)
        owner_->SetLinkedPage(show, linkIndex, linkName, linkRole);
}

void CSrcDestPropSheet::ForwardLinkState(int linkIndex, const std::string& linkName, int linkRole)
{
    if (owner_)
        owner_->OnLinkStateChanged(linkIndex, linkName, linkRole);
}
