#include "editor/TempDialogWithNoCloseButton.h"

TempDialogWithNoCloseButton::TempDialogWithNoCloseButton(const juce::String& title,
                                                         juce::Colour backgroundColour)
    : juce::DocumentWindow(title, backgroundColour, 0)
{
}

TempDialogWithNoCloseButton::~TempDialogWithNoCloseButton() = default;
