/*
 * Builds the Nembra keyboard page from a layout made by the static pageLayout, which runs before
 * the base is constructed.
 */
#include "models/nembra/NembraKeyboardEditComponent.h"

NembraKeyboardEditComponent::NembraKeyboardEditComponent(const juce::Array<ParameterInformation*>& selection)
    : KeyboardKeyboardEditPage(selection, pageLayout())
{
}

KeyboardKeyboardEditPage::Layout NembraKeyboardEditComponent::pageLayout()
{
    // Sets the curve list and 8 as the constant curve, the same values that nembra::keyboardPage
    // uses.
    Layout layout{eightCurves, 8};
    layout.width = 480;
    layout.height = 250;
    layout.captions = {{{16, 24, 160, 24}, {16, 56, 160, 24}, {16, 88, 160, 24}}};
    layout.labelsLeftAligned = true;
    layout.transpose = {180, 24, 104, 24};
    layout.velocityCurve = {180, 56, 104, 24};
    layout.constVelocity = {180, 88, 104, 24};
    return layout;
}
