#include "CCatPropSheet.h"

#include "MembershipSheetStyle.h"

void CCatPropSheet::CreateOver(QWidget& view, const QWidget& placeholder)
{
    CreateChild(view);
    MembershipSheetStyle::Apply(*this, placeholder);
}
