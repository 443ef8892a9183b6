/*
 * Builds the pedal page by hand: two captions, a CC number slider over 0 to 127, a polarity combo
 * box of Auto, - and +, then a final size of 400 by 200.
 */
#include "models/mivoss/MivossPedalEditComponent.h"

MivossPedalEditComponent::MivossPedalEditComponent(const juce::Array<ParameterInformation*>& selection)
    : ControllerEditPage(selection)
{
    const auto left = juce::Justification::centredLeft;
    addLabel("Control Change Number", {16, 24, 160, 24}, left);
    addLabel("Polarity", {16, 64, 160, 24}, left);
    addSlider("CcNumber", 0, 0, 127, 1, {180, 24, 100, 24}, 24);
    addComboBox("PedalPolarity", 1, {"Auto", "-", "+"}, {180, 64, 96, 24});
    finishConstruction(400, 200);
}
