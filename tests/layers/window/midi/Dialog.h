#pragma once

// A MIDI-level header that opens a window.
#include <juce_gui_basics/juce_gui_basics.h>
