#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

// A document window without title-bar buttons, for the modal transfer dialog.
class TempDialogWithNoCloseButton : public juce::DocumentWindow
{
public:
    TempDialogWithNoCloseButton(const juce::String& title, juce::Colour backgroundColour);
    ~TempDialogWithNoCloseButton() override;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(TempDialogWithNoCloseButton)
};
