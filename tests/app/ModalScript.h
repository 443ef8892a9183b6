#pragma once

// Drives a modal dialog from inside its loop, as a user would: a list of
// steps, each tried every 10 ms until it reports done. When the steps are not
// all done within the deadline, the modal component is closed with `giveUp`
// so that the test fails instead of hanging.

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>
#include <vector>

namespace gui_test
{
class ModalScript : public juce::Timer
{
public:
    using Step = std::function<bool(juce::Component& modal)>;

    explicit ModalScript(std::vector<Step> scriptSteps, int giveUpResult = 1, int deadlineMs = 20000)
        : steps(std::move(scriptSteps)), giveUp(giveUpResult),
          deadline(juce::Time::getMillisecondCounter() + (juce::uint32) deadlineMs)
    {
        startTimer(10);
    }
    ~ModalScript() override { stopTimer(); }

    bool finished() const { return next >= steps.size(); }
    bool timedOut() const { return gaveUp; }
    // The index of the step that is (or was last) being tried.
    size_t stepReached() const { return next; }

    void timerCallback() override
    {
        auto* modal = juce::Component::getCurrentlyModalComponent();
        if (finished())
        {
            stopTimer();
            return;
        }
        if (juce::Time::getMillisecondCounter() > deadline)
        {
            gaveUp = true;
            stopTimer();
            if (modal != nullptr)
                modal->exitModalState(giveUp);
            return;
        }
        if (modal != nullptr && steps[next](*modal))
            ++next;
    }

private:
    std::vector<Step> steps;
    size_t next = 0;
    int giveUp;
    juce::uint32 deadline;
    bool gaveUp = false;
};

// A key press delivered through the peer of the component's window, as the
// X server delivers it: to the focused component, then up its parents.
inline bool pressKey(juce::Component& inWindow, const juce::KeyPress& key)
{
    auto* peer = inWindow.getPeer();
    return peer != nullptr && peer->handleKeyPress(key);
}

// The first component of type T inside the given one (itself included).
template <typename T> T* findInside(juce::Component& root)
{
    if (auto* found = dynamic_cast<T*>(&root))
        return found;
    for (auto* child : root.getChildren())
        if (auto* found = findInside<T>(*child))
            return found;
    return nullptr;
}
} // namespace gui_test
