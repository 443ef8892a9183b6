#pragma once

#include <functional>

// Runs the message loop on the message thread until `done` holds, sleeping
// until each next event as the application's own loop does. The toolkit's
// timed loop looks for messages only every millisecond, so each one waits
// up to that long, and on a busy machine much longer. Returns false when the
// application has been asked to quit, or `timeoutMs` (when not negative)
// passed, before `done` held.
bool runMessageLoopUntil(const std::function<bool()>& done, int timeoutMs = -1);
