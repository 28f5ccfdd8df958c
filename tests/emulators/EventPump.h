#pragma once

#include <functional>

// Runs the Qt event loop of the test until the condition holds; false when
// the time ran out first.
bool PumpUntil(const std::function<bool()>& done, int timeoutMs = 5000);
