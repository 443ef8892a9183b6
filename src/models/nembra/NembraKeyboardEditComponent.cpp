#include "models/nembra/NembraKeyboardEditComponent.h"

NembraKeyboardEditComponent::NembraKeyboardEditComponent(const juce::Array<ParameterInformation*>& selection)
    : KeyboardKeyboardEditPage(selection, pageLayout())
{
}

KeyboardKeyboardEditPage::Layout NembraKeyboardEditComponent::pageLayout()
{
    Layout layout;
    layout.width = 480;
    layout.height = 250;
    layout.captions = {{{16, 24, 160, 24}, {16, 56, 160, 24}, {16, 88, 160, 24}}};
    layout.justification = juce::Justification::centredLeft;
    layout.transpose = {180, 24, 104, 24};
    layout.velocityCurve = {180, 56, 104, 24};
    layout.constVelocity = {180, 88, 104, 24};
    layout.curveItems = eightCurves();
    layout.constantCurve = 8;
    return layout;
}
