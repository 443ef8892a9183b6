/*
 * Moves a combo box's selection one item per wheel step, with a synchronous change notification.
 * Key presses reach the box only while it is enabled.
 */
#include "editor/WheelSupportedComboBox.h"

WheelSupportedComboBox::WheelSupportedComboBox(const juce::String& name) : juce::ComboBox(name) {}

WheelSupportedComboBox::~WheelSupportedComboBox() = default;

void WheelSupportedComboBox::mouseWheelMove(const juce::MouseEvent& event,
                                            const juce::MouseWheelDetails& wheel)
{
    // Disabled boxes and wheel events from other components are ignored.
    if (!isEnabled() || event.eventComponent != this)
        return;
    const int selected = getSelectedItemIndex();
    int next = -1;
    // A negative deltaY moves down the list; e.g. with no selection (index -1) it picks item 0,
    // while at either end nothing changes.
    if (wheel.deltaY < 0.0f && selected < getNumItems() - 1)
        next = selected + 1;
    else if (wheel.deltaY > 0.0f && selected > 0)
        next = selected - 1;
    if (next >= 0)
        setSelectedId(getItemId(next), juce::sendNotificationSync);
}

bool WheelSupportedComboBox::keyPressed(const juce::KeyPress& key)
{
    if (isEnabled())
        juce::ComboBox::keyPressed(key);
    return false;
}
