/*
 * Initialises the base sheet, then styles it against the placeholder.
 */
#include "CCatPropSheet.h"

#include "MembershipSheetStyle.h"

bool CCatPropSheet::OnInitDialog()
{
    CPropertySheet::OnInitDialog();
    MembershipSheetStyle::Apply(*this, placeholder_);
    return true;
}
