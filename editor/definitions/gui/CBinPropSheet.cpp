/*
 * Initialises the base sheet, then styles it against the placeholder.
 */
#include "CBinPropSheet.h"

#include "MembershipSheetStyle.h"

bool CBinPropSheet::OnInitDialog()
{
    CPropertySheet::OnInitDialog();
    MembershipSheetStyle::Apply(*this, placeholder_);
    return true;
}
