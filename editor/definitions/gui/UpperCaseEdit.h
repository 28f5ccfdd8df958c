#pragma once

class QComboBox;
class QLineEdit;

// Fields that take upper case only: typed letters become upper case as
// they are typed.
namespace UpperCaseEdit
{
void Apply(QLineEdit& edit);
void Apply(QComboBox& combo);
} // namespace UpperCaseEdit
