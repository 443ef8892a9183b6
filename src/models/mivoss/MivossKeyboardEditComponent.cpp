/*
 * Builds the Mivoss Keyboard page by filling a KeyboardKeyboardEditPage layout in pageLayout and
 * passing it to the base constructor.
 */
#include "models/mivoss/MivossKeyboardEditComponent.h"

MivossKeyboardEditComponent::MivossKeyboardEditComponent(const juce::Array<ParameterInformation*>& selection)
    : KeyboardKeyboardEditPage(selection, pageLayout())
{
}

KeyboardKeyboardEditPage::Layout MivossKeyboardEditComponent::pageLayout()
{
    // There are nine names: the eight curves and, at index 8, the constant curve. This matches the
    // velocity curve row's range of 0 to 8.
    static constexpr const char* curves[] = {"Velocity Curve 1", "Velocity Curve 2", "Velocity Curve 3",
                                             "Velocity Curve 4", "Velocity Curve 5", "Velocity Curve 6",
                                             "Velocity Curve 7", "Velocity Curve 8", "Const Velocity"};
    // The 8 marks the constant curve, which is the last name in curves.
    Layout layout{curves, 8};
    // Captions at y 24, 64 and 104 line up with the transpose, velocity curve and constant
    // velocity boxes set below.
    layout.captions = {{{16, 24, 160, 24}, {16, 64, 160, 24}, {16, 104, 160, 24}}};
    layout.labelsLeftAligned = true;
    layout.transpose = {180, 24, 100, 24};
    layout.velocityCurve = {180, 64, 140, 24};
    layout.constVelocity = {180, 104, 100, 24};
    layout.textBoxHeight = 24;
    return layout;
}
