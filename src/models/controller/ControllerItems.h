#pragma once

#include <juce_core/juce_core.h>

// Item lists the controllers' edit pages and global tabs share.

// "first" to "last" as decimal texts.
juce::StringArray numberItems(int first, int last);

// A MIDI channel chooser: "1" to "16", then "Global" (16) where the control
// may follow the global channel.
juce::StringArray channelItems(bool withGlobal);
