/*
 * Builds the Keyboard page from the shared keyboard page, using a layout made by pageLayout.
 */
#include "models/ambrel/AmbrelKeyboardEditComponent.h"

AmbrelKeyboardEditComponent::AmbrelKeyboardEditComponent(const juce::Array<ParameterInformation*>& selection)
    : KeyboardKeyboardEditPage(selection, pageLayout())
{
}

// The layout is the standard one, with three curves and a final argument of 3.
KeyboardKeyboardEditPage::Layout AmbrelKeyboardEditComponent::pageLayout()
{
    return Layout::standard(threeCurves(), 3);
}
