#pragma once

class CPropertySheet;
class QWidget;

// The look the bins and categories views share: sheets centred over their
// owner's placeholder, bold italic "Arial" tabs on a slate background, and
// shaded buttons.
namespace MembershipSheetStyle
{
void Apply(CPropertySheet& sheet, const QWidget& placeholder);
// Shades every button the dialog made with XButton::MakePush.
void ShadeButtons(QWidget& dialog);
} // namespace MembershipSheetStyle
