#pragma once

class QWidget;

// The two device pickers share one stored window placement.
namespace PickerWindowPlacement
{
// Applies the stored placement when it lands on a screen.
void Restore(QWidget& window);
void Store(const QWidget& window);
} // namespace PickerWindowPlacement
