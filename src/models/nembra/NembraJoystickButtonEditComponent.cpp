/*
 * Describes the Nembra joystick button page as a static layout of five rows, each with a widget
 * kind, widget name, parameter index and caption and widget boxes, which the constructor passes to
 * the generic joystick page.
 */
#include "models/nembra/NembraJoystickButtonEditComponent.h"

namespace
{
using Kind = KeyboardJoystickEditPage::WidgetKind;

// clang-format off
// kind, widget, parameter, caption, caption box, widget box
constexpr KeyboardJoystickEditPage::Row buttonRows[] = {
    {Kind::assignType, "AssignType", 0, "Assign Type", {16, 24, 160, 24}, {180, 24, 150, 24}},
    {Kind::value, "CcNumber", 1, "Control Change Number", {16, 56, 160, 24}, {180, 56, 104, 24}},
    {Kind::value, "OffValue", 3, "Off Value", {16, 120, 160, 24}, {180, 120, 104, 24}},
    {Kind::value, "OnValue", 4, "On Value", {16, 152, 160, 24}, {180, 152, 104, 24}},
    {Kind::buttonBehavior, "ButtonBehavior", 2, "Button Behavior", {16, 88, 160, 24}, {180, 88, 104, 24}},
};
// clang-format on
} // namespace

// buttonRows is not in screen order: Button Behavior, parameter 2, comes last in the array, yet
// its boxes sit at y 88, between the CC number at 56 and Off Value at 120.
const KeyboardJoystickEditPage::Layout NembraJoystickButtonEditComponent::layout{
    "No Assign", "Control Change", true, buttonRows};

NembraJoystickButtonEditComponent::NembraJoystickButtonEditComponent(
    const juce::Array<ParameterInformation*>& selection)
    : KeyboardJoystickEditPage(selection, layout)
{
}
