#pragma once

#include <span>
#include <string>

class QComboBox;

// Drop-down lists that select by the beginning of a stored text, as the
// controller's definition dialogs fill and preset them.
namespace ComboPrefix
{

// The entries in the order of a sorted list (letters without case).
void FillSorted(QComboBox& combo, std::span<const char* const> entries);
void Fill(QComboBox& combo, std::span<const char* const> entries);
// Selects the first entry that begins with the text (case ignored);
// nothing for an empty text or no match.
void Select(QComboBox& combo, const std::string& text);

} // namespace ComboPrefix
