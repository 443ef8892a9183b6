/*
 * Lays out Dovra's Mod Wheel page at 480 by 250 with right-justified captions. Each of the four
 * rows pairs a caption box with a widget box, 32 pixels apart from the next row.
 */
#include "models/dovra/DovraModWheelEditComponent.h"

// The lower value stands above the upper one.
const KeyboardModWheelEditPage::Layout DovraModWheelEditComponent::layout{
    480,
    250,
    juce::Justification::centredRight,
    20,
    {"Wheel Enable", {16, 24, 96, 24}, {128, 24, 150, 24}},
    {"CC Number", {16, 56, 96, 24}, {128, 56, 104, 24}},
    {"Lower Value", {16, 88, 96, 24}, {128, 88, 104, 24}},
    {"Upper Value", {16, 120, 96, 24}, {128, 120, 104, 24}},
};

// Hands the static layout to the base page.
DovraModWheelEditComponent::DovraModWheelEditComponent(const juce::Array<ParameterInformation*>& selection)
    : KeyboardModWheelEditPage(selection, layout)
{
}
