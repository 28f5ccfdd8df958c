#pragma once

#include <functional>

// Runs the GUI thread's event loop until the condition holds; false when
// the time ran out first.
bool PumpUntil(const std::function<bool()>& done, int timeoutMs = 5000);
