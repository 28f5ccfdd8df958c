#include "CBinPropSheet.h"

#include "MembershipSheetStyle.h"

void CBinPropSheet::CreateOver(QWidget& view, const QWidget& placeholder)
{
    CreateChild(view);
    MembershipSheetStyle::Apply(*this, placeholder);
}
