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

private:
    void* display = nullptr;
};
} // namespace tessary_test
