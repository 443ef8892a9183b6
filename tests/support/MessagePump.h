#pragma once

#include <functional>

namespace tessary_test
{
// Runs the JUCE message loop for at least `milliseconds`, and in any case
// until every message posted before the call has been delivered, together
// with what their handlers post in turn (a few rounds deep), however busy
// the machine is.
void pumpMessages(int milliseconds);

// Runs the message loop until `done` returns true or `timeoutMs` passes;
// returns the last value of `done`.
bool pumpUntil(const std::function<bool()>& done, int timeoutMs = 5000);

// Waits, without running the message loop, until `done` returns true or
// `timeoutMs` passes; for conditions that other threads make true.
bool waitUntil(const std::function<bool()>& done, int timeoutMs = 10000);
} // namespace tessary_test
