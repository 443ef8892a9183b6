/*
 * Gives the Hestra joystick's upward page four rows, for parameters 0 to 3: assign type, CC
 * number, centre and top value. They use the same caption and widget boxes as the joystick
 * button's first four rows. The page is built by KeyboardJoystickEditPage from the static layout.
 */
#include "models/hestra/HestraJoystickUpperEditComponent.h"

namespace
{
using Kind = KeyboardJoystickEditPage::WidgetKind;

// clang-format off
// kind, widget, parameter, caption, caption box, widget box
constexpr KeyboardJoystickEditPage::Row upperRows[] = {
    {Kind::assignType, "AssignType", 0, "Assign Type", {16, 24, 96, 24}, {138, 24, 150, 24}},
    {Kind::value, "CcNumber", 1, "CC Number", {16, 56, 96, 24}, {138, 56, 104, 24}},
    {Kind::value, "CenterValue", 2, "Center Value", {16, 88, 96, 24}, {138, 88, 104, 24}},
    {Kind::value, "TopValue", 3, "Top Value", {16, 120, 96, 24}, {138, 120, 104, 24}},
};
// clang-format on
} // namespace

// Same "No Assign" and "Control Change" texts and false flag as the joystick button layout; only
// the rows differ.
const KeyboardJoystickEditPage::Layout HestraJoystickUpperEditComponent::layout{"No Assign", "Control Change",
                                                                                false, upperRows};

// The selection goes on to the base page unchanged.
HestraJoystickUpperEditComponent::HestraJoystickUpperEditComponent(
    const juce::Array<ParameterInformation*>& selection)
    : KeyboardJoystickEditPage(selection, layout)
{
}
