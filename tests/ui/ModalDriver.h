#pragma once

#include <QWidget>

#include <functional>

// Acts on the next modal window as soon as it is shown (the test's modal
// run is still blocking), e.g. to click one of its buttons.
void WhenModalShown(std::function<void(QWidget* modal)> action);

// Clicks the button with the given object name (a control id such as
// "id1133", or a button text) in the next modal window.
void ClickWhenShown(const QString& buttonName);

// Runs the GUI thread's event loop until the condition holds (or 5 s pass).
bool PumpEventsUntil(const std::function<bool()>& condition);
