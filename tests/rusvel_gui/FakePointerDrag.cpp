// The drags of the fake pointer: toolkit code only, apart from the X headers
// of the pointer itself.

#include "rusvel_gui/FakePointer.h"

#include "support/MessagePump.h"

#include <gtest/gtest.h>

namespace tessary_test
{
bool FakePointer::pointAt(juce::Component& target, juce::Point<int> screenPoint)
{
    constexpr int deadline = 30000;
    auto mouse = juce::Desktop::getInstance().getMainMouseSource();
    // A pixel to and fro, so every try is a motion the toolkit hears of.
    int wiggle = 0;
    const bool over = pumpUntil(
        [&]
        {
            moveTo(screenPoint + juce::Point<int>(++wiggle % 2, 0));
            auto* under = mouse.getComponentUnderMouse();
            return under != nullptr && (under == &target || target.isParentOf(under));
        },
        deadline);
    moveTo(screenPoint);
    return over && pumpUntil([&] { return mouse.getScreenPosition().roundToInt() == screenPoint; }, deadline);
}

void FakePointer::drag(juce::DragAndDropContainer& source, juce::Point<int> from, juce::Point<int> to, bool copy)
{
    // Generous deadlines: on a busy machine the X server and the toolkit lag.
    constexpr int deadline = 30000;
    auto mouse = juce::Desktop::getInstance().getMainMouseSource();
    const auto moveAndWait = [&](juce::Point<int> p)
    {
        moveTo(p);
        return pumpUntil([&] { return mouse.getScreenPosition().roundToInt() == p; }, deadline);
    };
    const auto buttonDown = [] { return juce::ModifierKeys::currentModifiers.isLeftButtonDown(); };
    // A failed step must not leave the button or the Option key down for the next drag.
    struct Release
    {
        FakePointer& p;
        bool active = true;
        ~Release()
        {
            if (active)
            {
                p.holdOption(false);
                p.release();
            }
        }
    } releaseOnFailure{*this};

    // The button starts up whatever an earlier test did with it; then press
    // only once the toolkit sees the pointer over the source.
    release();
    ASSERT_TRUE(pumpUntil([&] { return !buttonDown(); }, deadline));
    auto* sourceComponent = dynamic_cast<juce::Component*>(&source);
    ASSERT_NE(sourceComponent, nullptr);
    ASSERT_TRUE(pointAt(*sourceComponent, from));
    // A press the X server loses under heavy load is pressed again, a few
    // times, before the drag gives up.
    press();
    bool pressed = pumpUntil(buttonDown, deadline / 4);
    for (int again = 0; !pressed && again < 4; ++again)
    {
        release();
        ASSERT_TRUE(moveAndWait(from));
        press();
        pressed = pumpUntil(buttonDown, deadline / 4);
    }
    ASSERT_TRUE(pressed);
    // Far enough to count as a drag, then to the target in small steps.
    for (int step = 1; step <= 12; ++step)
        ASSERT_TRUE(moveAndWait(from + (to - from) * step / 12));
    // A drag starts on a motion the toolkit sees with the button down: keep
    // the pointer moving a pixel to and fro until it has.
    int nudge = 0;
    ASSERT_TRUE(pumpUntil(
        [&]
        {
            moveTo(to + juce::Point<int>(++nudge % 2, 0));
            return source.isDragAndDropActive();
        },
        deadline));
    // The toolkit reads the key state from pointer motions too.
    const auto optionSeen = [&](bool down)
    {
        return pumpUntil(
            [&]
            {
                moveTo(to + juce::Point<int>(++nudge % 2, 0));
                return juce::ModifierKeys::currentModifiers.isAltDown() == down;
            },
            deadline);
    };
    if (copy)
    {
        holdOption(true);
        ASSERT_TRUE(optionSeen(true));
    }
    ASSERT_TRUE(moveAndWait(to));
    release();
    ASSERT_TRUE(pumpUntil(
        [&]
        {
            moveTo(to + juce::Point<int>(0, ++nudge % 2));
            return !buttonDown() && !source.isDragAndDropActive();
        },
        deadline));
    if (copy)
    {
        holdOption(false);
        ASSERT_TRUE(optionSeen(false));
    }
    releaseOnFailure.active = false;
}
} // namespace tessary_test
