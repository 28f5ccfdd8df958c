#pragma once

class QWidget;

// What a window shows as controls of its own, for the checks that walk
// every widget of a window.
namespace ShownControls
{

// Parts of a control that are not controls on their own: the insides of
// lists, combo boxes and text fields (their cells, editors and scroll bars
// belong to the control).
bool InsideAControl(const QWidget& widget, const QWidget& window);
// Holders of other widgets (pages, frames, stacks, docks, bars) that show
// nothing of their own where their children lie.
bool HoldsOthers(const QWidget& widget);

} // namespace ShownControls
