/*
 * A centred, editable label on a dark panel that holds a number. setValue stores the number and
 * shows it. An edit that leaves only digits, or leaves the text empty, calls onValueEntered; any
 * other text is replaced by the stored value and no callback is made.
 */
#include "quarro/gui/Quarro_TextEditLabelComponent.h"

Quarro_TextEditLabelComponent::Quarro_TextEditLabelComponent() : label(std::make_unique<juce::Label>())
{
    addAndMakeVisible(*label);
    // The label's inline editor takes this name.
    label->setName("-");
    label->setJustificationType(juce::Justification::centred);
    label->repaint();
    // The label edits on both single and double click, and losing focus keeps the typed text.
    label->setEditable(true, true, false);
    label->setColour(juce::TextEditor::highlightColourId, juce::Colour(0x6642a2c8));
    label->addListener(this);
    setSize(1000, 40);
}

Quarro_TextEditLabelComponent::~Quarro_TextEditLabelComponent()
{
    label.reset();
    onValueEntered = nullptr;
}

void Quarro_TextEditLabelComponent::setName(const juce::String& text)
{
    label->setText(text, juce::dontSendNotification);
    repaint();
}

void Quarro_TextEditLabelComponent::paint(juce::Graphics& g)
{
    g.fillAll(juce::Colour(0xff404040));
}

void Quarro_TextEditLabelComponent::resized()
{
    label->setBounds(getLocalBounds());
}

void Quarro_TextEditLabelComponent::setValue(int newValue)
{
    value = newValue;
    setName(juce::String(newValue));
}

void Quarro_TextEditLabelComponent::labelTextChanged(juce::Label* changed)
{
    if (changed != label.get())
        return;
    const auto text = label->getText();
    if (text.isEmpty())
    {
        if (onValueEntered)
            onValueEntered();
        return;
    }
    if (!text.containsOnly("0123456789"))
    {
        // Using dontSendNotification means restoring the stored value does not call back into this
        // method.
        label->setText(juce::String(value), juce::dontSendNotification);
        return;
    }
    if (onValueEntered)
        onValueEntered();
}
