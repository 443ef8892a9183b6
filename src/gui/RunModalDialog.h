#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

// Shows content in a modal dialog window with the platform title bar, not
// resizable and not closed by Escape, centred around a component, and returns
// the modal result. The dialog does not own the content.
int runModalDialog(const juce::String& title, juce::Component* content,
                   juce::Component* componentToCentreAround, juce::Colour backgroundColour);
