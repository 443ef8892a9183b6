/*
 * Builds the Hestra Keyboard page from the shared keyboard page, with the eightCurves choice and
 * 8.
 */
#include "models/hestra/HestraKeyboardEditComponent.h"

HestraKeyboardEditComponent::HestraKeyboardEditComponent(const juce::Array<ParameterInformation*>& selection)
    : KeyboardKeyboardEditPage(selection, pageLayout())
{
}

KeyboardKeyboardEditPage::Layout HestraKeyboardEditComponent::pageLayout()
{
    // Same values as hestra::keyboardPage.
    return {eightCurves, 8};
}
