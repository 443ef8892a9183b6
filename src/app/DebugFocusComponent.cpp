/*
 * Shows, in a read-only text box, the focused component's name, the default command target and the
 * current modal component. The owner starts the timer, whose callback calls refresh. refresh
 * rebuilds the text only when focus has moved to a different component. The last component shown
 * is held in a SafePointer, which reads as null once that component is deleted.
 */
#include "app/DebugFocusComponent.h"

#include "app/DebugTableStyle.h"

DebugFocusComponent::DebugFocusComponent()
{
    textBox.setMultiLine(true, false);
    textBox.setReadOnly(true);
    textBox.setScrollbarsShown(true);
    textBox.setCaretVisible(false);
    textBox.setPopupMenuEnabled(false);
    addAndMakeVisible(textBox);
    refresh();
}

DebugFocusComponent::~DebugFocusComponent()
{
    stopTimer();
}

juce::String DebugFocusComponent::describeFocus(const juce::Component& focused)
{
    juce::String text = "<" + focused.getName() + ">\r\n";
    if (auto* target =
            dynamic_cast<juce::Component*>(juce::ApplicationCommandManager::findDefaultComponentTarget()))
        text << "Focused: " << target->getName() << "\r\n";
    if (auto* modal = juce::Component::getCurrentlyModalComponent())
        text << "Modal: " << modal->getName() << "\r\n";
    return text;
}

void DebugFocusComponent::refresh()
{
    auto* focused = juce::Component::getCurrentlyFocusedComponent();
    // With nothing focused, the previous text stays on screen. If the same component is still
    // focused, nothing is rebuilt, so a new modal component alone does not show until focus moves.
    if (focused == nullptr || focused == lastShown.getComponent())
        return;
    lastShown = focused;
    textBox.setText(describeFocus(*focused), juce::dontSendNotification);
}

void DebugFocusComponent::paint(juce::Graphics& g)
{
    g.fillAll(juce::Colour(debug_table_style::pageColour));
}

void DebugFocusComponent::resized()
{
    textBox.setBounds(getLocalBounds());
}

void DebugFocusComponent::timerCallback()
{
    refresh();
}
