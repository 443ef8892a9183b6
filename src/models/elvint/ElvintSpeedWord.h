#pragma once

#include <juce_core/juce_core.h>

// The panel's word for an on/off or pitch-bend speed. Fixed texts: the
// model's value list for speeds has no entries to draw on.
juce::String elvintSpeedWord(int speed);
