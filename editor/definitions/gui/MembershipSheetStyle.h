#pragma once

class CPropertySheet;
class QWidget;

// The look the bins and categories views share: sheets centred over their
// owner's placeholder, bold italic "Arial" tabs on a slate background.
namespace MembershipSheetStyle
{
void Apply(CPropertySheet& sheet, const QWidget& placeholder);
} // namespace MembershipSheetStyle
