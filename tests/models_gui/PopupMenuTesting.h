#pragma once

// The user's hands on an open popup menu: its windows on the desktop and the
// keys the menu answers (down, right into a sub-menu, Return, Escape).

#include "support/MessagePump.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <vector>

namespace tessary_test
{
// The open menu windows, the main menu first and the newest sub-menu last.
inline std::vector<juce::Component*> openMenuWindows()
{
    std::vector<juce::Component*> windows;
    auto& desktop = juce::Desktop::getInstance();
    for (int i = 0; i < desktop.getNumComponents(); ++i)
    {
        auto* component = desktop.getComponent(i);
        // Menus are bare components on the desktop; the editor's windows are top-level windows.
        if (component != nullptr && component->isVisible() &&
            dynamic_cast<juce::TopLevelWindow*>(component) == nullptr &&
            dynamic_cast<juce::TooltipWindow*>(component) == nullptr)
            windows.push_back(component);
    }
    return windows;
}

inline bool waitForMenuWindows(size_t count)
{
    return pumpUntil([count] { return openMenuWindows().size() >= count; }, 5000);
}

// Presses a key on the newest menu window, times over.
inline void pressOnMenu(int keyCode, int times = 1)
{
    for (int i = 0; i < times; ++i)
    {
        auto windows = openMenuWindows();
        if (windows.empty())
            return;
        windows.back()->keyPressed(juce::KeyPress(keyCode));
    }
    pumpMessages(20);
}

// Moves the real pointer to the screen's bottom-left corner, away from where
// menus open, so the menu under a resting pointer never highlights an item
// of its own; waits until the pointer is seen there.
inline bool parkPointer()
{
    const auto* display = juce::Desktop::getInstance().getDisplays().getPrimaryDisplay();
    if (display == nullptr)
        return false;
    const juce::Point<int> corner(display->totalArea.getX(), display->totalArea.getBottom() - 1);
    juce::Desktop::setMousePosition(corner);
    return pumpUntil([corner] { return juce::Desktop::getMousePosition() == corner; }, 5000);
}

// Opens item `index` of the main menu's sub-menu `subMenu` and picks it.
inline bool pickFromSubMenu(int subMenu, int index)
{
    if (!parkPointer() || !waitForMenuWindows(1))
        return false;
    pressOnMenu(juce::KeyPress::downKey, subMenu + 1);
    pressOnMenu(juce::KeyPress::rightKey);
    if (!waitForMenuWindows(2))
        return false;
    pressOnMenu(juce::KeyPress::downKey, index);
    pressOnMenu(juce::KeyPress::returnKey);
    return pumpUntil([] { return openMenuWindows().empty(); }, 5000);
}

// A picture of every open menu window side by side, for a person to look at.
inline juce::Image snapshotMenus()
{
    const auto windows = openMenuWindows();
    juce::Rectangle<int> area;
    for (auto* window : windows)
        area = area.getUnion(window->getScreenBounds());
    juce::Image image(juce::Image::ARGB, juce::jmax(1, area.getWidth()), juce::jmax(1, area.getHeight()),
                      true);
    juce::Graphics g(image);
    for (auto* window : windows)
    {
        const auto at = window->getScreenPosition() - area.getPosition();
        g.drawImageAt(window->createComponentSnapshot(window->getLocalBounds(), true, 1.0f), at.x, at.y);
    }
    return image;
}
} // namespace tessary_test
