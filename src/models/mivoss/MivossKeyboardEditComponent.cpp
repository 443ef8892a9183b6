#include "models/mivoss/MivossKeyboardEditComponent.h"

MivossKeyboardEditComponent::MivossKeyboardEditComponent(const juce::Array<ParameterInformation*>& selection)
    : KeyboardKeyboardEditPage(selection, pageLayout())
{
}

KeyboardKeyboardEditPage::Layout MivossKeyboardEditComponent::pageLayout()
{
    Layout layout;
    layout.captions = {{{16, 24, 160, 24}, {16, 64, 160, 24}, {16, 104, 160, 24}}};
    layout.justification = juce::Justification::centredLeft;
    layout.transpose = {180, 24, 100, 24};
    layout.velocityCurve = {180, 64, 140, 24};
    layout.constVelocity = {180, 104, 100, 24};
    layout.textBoxHeight = 24;
    for (int n = 1; n <= 8; ++n)
        layout.curveItems.add("Velocity Curve " + juce::String(n));
    layout.curveItems.add("Const Velocity");
    layout.constantCurve = 8;
    return layout;
}
