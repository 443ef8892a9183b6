/*
 * The bar takes mouse clicks itself, and its child components receive none.
 */
#include "editor/ProgressBarComponent.h"

ProgressBarComponent::ProgressBarComponent(const juce::String& name) : juce::Slider(name)
{
    setInterceptsMouseClicks(true, false);
}

ProgressBarComponent::~ProgressBarComponent() = default;
