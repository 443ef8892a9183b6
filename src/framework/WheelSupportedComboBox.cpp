/*
 * Lets the mouse wheel step a combo box's selection one item at a time, stopping at either end.
 */
#include "framework/WheelSupportedComboBox.h"

WheelSupportedComboBox::WheelSupportedComboBox(const juce::String& name) : juce::ComboBox(name) {}

WheelSupportedComboBox::~WheelSupportedComboBox() = default;

void WheelSupportedComboBox::mouseWheelMove(const juce::MouseEvent& event,
                                            const juce::MouseWheelDetails& wheel)
{
    if (!isEnabled() || event.eventComponent != this || wheel.deltaY == 0.0f)
        return;
    const int count = getNumItems();
    const int selected = getSelectedItemIndex();
    int next = selected;
    // Wheel down (negative deltaY) moves to the next item, or to the first when nothing is
    // selected, and wheel up moves back. Example: with 4 items, index 3 and wheel down give 4,
    // which is out of range, so nothing changes.
    if (wheel.deltaY < 0.0f)
        next = selected < 0 ? 0 : selected + 1;
    else
        next = selected - 1;
    if (next < 0 || next >= count || next == selected)
        return;
    setSelectedItemIndex(next, juce::sendNotificationSync);
}
