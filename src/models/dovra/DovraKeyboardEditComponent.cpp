/*
 * Builds Dovra's Keyboard page from the shared keyboard page with eightCurves and 8.
 */
#include "models/dovra/DovraKeyboardEditComponent.h"

DovraKeyboardEditComponent::DovraKeyboardEditComponent(const juce::Array<ParameterInformation*>& selection)
    : KeyboardKeyboardEditPage(selection, pageLayout())
{
}

KeyboardKeyboardEditPage::Layout DovraKeyboardEditComponent::pageLayout()
{
    return {eightCurves, 8};
}
