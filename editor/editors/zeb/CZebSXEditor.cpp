/*
 * Passes the MX base its own panel kind and keys.
 */
#include "CZebSXEditor.h"

namespace
{
constexpr CZebMXEditor::PanelKind kZebSX{"ZEB-SX", "ZEB - SX", "ZEB SX", 44, 12, 6};
} // namespace

CZebSXEditor::CZebSXEditor() : CZebMXEditor(kZebSX, kKeys) {}
