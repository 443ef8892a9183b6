/*
 * Small shared helpers for the second-generation edit pages: the channel list, a test on a common
 * value, label alignment and enabling widgets in bulk.
 */
#include "models/controller/SecondGenerationPages.h"

// Seventeen entries: "1" to "16", then "Global" at index 16.
juce::StringArray SecondGenerationEditPage::channelItems()
{
    auto items = numberItems(1, 16);
    items.add("Global");
    return items;
}

bool SecondGenerationEditPage::commonValueIs(int parameter, int value) const
{
    // True only when isParameterCommon holds and the value also matches.
    return isParameterCommon(parameter) && getParameter(parameter) == value;
}

void SecondGenerationEditPage::addRightLabel(const juce::String& text, juce::Rectangle<int> area)
{
    addLabel(text, area, juce::Justification::centredRight);
}

void SecondGenerationEditPage::addTitle(const juce::String& text, juce::Rectangle<int> area)
{
    addLabel(text, area, juce::Justification::centredLeft);
}

void SecondGenerationEditPage::enableAll(std::initializer_list<juce::Component*> widgets, bool enabled)
{
    // Null entries are skipped, so widgets that were never created can be passed in.
    for (auto* widget : widgets)
        if (widget != nullptr)
            widget->setEnabled(enabled);
}
