/*
 * Gives the Mivoss Mod Wheel page a static layout of four caption-and-box rows on a 400 by 200
 * page with left-aligned captions. KeyboardModWheelEditPage builds the page from this layout.
 */
#include "models/mivoss/MivossModWheelEditComponent.h"

// The upper value stands above the lower one.
const KeyboardModWheelEditPage::Layout MivossModWheelEditComponent::layout{
    400,
    200,
    juce::Justification::centredLeft,
    24,
    {"Wheel Enable", {16, 24, 160, 24}, {180, 24, 96, 24}},
    {"Control Change Number", {16, 64, 160, 24}, {180, 64, 100, 24}},
    {"Lower Value", {16, 144, 160, 24}, {180, 144, 100, 24}},
    {"Upper Value", {16, 104, 160, 24}, {180, 104, 100, 24}},
};

MivossModWheelEditComponent::MivossModWheelEditComponent(const juce::Array<ParameterInformation*>& selection)
    : KeyboardModWheelEditPage(selection, layout)
{
}
