#pragma once

#include <juce_graphics/juce_graphics.h>

// The embedded PNG picture of a model (small image, list icon), decoded once.
juce::Image getModelImage(const juce::String& name);
