/*
 * Sets up the shared bin name editor for destinations, with sort directions of its own.
 */
#include "CBinDestNameEditor.h"

std::array<bool, CNameListEditor::kMaxColumns> CBinDestNameEditor::sortDescending_{};

CBinDestNameEditor::CBinDestNameEditor(CJR4Editor& model, QWidget* parent)
    : CBinNameEditor(kResourceId, false, model, sortDescending_, parent)
{
}
