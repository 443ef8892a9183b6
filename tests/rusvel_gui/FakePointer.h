#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace tessary_test
{
// The X server's own pointer and keyboard, driven through the XTest
// extension, so drags and modifier keys reach the toolkit as a user's would.
class FakePointer
{
public:
    FakePointer();
    ~FakePointer();
    FakePointer(const FakePointer&) = delete;
    FakePointer& operator=(const FakePointer&) = delete;

    bool isAvailable() const { return display != nullptr; }
    void moveTo(juce::Point<int> screenPosition);
    void press();
    void release();
    // The Option key of this desktop (left Alt).
    void holdOption(bool down);

    // Moves the pointer to a screen point and waits until the toolkit sees
    // it there, over `target`: the X server places windows when it gets to it,
    // so a press sent any earlier can land elsewhere on a busy machine.
    bool pointAt(juce::Component& target, juce::Point<int> screenPoint);
    // A drag from one screen point to another, started in `source`; with
    // Option held at the drop when `copy` is set. Fails the test when the
    // toolkit never sees a step of it.
    void drag(juce::DragAndDropContainer& source, juce::Point<int> from, juce::Point<int> to, bool copy);

private:
    void* display = nullptr;
};
} // namespace tessary_test
