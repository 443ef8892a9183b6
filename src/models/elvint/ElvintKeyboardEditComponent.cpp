#include "models/elvint/ElvintKeyboardEditComponent.h"

ElvintKeyboardEditComponent::ElvintKeyboardEditComponent(const juce::Array<ParameterInformation*>& selection)
    : KeyboardKeyboardEditPage(selection, pageLayout())
{
}

KeyboardKeyboardEditPage::Layout ElvintKeyboardEditComponent::pageLayout()
{
    Layout layout{threeCurves, 3};
    layout.captions = {{{10, 25, 128, 24}, {10, 60, 128, 24}, {0, 95, 128, 24}}};
    // The third caption starts at the page edge and is set a size smaller to fit.
    layout.captionHeights = {15.0f, 15.0f, 14.0f};
    layout.transpose = {158, 25, 96, 24};
    layout.velocityCurve = {158, 60, 96, 24};
    layout.constVelocity = {158, 95, 96, 24};
    return layout;
}
