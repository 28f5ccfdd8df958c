#pragma once

class QTreeWidget;

// The trees of the expander and pre-defined controller dialogs: one top
// item per entry (its slot as item data) with detail lines below.
namespace SlotTree
{

// The slot of the caret item, or of its parent when the caret is on a
// detail line; -1 after showing the message when there is no caret item.
int SelectedSlot(const QTreeWidget& tree, const char* message);

} // namespace SlotTree
