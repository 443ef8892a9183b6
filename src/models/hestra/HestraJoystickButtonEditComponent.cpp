/*
 * Gives the Hestra joystick button's page five rows, for parameters 0 to 4, and hands them to
 * KeyboardJoystickEditPage through the static layout. The Button Behavior caption starts at x 6
 * with width 106, so its right edge stays at 112 like the other captions (16 + 96).
 */
#include "models/hestra/HestraJoystickButtonEditComponent.h"

namespace
{
using Kind = KeyboardJoystickEditPage::WidgetKind;

// clang-format off
// kind, widget, parameter, caption, caption box, widget box
constexpr KeyboardJoystickEditPage::Row buttonRows[] = {
    {Kind::assignType, "AssignType", 0, "Assign Type", {16, 24, 96, 24}, {138, 24, 150, 24}},
    {Kind::value, "CcNumber", 1, "CC Number", {16, 56, 96, 24}, {138, 56, 104, 24}},
    {Kind::buttonBehavior, "ButtonBehavior", 2, "Button Behavior", {6, 88, 106, 24}, {138, 88, 104, 24}},
    {Kind::value, "OffValue", 3, "Off Value", {16, 120, 96, 24}, {138, 120, 104, 24}},
    {Kind::value, "OnValue", 4, "On Value", {16, 150, 96, 24}, {138, 150, 104, 24}},
};
// clang-format on
} // namespace

// The texts "No Assign" and "Control Change", the false flag and the five rows, in the order the
// Layout takes them.
const KeyboardJoystickEditPage::Layout HestraJoystickButtonEditComponent::layout{
    "No Assign", "Control Change", false, buttonRows};

// The selection goes on to the base page unchanged; every row comes from layout.
HestraJoystickButtonEditComponent::HestraJoystickButtonEditComponent(
    const juce::Array<ParameterInformation*>& selection)
    : KeyboardJoystickEditPage(selection, layout)
{
}
