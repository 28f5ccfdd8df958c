#pragma once

#include <functional>

// Runs the GUI thread's event loop until the condition holds; false when
// the time ran out first.
bool PumpUntil(const std::function<bool()>& done, int timeoutMs = 5000);

// Runs the GUI thread's event loop until what is posted now has been
// handled, and what that posts in turn, however busy the machine: round
// after round, each ended by a marker posted behind the queue, until a
// round brings nothing new. Paints and timer ticks, which go on while the
// program rests, are no news. False when that did not come within the time.
bool PumpPosted(int timeoutMs = 10000);
