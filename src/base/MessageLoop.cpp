#include "base/MessageLoop.h"

#include "base/DeadlineTimer.h"

#include <juce_events/juce_events.h>

namespace juce
{
// The toolkit's own step of its Linux loop: dispatches what is pending, or
// sleeps until something arrives and dispatches that.
bool dispatchNextMessageOnSystemQueue(bool returnIfNoPendingMessages);
} // namespace juce

bool runMessageLoopUntil(const std::function<bool()>& done, int timeoutMs)
{
    auto* messageManager = juce::MessageManager::getInstance();
    bool timedOut = false;
    // Its delivery wakes the loop when nothing else comes.
    DeadlineTimer timeout([&timedOut] { timedOut = true; });
    if (timeoutMs >= 0)
        timeout.start(timeoutMs);

    while (!done())
    {
        if (timedOut || messageManager->hasStopMessageBeenSent())
            return false;
        juce::dispatchNextMessageOnSystemQueue(false);
    }
    return true;
}
