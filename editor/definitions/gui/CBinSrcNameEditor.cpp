/*
 * Fixes the bin name editor to sources; no column starts out descending.
 */
#include "CBinSrcNameEditor.h"

std::array<bool, CNameListEditor::kMaxColumns> CBinSrcNameEditor::sortDescending_{};

CBinSrcNameEditor::CBinSrcNameEditor(CJR4Editor& model, QWidget* parent)
    : CBinNameEditor(kResourceId, true, model, sortDescending_, parent)
{
}
